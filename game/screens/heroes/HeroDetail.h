#pragma once
// The hero detail panel: a plain record of widget references, bound from the scene file
// (field "heroDetails" of ManagerNinja), and how a record fills it.
#include <vector>

#include "engine/core/Resources.h"
#include "engine/layout/Fields.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

class HeroRecord;

struct HeroDetail {
  engine::Object* HeroDetailPanel = nullptr;
  engine::Image* HeroPic = nullptr;
  engine::Text* Level = nullptr;
  engine::Text* Attack = nullptr;
  engine::Text* HP = nullptr;
  engine::Text* Force = nullptr;
  engine::Text* CoinCost = nullptr;
  engine::Text* DiaCost = nullptr;
  std::vector<engine::Text*> EquipsRank;  // equipment slot s at entry s - 1
  engine::Text* Name = nullptr;           // the panel's title: the hero's name

  static void describe(engine::Fields<HeroDetail>& f);

  // Level "Level: <level as stored>", the four rank labels "+<rank as stored>", then
  // "Attack: ", "HP: " and "Combat effectiveness: " with the stats, and the bare level-up
  // prices in coins and diamonds. Missing widgets are skipped.
  void HeroInit(const HeroRecord& hero);
  void setHeroPic(const engine::Picture& pic);
};

}  // namespace game
