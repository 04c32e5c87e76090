/*
 * Plays a whole battle at once on a throwaway simulation and reports whether the heroes won and
 * how many still stand.
 */
#include "game/screens/battle/BattleForecast.h"

namespace game {

BattleForecast forecastBattle(const std::array<FighterNumbers, kSideSize>& heroes,
                              const std::array<FighterNumbers, kSideSize>& enemies) {
  BattleSim sim;
  // Home and strike position coincide, so each step is one fighter's complete turn: walk, strike
  // and return.
  const engine::Vec2 here{0, 0};
  for (int i = 0; i < kSideSize; ++i) {
    sim.HeroList[i].Init(heroes[i].hp, heroes[i].attack, here, here);
    sim.EnemyList[i].Init(enemies[i].hp, enemies[i].attack, here, here);
  }
  sim.restart();
  for (int i = 0; i < kMaxForecastSteps && sim.IsFightOver == BattleSim::kRunning; ++i) sim.step();
  BattleForecast f;
  f.won = sim.IsFightOver == BattleSim::kWon;
  for (const Combatant& c : sim.HeroList) f.heroesStanding += c.isDeath ? 0 : 1;
  return f;
}

}  // namespace game
