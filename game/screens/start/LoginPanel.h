#pragma once
// The login form of the start screen: a plain record of layout references.
//
// Switch() shows the form when it is hidden and hides it when it is shown (as seen on the
// screen), then empties the fields. Unset references are skipped.
#include "engine/layout/Fields.h"

namespace engine {
class InputField;
class Object;
}  // namespace engine

namespace game {

struct LoginPanel {
  engine::Object* CoverPanel = nullptr;  // covers the form while the host's answer is pending
  engine::Object* Panel = nullptr;       // the form
  engine::InputField* ActText = nullptr;
  engine::InputField* PwText = nullptr;

  static void describe(engine::Fields<LoginPanel>& f);
  void ClearText();
  void Switch();
};

}  // namespace game
