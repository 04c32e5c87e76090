/*
 * Fills the equipment panel by putting a slot's present rank and bonus next to those one step
 * higher. Ranks and prices come from the HeroRecord, the label and the bonus per rank from the
 * slot's EquipKind.
 */
#include "game/screens/heroes/EquipDetail.h"

#include <string>

#include "engine/ui/Widgets.h"
#include "game/core/Show.h"
#include "game/rules/HeroRecord.h"
#include "game/screens/heroes/HeroScreenNames.h"

namespace game {

namespace {
std::string red(const std::string& s) { return heroscreen::label::kRedOpen + s + heroscreen::label::kRedClose; }
}  // namespace

void EquipDetail::describe(engine::Fields<EquipDetail>& f) {
  f.ref("EquipPanel", &EquipDetail::EquipPanel);
  f.ref("EquipPic", &EquipDetail::EquipPic);
  f.ref("Rank", &EquipDetail::Rank);
  f.ref("Property", &EquipDetail::Property);
  f.ref("Rank2", &EquipDetail::Rank2);
  f.ref("Property2", &EquipDetail::Property2);
  f.ref("CoinCost", &EquipDetail::CoinCost);
  f.ref("DiaCost", &EquipDetail::DiaCost);
}

void EquipDetail::InitEquipPanel(int i, const HeroRecord& HeroMes, const engine::Picture& pic) {
  // The field count is checked because fields()[i] is indexed directly below; a record of another
  // size leaves the panel as it was.
  if (i < 1 || i > kEquipSlots || HeroMes.fields().size() != std::size_t(kRecordFields)) return;
  const EquipKind& kind = equipKind(i);
  // 64 bits: a sound record's bonuses fit 32 bits, but the product is formed first.
  std::int64_t r = HeroMes.rank(i);
  std::string kindLabel = std::string(kind.label) + " ";
  if (EquipPic) EquipPic->picture = pic;
  setLabel(Rank, heroscreen::label::kEquipRank + red(HeroMes.fields()[i]));
  // Rank 1 gives no bonus: at rank 3 the panel shows 2 steps here and 3 steps in Property2.
  setLabel(Property, kindLabel + red(std::to_string((r - 1) * kind.step)));
  setLabel(Rank2, heroscreen::label::kEquipRank + red(std::to_string(r + 1)));
  setLabel(Property2, kindLabel + red(std::to_string(r * kind.step)));
  setLabel(CoinCost, std::to_string(HeroMes.equipCoinCost(i)));
  setLabel(DiaCost, std::to_string(HeroMes.equipDiamondCost(i)));
}

}  // namespace game
