#pragma once
// The team-set panel: a plain record of widget references, bound from the scene file
// (field "TeamSet" of ManagerNinja).
#include "engine/core/Resources.h"
#include "engine/layout/Fields.h"

namespace engine {
class Image;
class Text;
class Object;
}  // namespace engine

namespace game {

struct TeamDetail {
  engine::Object* TeamPanel = nullptr;
  engine::Image* PicOne = nullptr;    // fighter slot 1
  engine::Image* PicTwo = nullptr;    // fighter slot 2
  engine::Image* PicThree = nullptr;  // fighter slot 3
  engine::Text* Hint = nullptr;       // which hero a slot press places

  static void describe(engine::Fields<TeamDetail>& f);

  // Shows the three pictures in slot order (an empty picture shows an empty slot).
  void SetTeam(const engine::Picture& one, const engine::Picture& two, const engine::Picture& three);
};

}  // namespace game
