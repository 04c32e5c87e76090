// A level-10 battle run headless, tick by tick: the battle step alone (the plain rule) and
// the whole battle screen (the engine's fixed tick with the controller, its widgets, timed
// routines, the audio scan and the cues), each against an empty engine frame measured in
// the same run as the floor.
//
// Every benchmark iteration is one fixed tick (50 Hz of game time). When a battle ends, a
// new one is set up outside the timing. Counters: us_per_100_ticks (the goal is well under
// 1000 us of CPU), floor_us_per_100_ticks (an engine frame of one tick with nothing loaded,
// best of nine runs of 20000) and ratio (this benchmark / floor, both in wall time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

#include "engine/bridge/ScriptedHost.h"
#include "engine/core/Engine.h"
#include "game/GameSetup.h"
#include "game/audio/MusicOfMy.h"
#include "game/core/GamePrefers.h"
#include "game/core/StaticMes.h"
#include "game/screens/battle/BattleLevel.h"
#include "game/screens/battle/BattleSim.h"
#include "game/screens/battle/ManagerBattle.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLevel = 10;

engine::EngineConfig quietConfig() { return engine::EngineConfig{{}, 7, false}; }

// Nanoseconds of one empty engine frame of one tick; best of nine runs of 20000.
double floorNsPerTick() {
  static const double floor = [] {
    engine::Engine engine(quietConfig());
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < 9; ++run) {
      auto start = Clock::now();
      for (int i = 0; i < 20000; ++i) engine.frame(engine::Engine::kFixedTick);
      best = std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - start).count() / 20000);
    }
    return best;
  }();
  return floor;
}

// `timedNs`: the wall time of the timed part of the loop, for the ratio to the floor (which is
// wall time too).
void report(benchmark::State& state, double timedNs) {
  double floor = floorNsPerTick();
  double perTick = timedNs / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["us_per_100_ticks"] = perTick / 10;
  state.counters["floor_us_per_100_ticks"] = floor / 10;
  state.counters["ratio"] = perTick / floor;
  state.counters["ticks_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

double nsSince(Clock::time_point start) { return std::chrono::duration<double, std::nano>(Clock::now() - start).count(); }

void BM_EmptyEngineTick(benchmark::State& state) {
  engine::Engine engine(quietConfig());
  auto start = Clock::now();
  for (auto _ : state) engine.frame(engine::Engine::kFixedTick);
  report(state, nsSince(start));
}

// The first-run heroes against level 10, as the screen lays them out.
game::BattleSim levelTenBattle() {
  game::BattleSim sim;
  game::EnemyStats enemy = game::enemyStats(kLevel);
  const float heroX[] = {-380, -500, -380}, rowY[] = {-15, -105, -195};
  for (int i = 0; i < game::kSideSize; ++i) {
    sim.HeroList[i].Init(300, 200, {heroX[i], rowY[i]}, {heroX[i] + 170, rowY[i]});
    sim.EnemyList[i].Init(enemy.hp, enemy.atk, {-heroX[i], rowY[i]}, {-heroX[i] - 170, rowY[i]});
  }
  sim.restart();
  return sim;
}

void BM_BattleStep(benchmark::State& state) {
  const game::BattleSim fresh = levelTenBattle();
  game::BattleSim sim = fresh;
  auto start = Clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(sim.step());
    if (sim.changeAtkPos == game::BattleSim::kOver) sim = fresh;
  }
  report(state, nsSince(start));
}

void BM_BattleScreenTick(benchmark::State& state) {
  engine::Engine engine(quietConfig());
  engine.bridge().setBackend(std::make_unique<engine::ScriptedHost>());
  engine.network().force(engine::Reachability::LocalAreaNetwork);
  game::registerGame(engine);
  game::writeFirstRunProfile();
  game::MusicOfMy::Init();
  game::StaticMes::SetInWhichLevel(kLevel);
  auto setUp = [&] {
    engine.loadScene("BattleScene");
    engine.frame(0);
    return engine.findComponent<game::ManagerBattle>();
  };
  game::ManagerBattle* battle = setUp();
  if (!battle) {
    state.SkipWithError("BattleScene has no ManagerBattle; see the log");
    return;
  }
  int battles = 1;
  double pausedNs = 0;
  auto start = Clock::now();
  for (auto _ : state) {
    engine.frame(engine::Engine::kFixedTick);
    if (battle->sim().changeAtkPos == game::BattleSim::kOver) {
      state.PauseTiming();
      auto pause = Clock::now();
      battle = setUp();
      ++battles;
      pausedNs += nsSince(pause);
      state.ResumeTiming();
    }
  }
  report(state, nsSince(start) - pausedNs);
  state.counters["battles"] = battles;
}

}  // namespace

BENCHMARK(BM_EmptyEngineTick);
BENCHMARK(BM_BattleStep);
BENCHMARK(BM_BattleScreenTick);
BENCHMARK_MAIN();
