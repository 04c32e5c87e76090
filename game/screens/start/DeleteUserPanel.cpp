/*
 * Opens and closes the delete dialog and its entry; the countdown that unlocks the confirm button
 * is run by the start screen.
 */
#include "game/screens/start/DeleteUserPanel.h"

#include "engine/ui/Widgets.h"
#include "game/core/Show.h"

namespace game {

void DeleteUserPanel::describe(engine::Fields<DeleteUserPanel>& f) {
  f.ref("Root", &DeleteUserPanel::Root);
  f.ref("Panel", &DeleteUserPanel::Panel);
  f.ref("ConfirmDelBtn", &DeleteUserPanel::ConfirmDelBtn);
  f.ref("CDText", &DeleteUserPanel::CDText);
}

void DeleteUserPanel::ShowPanel() {
  // Locked again at each opening, because an earlier countdown may have left it enabled.
  if (ConfirmDelBtn) ConfirmDelBtn->interactable = false;
  show(Panel, true);
}

void DeleteUserPanel::ClosePanel() {
  show(Panel, false);
}

void DeleteUserPanel::ShowRoot(bool ret) {
  show(Root, ret);
}

}  // namespace game
