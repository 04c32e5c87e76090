#pragma once
// The equipment panel: a plain record of widget references, bound from the scene file
// (field "equipDetais" of ManagerNinja), and how a record fills it.
#include "engine/core/Resources.h"
#include "engine/layout/Fields.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

class HeroRecord;

struct EquipDetail {
  engine::Object* EquipPanel = nullptr;
  engine::Image* EquipPic = nullptr;
  engine::Text* Rank = nullptr;       // the current rank
  engine::Text* Property = nullptr;   // the current bonus
  engine::Text* Rank2 = nullptr;      // the rank after one step
  engine::Text* Property2 = nullptr;  // the bonus after one step
  engine::Text* CoinCost = nullptr;
  engine::Text* DiaCost = nullptr;

  static void describe(engine::Fields<EquipDetail>& f);

  // For slot i (1 to 4) at rank r: "Lv: <color=Red>+r</color>" (r as stored), the kind label
  // with " <color=Red>+(r-1)k</color>", the same for rank r + 1 and bonus r k, and the bare
  // step prices (r + 1) x 40 and (r + 1) x 10, the prices the rank-up buttons take.
  void InitEquipPanel(int i, const HeroRecord& HeroMes, const engine::Picture& pic);
};

}  // namespace game
