/*
 * Writes a hero's record into the detail panel. Level and ranks are shown as the record's own
 * text, while attack, HP, force and prices are computed through stats(). HeroInit leaves the
 * picture and the Name label alone, so they have to be set separately when the hero changes.
 */
#include "game/screens/heroes/HeroDetail.h"

#include <string>

#include "engine/ui/Widgets.h"
#include "game/core/Show.h"
#include "game/rules/HeroRecord.h"
#include "game/screens/heroes/HeroScreenNames.h"

namespace game {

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

void HeroDetail::HeroInit(const HeroRecord& hero) {
  namespace label = heroscreen::label;
  const auto& fields = hero.fields();
  // The fields are indexed without further checks below, so a record of the wrong size changes
  // nothing on the panel.
  if (fields.size() != std::size_t(kRecordFields)) return;
  setLabel(Level, label::kLevel + fields[kLevelField]);
  // Field 0 is the level, so the rank of slot j + 1 is in field j + 1. A layout with fewer labels
  // shows just the first ranks.
  for (int j = 0; j < kEquipSlots && std::size_t(j) < EquipsRank.size(); ++j)
    setLabel(EquipsRank[j], label::kRank + fields[j + 1]);
  // A record from HeroRecord always has stats; zeros only guard a hand-made one.
  HeroStats s = hero.stats().value_or(HeroStats{});
  setLabel(Attack, label::kAttack + std::to_string(s.attack));
  setLabel(HP, label::kHp + std::to_string(s.hp));
  setLabel(Force, label::kForce + std::to_string(s.force));
  setLabel(CoinCost, std::to_string(s.coinPrice));
  setLabel(DiaCost, std::to_string(s.diamondPrice));
}

void HeroDetail::setHeroPic(const engine::Picture& pic) {
  if (HeroPic) HeroPic->picture = pic;
}

}  // namespace game
