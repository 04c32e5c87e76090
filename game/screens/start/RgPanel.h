#pragma once
// The registration form of the start screen: a plain record of layout references.
//
// Switch() shows the form when it is hidden and hides it when it is shown (as seen on the
// screen), then empties the fields. RgLegaliyu() rates the fields (registrationCode).
// Every operation does nothing for a reference that the layout left unset.
#include "engine/layout/Fields.h"

namespace engine {
class InputField;
class Object;
}  // namespace engine

namespace game {

struct RgPanel {
  engine::Object* CoverPanel = nullptr;  // covers the form while the host's answer is pending
  engine::Object* Panel = nullptr;       // the form
  engine::InputField* ActText = nullptr;
  engine::InputField* PwText = nullptr;
  engine::InputField* SecPwText = nullptr;

  static void describe(engine::Fields<RgPanel>& f);
  void ClearText();
  void Switch();
  int RgLegaliyu() const;
};

}  // namespace game
