#pragma once
// The twelve roster boxes of the hero screen: a plain record of widget references, bound
// from the scene file (field "BoxsSetting" of ManagerNinja).
#include <vector>

#include "engine/layout/Fields.h"

namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine

namespace game {

struct HeroBox {
  std::vector<engine::Button*> BoxBtns;  // box i at entry i - 1
  std::vector<engine::Object*> Icons;    // shown while the box is open
  std::vector<engine::Image*> IconsImg;  // the hero picture inside each box

  static void describe(engine::Fields<HeroBox>& f);

  // Makes box i (0 to 11) pressable and shows its icon, or neither. An index outside the
  // lists (a short layout) does nothing.
  void SetActive(int i, bool isOpen);
};

}  // namespace game
