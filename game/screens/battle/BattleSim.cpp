#include "game/screens/battle/BattleSim.h"

#include <cmath>

namespace game {

namespace {

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// One tick of a walk: kStepShare of the remaining distance while farther than kArrived;
// true when the body is then within kArrived of `to`.
bool walk(engine::Vec2& body, engine::Vec2 to) {
  if (distance(body, to) > BattleSim::kArrived) body = body + (to - body) * BattleSim::kStepShare;
  return !(distance(body, to) > BattleSim::kArrived);
}

}  // namespace

void BattleSim::restart() {
  changeAtkPos = kHeroesAct;
  situ = 1;
  id = 0;
  IsFightOver = kRunning;
  Target = -1;
}

BattleSim::Tick BattleSim::step() {
  Tick t;
  if (changeAtkPos == kOver) return t;
  t.acted = true;
  t.side = changeAtkPos;
  auto& A = side(changeAtkPos);
  auto& D = side(-changeAtkPos);

  while (id < kSideSize && A[id].isDeath) ++id;
  // Unreachable while the combatants change only through strikes: a side with nobody left
  // to act has lost, and the return of the striker that killed its last member ended the
  // battle already. Ending here keeps a tampered state from reading past the list.
  if (id >= kSideSize) return finish(t);

  for (int i = 0; i < kSideSize; ++i)
    if (!D[i].isDeath) {
      Target = i;
      break;
    }
  if (Target < 0) Target = kSideSize - 1;

  Combatant& me = A[id];
  Combatant& target = D[Target];
  t.attacker = id;
  if (situ == 1 && walk(me.body, target.EnemyAtkPos)) {
    situ = 0;
    target.MeInjured(me.Atk);
    t.strike = Strike{Target, me.Atk};
  }
  if (situ == 0 && walk(me.body, me.InitPos)) {
    if (D[kSideSize - 1].isDeath) {
      IsFightOver = changeAtkPos == kHeroesAct ? kWon : kLost;
      changeAtkPos = kOver;
      t.over = IsFightOver;
    }
    situ = 1;
    if (id == kSideSize - 1) {
      id = 0;
      changeAtkPos = -changeAtkPos;
    } else {
      ++id;
    }
  }
  t.body = me.body;
  return t;
}

BattleSim::Tick BattleSim::finish(Tick t) {
  IsFightOver = changeAtkPos == kHeroesAct ? kLost : kWon;
  changeAtkPos = kOver;
  id = 0;
  t.over = IsFightOver;
  return t;
}

}  // namespace game
