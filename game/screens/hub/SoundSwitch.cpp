/*
 * Draws a switch by copying one of two constant looks onto whichever of its parts the layout
 * supplied.
 */
#include "game/screens/hub/SoundSwitch.h"

#include "engine/ui/Widgets.h"

namespace game {

void SoundSwitch::describe(engine::Fields<SoundSwitch>& f) {
  f.ref("Face", &SoundSwitch::Face);
  f.ref("Label", &SoundSwitch::Label);
  f.ref("Track", &SoundSwitch::Track);
  f.ref("Knob", &SoundSwitch::Knob);
}

void SoundSwitch::show(bool on, const char* word) {
  const SwitchLook& look = on ? kSwitchOn : kSwitchOff;
  if (Face) Face->color = look.face;
  if (Label) {
    Label->setText(word);
    Label->color = look.label;
    Label->touch();
  }
  if (Track) Track->color = look.track;
  if (Knob) {
    Knob->color = look.knob;
    auto& rect = Knob->object().rect();
    // Only x changes, to 8 when on and -8 when off; y is read back so the knob keeps the height
    // the layout gave it.
    rect.setAnchoredPosition({look.knobX, rect.anchoredPosition().y});
  }
}

}  // namespace game
