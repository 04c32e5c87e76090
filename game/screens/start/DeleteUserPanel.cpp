#include "game/screens/start/DeleteUserPanel.h"

#include "engine/ui/Widgets.h"

namespace game {

void DeleteUserPanel::describe(engine::Fields<DeleteUserPanel>& f) {
  f.ref("Root", &DeleteUserPanel::Root);
  f.ref("Panel", &DeleteUserPanel::Panel);
  f.ref("ConfirmDelBtn", &DeleteUserPanel::ConfirmDelBtn);
  f.ref("CDText", &DeleteUserPanel::CDText);
}

void DeleteUserPanel::ShowPanel() {
  if (ConfirmDelBtn) ConfirmDelBtn->interactable = false;
  if (Panel) Panel->setVisible(true);
}

void DeleteUserPanel::ClosePanel() {
  if (Panel) Panel->setVisible(false);
}

void DeleteUserPanel::ShowRoot(bool ret) {
  if (Root) Root->setVisible(ret);
}

}  // namespace game
