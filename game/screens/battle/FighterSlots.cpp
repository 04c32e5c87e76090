#include "game/screens/battle/FighterSlots.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/core/Keys.h"
#include "game/rules/HeroRecord.h"

namespace game {

namespace {

bool isHeroNumber(int n) { return n >= 1 && n <= kHeroCount; }

int standIn(engine::PrefStore& store, const std::array<int, kFighterSlots>& taken) {
  // The 0 marks in taken match no candidate, since both loops start at 1.
  auto free = [&](int n) { return std::find(taken.begin(), taken.end(), n) == taken.end(); };
  for (int n = 1; n <= kHeroCount; ++n)
    if (free(n) && isOwnedRecord(store.getString(numbered(key::kHero, n)))) return n;
  for (int n = 1; n <= kHeroCount; ++n)
    if (free(n)) return n;
  return 1;  // unreachable: three slots cannot take twelve heroes
}

}  // namespace

std::array<int, kFighterSlots> readFighters(engine::PrefStore& store, engine::Log& log) {
  std::array<int, kFighterSlots> heroes{};
  for (int i = 0; i < kFighterSlots; ++i) {
    int n = store.getInt(numbered(key::kFighter, i + 1));
    heroes[i] = isHeroNumber(n) ? n : 0;
  }
  for (int i = 0; i < kFighterSlots; ++i) {
    if (heroes[i] != 0) continue;
    std::string slot = numbered(key::kFighter, i + 1);
    int stored = store.getInt(slot);
    heroes[i] = standIn(store, heroes);
    log.error("fighter slot " + slot + " holds " + std::to_string(stored) + ", not a hero number 1.." +
              std::to_string(kHeroCount) + "; hero " + std::to_string(heroes[i]) +
              " fights in its place (the store is left as it is; choose the fighter again on the hero screen)");
  }
  return heroes;
}

}  // namespace game
