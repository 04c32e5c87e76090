#include "game/screens/heroes/HeroDetail.h"

#include <string>

#include "engine/ui/Widgets.h"
#include "game/screens/heroes/HeroRecord.h"
#include "game/screens/heroes/HeroScreenNames.h"

namespace game {

namespace {
void put(engine::Text* t, std::string s) {
  if (t) t->setText(std::move(s));
}
}  // namespace

void HeroDetail::describe(engine::Fields<HeroDetail>& f) {
  f.ref("HeroDetailPanel", &HeroDetail::HeroDetailPanel);
  f.ref("HeroPic", &HeroDetail::HeroPic);
  f.ref("Level", &HeroDetail::Level);
  f.ref("Attack", &HeroDetail::Attack);
  f.ref("HP", &HeroDetail::HP);
  f.ref("Force", &HeroDetail::Force);
  f.ref("CoinCost", &HeroDetail::CoinCost);
  f.ref("DiaCost", &HeroDetail::DiaCost);
  f.refs("EquipsRank", &HeroDetail::EquipsRank);
  f.ref("Name", &HeroDetail::Name);
}

void HeroDetail::HeroInit(const HeroRecord& HeroMes) {
  namespace label = heroscreen::label;
  const auto& fields = HeroMes.fields();
  if (fields.size() != std::size_t(kRecordFields)) return;
  put(Level, label::kLevel + fields[kLevelField]);
  for (int j = 0; j < kEquipSlots && std::size_t(j) < EquipsRank.size(); ++j)
    put(EquipsRank[j], label::kRank + fields[j + 1]);
  // A record from HeroRecord always has stats; zeros only guard a hand-made one.
  HeroStats s = HeroMes.stats().value_or(HeroStats{});
  put(Attack, label::kAttack + std::to_string(s.attack));
  put(HP, label::kHp + std::to_string(s.hp));
  put(Force, label::kForce + std::to_string(s.force));
  put(CoinCost, std::to_string(s.coinPrice));
  put(DiaCost, std::to_string(s.diamondPrice));
}

void HeroDetail::setHeroPic(const engine::Picture& pic) {
  if (HeroPic) HeroPic->picture = pic;
}

}  // namespace game
