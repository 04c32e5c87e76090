#pragma once
// One item slot of the bag screen: a plain record of widget references, bound from the
// scene file (an entry of ManagerBag's "Boxs").
#include "engine/layout/Fields.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

struct BoxsContent {
  engine::Button* BoxsBtn = nullptr;
  engine::Object* Icons = nullptr;       // holds the picture; shown while the slot is open
  engine::Image* IconSprite = nullptr;
  engine::Object* Nums = nullptr;        // holds the count; shown while the slot is open
  engine::Text* NumsText = nullptr;
  engine::Text* NameText = nullptr;      // what the item is ("Akane pieces"), on its picture

  static void describe(engine::Fields<BoxsContent>& f);

  // Makes the slot pressable and shows its picture and count, or none of them (the name
  // lies on the picture and goes with it). Missing references are skipped.
  void initBox(bool available);
};

}  // namespace game
