#pragma once
// What the chosen adventure level decides in a battle: the enemies' strength.
//
// The three enemies of level L are equal: HP 250 L² and attack 60 L² (computed in 64 bits;
// a value past the 32-bit range is held at its largest value, so no level can wrap it). A chosen level outside 1..10
// cannot come from the level map; one that does is logged and brought into range.
#include <cstdint>

namespace engine {
class Log;
}

namespace game {

struct EnemyStats {
  std::int32_t hp = 0;
  std::int32_t atk = 0;
};

EnemyStats enemyStats(std::int32_t level);

// `chosen` when it is 1..10; otherwise the nearest of the two, with an error line.
std::int32_t battleLevel(std::int32_t chosen, engine::Log& log);

}  // namespace game
