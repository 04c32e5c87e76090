/*
 * Works out what a won battle pays and books it. winReward is plain arithmetic on the level, its
 * stored state and the draw. payWin feeds it the state from the store, then writes currencies,
 * item and level progress in one transaction, with addTo guarding the sums.
 */
#include "game/screens/battle/BattleRewards.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/core/Keys.h"
#include "game/screens/adventure/LevelState.h"

namespace game {

namespace {

constexpr std::int32_t kCoinsPerLevel = 500;
constexpr std::int32_t kDiamondsPerLevel = 25;

struct ItemCounts {
  std::int32_t piece;
  std::int32_t box;
};
constexpr ItemCounts kFirstWin{50, 5};
constexpr ItemCounts kLaterWin{10, 1};

void addTo(engine::PrefStore& store, engine::Log& log, const std::string& key, std::int32_t amount) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // Widened before adding: 2147483600 + 500 gives 2147484100, which is past the maximum and is
  // stored as 2147483647.
  std::int64_t sum = std::int64_t(store.getInt(key)) + amount;
  if (sum > kMax) {
    log.warn("battle reward: " + key + " would pass " + std::to_string(kMax) + "; it is kept at " +
             std::to_string(kMax) + " (the rest of the reward is lost)");
    sum = kMax;
  }
  store.setInt(key, std::int32_t(sum));
}

}  // namespace

WinReward winReward(std::int32_t level, std::int32_t stateBefore, int draw) {
  int c = std::clamp(draw, 0, kRewardDraws - 1);
  const ItemCounts& counts = levelstate::isOpen(stateBefore) ? kFirstWin : kLaterWin;
  WinReward r;
  r.coins = kCoinsPerLevel * level;
  r.diamonds = kDiamondsPerLevel * level;
  r.item = c + 1;
  // Draws below kHeroCount are hero pieces, the rest boxes: a first win of level 3 with draw 12
  // pays 1500 coins, 75 diamonds and 5 of item 13.
  r.count = c < kHeroCount ? counts.piece : counts.box;
  return r;
}

WinReward payWin(engine::PrefStore& store, engine::Log& log, std::int32_t level, int draw) {
  std::string levelKey = numbered(key::kLevel, level);
  WinReward r = winReward(level, store.getInt(levelKey), draw);
  store.transaction([&] {
    addTo(store, log, key::kCoin, r.coins);
    addTo(store, log, key::kDiamond, r.diamonds);
    addTo(store, log, numbered(key::kBag, r.item), r.count);
    store.setInt(levelKey, levelstate::kWon);
    // After the last level there is no level to open: a "Level11" key would mean nothing.
    if (level < kLevelCount) {
      std::string nextKey = numbered(key::kLevel, level + 1);
      // Without this test, replaying a level would set a next level that is already won back to
      // open, and its first-win count would be paid again.
      if (levelstate::isLocked(store.getInt(nextKey))) store.setInt(nextKey, levelstate::kOpen);
    }
  });
  return r;
}

}  // namespace game
