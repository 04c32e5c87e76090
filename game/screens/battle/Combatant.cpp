#include "game/screens/battle/Combatant.h"

#include <algorithm>

namespace game {

void Combatant::Init(std::int32_t hp, std::int32_t atk, engine::Vec2 home, engine::Vec2 strikePos) {
  Hp = std::max(hp, 0);
  Atk = std::max(atk, 0);
  InitPos = home;
  EnemyAtkPos = strikePos;
  body = home;
  isDeath = false;
}

void Combatant::MeInjured(std::int32_t damage) {
  // In 64 bits, so that no damage can wrap the subtraction.
  std::int64_t left = std::int64_t(Hp) - std::max<std::int64_t>(damage, 0);
  Hp = std::int32_t(std::max<std::int64_t>(left, 0));
  if (Hp == 0) SetDeath();
}

}  // namespace game
