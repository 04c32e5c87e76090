/*
 * Binds the form's references to the names used in the layout, then reads, rates or empties its
 * three input fields. It keeps no text of its own, so a rating always reflects what the fields
 * hold at that moment.
 */
#include "game/screens/start/RgPanel.h"

#include "engine/ui/Widgets.h"
#include "game/screens/start/StartRules.h"

namespace game {

namespace {
// An unset field reads as empty text, which registrationCode then rates as too short.
std::string textOf(const engine::InputField* f) { return f ? f->text() : std::string(); }
}  // namespace

void RgPanel::describe(engine::Fields<RgPanel>& f) {
  f.ref("CoverPanel", &RgPanel::CoverPanel);
  f.ref("Panel", &RgPanel::Panel);
  f.ref("ActText", &RgPanel::ActText);
  f.ref("PwText", &RgPanel::PwText);
  f.ref("SecPwText", &RgPanel::SecPwText);
}

void RgPanel::ClearText() {
  for (engine::InputField* field : {ActText, PwText, SecPwText})
    if (field) field->setText("");
}

void RgPanel::Switch() {
  if (Panel) Panel->setVisible(!Panel->active());
  ClearText();
}

int RgPanel::RgLegaliyu() const { return registrationCode(textOf(ActText), textOf(PwText), textOf(SecPwText)); }

}  // namespace game
