#pragma once
// How a battle will end, asked of the battle rule itself (BattleSim) before it is fought:
// the level map's preview says it so that its word and the fight always agree.
//
// Nothing in a battle's outcome is left to chance: the pictures are drawn at random, the
// numbers are not, and where the bodies stand changes only how long the walks take, never
// who strikes whom. So the forecast runs the same rule on the same numbers with the walks
// left out (every strike lands on the tick it starts) and reads the result. A battle that has
// not ended after kMaxSteps strikes (an attack of 0 from a damaged record against a huge HP)
// is not won in any time a player would wait: it counts as lost.
#include <array>
#include <cstdint>

#include "game/screens/battle/BattleSim.h"

namespace game {

struct FighterNumbers {
  std::int32_t hp = 0;
  std::int32_t attack = 0;
};

struct BattleForecast {
  bool won = false;
  int heroesStanding = 0;  // heroes alive at the end
};

inline constexpr int kMaxForecastSteps = 200000;

BattleForecast forecastBattle(const std::array<FighterNumbers, kSideSize>& heroes,
                              const std::array<FighterNumbers, kSideSize>& enemies);

}  // namespace game
