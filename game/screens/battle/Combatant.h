#pragma once
// One fighter of the automatic battle as plain numbers: what the battle rule reads and
// changes. The battle screen mirrors it in its widgets (RolePp).
//
// Invariant: `isDeath` is true exactly when `Hp` has reached 0 through a strike; a
// combatant set up with 0 HP stays alive until it is struck. `Hp` never goes below 0.
#include <cstdint>

#include "engine/scene/RectTransform.h"

namespace game {

struct Combatant {
  std::int32_t Hp = 0;
  std::int32_t Atk = 0;
  engine::Vec2 InitPos;      // home: where the body stands between its attacks
  engine::Vec2 EnemyAtkPos;  // where an attacker stands when it strikes this combatant
  engine::Vec2 body;         // the body's current position (canvas space)
  bool isDeath = false;

  // Alive, at home, with these numbers. Negative values are taken as 0: a negative attack
  // would heal and a negative HP would break the invariant.
  void Init(std::int32_t hp, std::int32_t atk, engine::Vec2 home, engine::Vec2 strikePos);
  // Takes one strike of `damage` (>= 0); dies when that leaves 0 HP.
  void MeInjured(std::int32_t damage);
  void SetDeath() { isDeath = true; }
};

}  // namespace game
