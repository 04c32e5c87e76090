#pragma once
// A sound switch of the hub's top bar ("MusicSwitchBtn", "EffectSwitchBtn"): its word and
// an on/off look, so that it reads as a state. On: a light face, and on it a small switch
// with its knob to the right on a green track. Off: a dark face, the knob to the left on a
// grey track. Words and faces keep at least 4.5:1 contrast, hovered and pressed too.
#include "engine/layout/Fields.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

struct SwitchLook {
  engine::Color face, label, track, knob;
  float knobX;  // the knob's horizontal anchored position on its track
};
inline constexpr SwitchLook kSwitchOn{engine::rgb(0xdfe8ff), engine::rgb(0x1b2340), engine::rgb(0x2e9d4f), engine::rgb(0xffffff), 8};
inline constexpr SwitchLook kSwitchOff{engine::rgb(0x323746), engine::rgb(0xe8ecf6), engine::rgb(0x1b1f2b), engine::rgb(0xc9cdd8), -8};

// The layout's parts of one switch; any may be missing (then it is not drawn in the look).
struct SoundSwitch {
  engine::Image* Face = nullptr;  // the button's own picture
  engine::Text* Label = nullptr;
  engine::Image* Track = nullptr;
  engine::Image* Knob = nullptr;  // a child of the track

  static void describe(engine::Fields<SoundSwitch>& f);
  void show(bool on, const char* word);
};

}  // namespace game
