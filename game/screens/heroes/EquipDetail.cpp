#include "game/screens/heroes/EquipDetail.h"

#include <string>

#include "engine/ui/Widgets.h"
#include "game/screens/heroes/HeroRecord.h"
#include "game/screens/heroes/HeroScreenNames.h"

namespace game {

namespace {
void put(engine::Text* t, std::string s) {
  if (t) t->setText(std::move(s));
}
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
  if (i < 1 || i > kEquipSlots || HeroMes.fields().size() != std::size_t(kRecordFields)) return;
  const EquipKind& kind = equipKind(i);
  // 64 bits: a sound record's bonuses fit 32 bits, but the product is formed first.
  std::int64_t r = HeroMes.rank(i);
  std::string kindLabel = std::string(kind.label) + " ";
  if (EquipPic) EquipPic->picture = pic;
  put(Rank, heroscreen::label::kEquipRank + red(HeroMes.fields()[i]));
  put(Property, kindLabel + red(std::to_string((r - 1) * kind.step)));
  put(Rank2, heroscreen::label::kEquipRank + red(std::to_string(r + 1)));
  put(Property2, kindLabel + red(std::to_string(r * kind.step)));
  put(CoinCost, std::to_string(HeroMes.equipCoinCost(i)));
  put(DiaCost, std::to_string(HeroMes.equipDiamondCost(i)));
}

}  // namespace game
