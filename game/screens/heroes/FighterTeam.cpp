/*
 * Reads the three fighter slots from the store, sorts out unsound ones and works out the writes
 * that change the team. Reading keeps two views: the raw numbers, on which place() works, and the
 * checked heroes. place() only plans; nothing reaches the store until its result is given to
 * apply().
 */
#include "game/screens/heroes/FighterTeam.h"

#include "engine/storage/PrefStore.h"
#include "game/rules/HeroRecord.h"

namespace game {

namespace {
bool inSlots(int slot) { return slot >= 1 && slot <= kFighterSlots; }
}  // namespace

FighterTeam FighterTeam::read(engine::PrefStore& store) {
  FighterTeam t;
  for (int s = 1; s <= kFighterSlots; ++s) {
    std::string key = numbered(key::kFighter, s);
    int n = store.getInt(key);
    t.stored_[s - 1] = n;
    std::string why;
    if (n < 1 || n > kHeroCount) why = "is not a hero number 1 to " + std::to_string(kHeroCount);
    else if (!isOwnedRecord(store.getString(numbered(key::kHero, n)))) why = "names a hero that is not owned";
    else
      for (int e = 1; e < s && why.empty(); ++e)
        if (t.hero_[e - 1] == n) why = "repeats the hero of Fighter" + std::to_string(e);
    if (why.empty()) {
      t.hero_[s - 1] = n;
      continue;
    }
    t.problems_.push_back("fighter slot " + key + " = " + std::to_string(n) + " " + why +
                          "; the slot is shown empty until a hero is put into it on the hero screen");
  }
  return t;
}

int FighterTeam::stored(int slot) const { return inSlots(slot) ? stored_[slot - 1] : 0; }
int FighterTeam::hero(int slot) const { return inSlots(slot) ? hero_[slot - 1] : 0; }

// Ownership is not checked here; the caller must offer an owned hero.
std::vector<FighterTeam::Write> FighterTeam::place(int hero, int slot) const {
  if (!inSlots(slot) || hero < 1 || hero > kHeroCount) return {};
  int from = 0;
  for (int s = 1; s <= kFighterSlots && !from; ++s)
    if (stored_[s - 1] == hero) from = s;
  if (from == slot) return {};
  std::vector<Write> writes;
  // With 3, 7, 9 stored, place(9, 1) writes 3 into slot 3, then 9 into slot 1, giving 9, 7, 3.
  if (from) writes.push_back({from, stored_[slot - 1]});
  writes.push_back({slot, hero});
  return writes;
}

void FighterTeam::apply(engine::PrefStore& store, const std::vector<Write>& writes) {
  store.transaction([&] {
    for (const Write& w : writes) store.setInt(numbered(key::kFighter, w.slot), w.hero);
  });
}

}  // namespace game
