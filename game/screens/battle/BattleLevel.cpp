/*
 * Turns an adventure level into enemy strength that grows with the square of the level, and moves
 * a level outside the range to its nearest end before a battle uses it.
 */
#include "game/screens/battle/BattleLevel.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/core/Keys.h"

namespace game {

namespace {
constexpr std::int64_t kEnemyHpPerSquare = 250;
constexpr std::int64_t kEnemyAtkPerSquare = 60;
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

// factor x square, held at the 32-bit maximum (the square of a 32-bit level fits 64 bits).
std::int32_t scaled(std::int64_t factor, std::int64_t square) {
  // Dividing first avoids judging by an oversized product: for HP the limit is 2147483647 / 250 =
  // 8589934, so level 2930 (square 8584900) is still multiplied and level 2931 (square 8590761) is
  // capped.
  return square > kMax / factor ? std::int32_t(kMax) : std::int32_t(factor * square);
}
}  // namespace

EnemyStats enemyStats(std::int32_t level) {
  std::int64_t square = std::int64_t(level) * level;
  return {scaled(kEnemyHpPerSquare, square), scaled(kEnemyAtkPerSquare, square)};
}

std::int32_t battleLevel(std::int32_t chosen, engine::Log& log) {
  if (chosen >= 1 && chosen <= kLevelCount) return chosen;
  std::int32_t used = std::clamp<std::int32_t>(chosen, 1, kLevelCount);
  log.error("battle: the chosen level " + std::to_string(chosen) + " is not an adventure level 1.." +
            std::to_string(kLevelCount) + "; level " + std::to_string(used) +
            " is fought (choose levels on the level map only)");
  return used;
}

}  // namespace game
