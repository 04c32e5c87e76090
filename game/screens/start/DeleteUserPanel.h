#pragma once
// The delete-user entry and its dialog on the start screen: a plain record of layout
// references.
//
// ShowRoot(ret) shows the entry (the "DeleteUser" button) when a player is known on the
// device and hides it otherwise. ShowPanel() opens the dialog with its confirm button
// locked; the countdown of the start screen later writes CDText and unlocks the button.
// ClosePanel() hides the dialog. Unset references are skipped.
#include "engine/layout/Fields.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {

struct DeleteUserPanel {
  engine::Object* Root = nullptr;   // holds the entry
  engine::Object* Panel = nullptr;  // the dialog
  engine::Button* ConfirmDelBtn = nullptr;
  engine::Text* CDText = nullptr;   // the countdown

  static void describe(engine::Fields<DeleteUserPanel>& f);
  void ShowPanel();
  void ClosePanel();
  void ShowRoot(bool ret);
};

}  // namespace game
