/*
 * Toggles the login form and empties its two fields.
 */
#include "game/screens/start/LoginPanel.h"

#include "engine/ui/Widgets.h"

namespace game {

void LoginPanel::describe(engine::Fields<LoginPanel>& f) {
  f.ref("CoverPanel", &LoginPanel::CoverPanel);
  f.ref("Panel", &LoginPanel::Panel);
  f.ref("ActText", &LoginPanel::ActText);
  f.ref("PwText", &LoginPanel::PwText);
}

void LoginPanel::ClearText() {
  for (engine::InputField* field : {ActText, PwText})
    if (field) field->setText("");
}

void LoginPanel::Switch() {
  // Flips the current state, so calling this on an open form closes it.
  if (Panel) Panel->setVisible(!Panel->active());
  ClearText();
}

}  // namespace game
