// Game time, the fixed tick, timers, timed routines and what a zero delay means.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "Recorder.h"
#include "engine/testing/Harness.h"
#include "engine/time/Timer.h"
#include "engine/ui/Animator.h"

using engine::Engine;
using engine::Harness;
using engine::Routine;
using testing_support::Journal;

namespace {

class Timed : public engine::Component {
 public:
  explicit Timed(Journal& j) : j_(j) {}
  // Counted down before it is compared with zero, so a start value of -1 lets the beat repeat
  // until something else stops it.
  int beatsLeft = -1;
  int ticked = 0;
  int spins = 0;
  engine::Timer beat{*this, [this] {
                       j_.add("beat@" + engine::formatNumber(engine().gameTime()));
                       if (--beatsLeft == 0) beat.cancel();
                     }};
  engine::Timer once{*this, [this] { j_.add("once@" + engine::formatNumber(engine().gameTime())); }};
  // Starts itself again at once, for ever.
  engine::Timer spin{*this, [this] {
                       ++spins;
                       spin.start(0);
                     }};
  Routine blink(int times) {
    for (int i = 0; i < times; ++i) {
      j_.add("on@" + engine::formatNumber(engine().gameTime()));
      co_await engine::wait(0.2);
      j_.add("off@" + engine::formatNumber(engine().gameTime()));
      co_await engine::wait(0.1);
    }
    j_.add("done");
  }
  // Counts before it waits, so the first spin belongs to the call that starts the routine.
  Routine yieldForEver() {
    for (;;) {
      ++spins;
      co_await engine::wait(0);
    }
  }

 protected:
  bool ticks() const override { return true; }
  void onFixedTick() override { ++ticked; }

 private:
  Journal& j_;
};

struct World {
  Journal j;
  Engine engine{engine::EngineConfig{{}, 1, false}};
  Harness h{engine};
  Timed* t = nullptr;
  World() {
    // The builder captures this and fills in t when the load runs, so a World has to stay where it
    // was constructed.
    engine.registerScene("S", [this](engine::Scene& s) {
      t = &s.createRoot("T").add<Timed>(j);
      return true;
    });
    h.load("S");
  }
};

TEST(Time, RepeatingTimerRunsAtOnceThenEveryPeriodAndMayCancelItself) {
  World w;
  w.t->beatsLeft = 3;
  // The first argument is the delay to the first run, the second the period after it.
  w.t->beat.start(0, 1.0);
  w.engine.frame(0);
  EXPECT_EQ(w.j.joined(), "beat@0");
  EXPECT_TRUE(w.t->beat.running());
  // Five seconds leave room for beats at 3, 4 and 5; their absence shows that the cancel made
  // inside the callback held.
  w.h.waitGame(5);
  EXPECT_EQ(w.j.joined(), "beat@0 beat@1 beat@2");
  EXPECT_FALSE(w.t->beat.running());
}

TEST(Time, TimeScaleSpeedsUpTicksTimersAndRoutinesAlike) {
  struct Case {
    float scale;
    double realSeconds;
  };
  // Both cases cover one game second, 1.0 at scale 1 and 0.5 at scale 2, which is 50 ticks of
  // 0.02. The journal holds game times, so it reads the same in both.
  for (Case c : {Case{1, 1.0}, Case{2, 0.5}}) {
    World w;
    w.engine.setTimeScale(c.scale);
    w.t->once.start(0.75);
    w.t->startRoutine(w.t->blink(1));
    int before = w.t->ticked;
    w.h.waitReal(c.realSeconds);
    EXPECT_EQ(w.t->ticked - before, 50) << "scale " << c.scale;
    EXPECT_EQ(w.j.joined(), "on@0 off@0.2 done once@0.75") << "scale " << c.scale;
  }
}

// Start is a restart, reset starts again with the last delay, cancel drops the run; and the
// timer goes with its owner.
TEST(Time, ATimerIsOneRunThatStartResetAndCancelMoveAndItsOwnerEnds) {
  World w;
  w.t->once.start(0.5);
  w.h.waitGame(0.25);
  w.t->once.start(0.5);  // not a second timer: the first run is gone
  w.h.waitGame(0.5);
  EXPECT_EQ(w.j.joined(), "once@0.75");
  w.t->once.start(0.5);
  w.h.waitGame(0.25);
  // The time is 1.0 and the run was due at 1.25; the reset moves it to 1.5. The cancel at 1.25
  // then leaves nothing to fire in the second that follows.
  w.t->once.reset();
  w.h.waitGame(0.25);
  w.t->once.cancel();
  EXPECT_FALSE(w.t->once.running());
  w.h.waitGame(1);
  EXPECT_EQ(w.j.joined(), "once@0.75");

  // A disabled owner keeps its timer; a destroyed one ends it.
  w.t->once.start(0.5);
  // Started at 2.25, the timer still fires at 2.75 although its owner is hidden. A routine
  // differs: it ends when its owner is disabled.
  w.t->object().setVisible(false);
  w.h.waitGame(0.5);
  EXPECT_EQ(w.j.joined(), "once@0.75 once@2.75");
  w.t->beat.start(0.1, 0.1);
  w.t->object().destroy();
  w.h.waitGame(1);
  EXPECT_EQ(w.j.joined(), "once@0.75 once@2.75");
  // The repeating beat was waiting when the owner was destroyed, so an empty scheduler shows that
  // its entry was removed, not merely skipped.
  EXPECT_EQ(w.engine.scheduler().pending(), 0u);
}

// A zero delay is the next pass: at once after an outside event, at the next frame when a
// timer or a routine asks for it again, so neither can hold a frame.
TEST(Time, AZeroDelayAskedForAgainAdvancesOncePerFrame) {
  for (bool routine : {false, true}) {
    World w;
    if (routine) w.t->startRoutine(w.t->yieldForEver());
    else w.t->spin.start(0);
    // The routine's body runs inside startRoutine up to its first wait, while the timer has only
    // been queued.
    EXPECT_EQ(w.t->spins, routine ? 1 : 0) << "a routine's first part runs at once";
    int first = w.t->spins;
    w.engine.safePoint();
    EXPECT_EQ(w.t->spins, first + 1) << "outside a pass a zero delay runs at the next one";
    EXPECT_EQ(w.engine.scheduler().nextDue(), w.engine.gameTime()) << "a held entry is due now for a sleeping loop";
    EXPECT_EQ(w.engine.secondsUntilWork(), 0) << "a window that sleeps while idle wakes for it";
    int before = w.t->spins;
    w.h.frames(10);
    EXPECT_EQ(w.t->spins - before, 10) << (routine ? "wait(0) loop" : "zero-delay self-start");
    EXPECT_EQ(w.engine.log().countStartingWith("safe point stopped"), 0u);
  }
}

TEST(Time, RoutineEndsWithoutResumingWhenItsOwnerIsDisabled) {
  World w;
  w.t->startRoutine(w.t->blink(4));
  w.h.waitGame(0.25);
  w.t->object().setVisible(false);
  w.h.waitGame(2);
  EXPECT_EQ(w.j.joined(), "on@0 off@0.2");
  EXPECT_EQ(w.engine.scheduler().pending(), 0u);
}

// A screen that loads itself again as it starts never settles: the safe point stops, says so,
// and the game goes on.
TEST(Time, ASafePointThatNeverSettlesStopsAndSaysSo) {
  // Declared before the engine for the same reason as in World: the recorders refer to it.
  Journal j;
  Engine engine{engine::EngineConfig{{}, 1, false}};
  int loads = 0;
  engine.registerScene("Again", [&](engine::Scene& s) {
    ++loads;
    auto& r = s.createRoot("R").add<testing_support::Recorder>(j, "R");
    r.whenStarted = [&engine] { engine.loadScene("Again"); };
    return true;
  });
  engine.loadScene("Again");
  engine.safePoint();
  EXPECT_EQ(engine.log().countStartingWith("safe point stopped after 10000 rounds"), 1u);
  // The two bounds leave open how many rounds one load and its start take, and ask only that
  // loading went on for long and stayed within the limit.
  EXPECT_GT(loads, 1000);
  EXPECT_LE(loads, Engine::kSafePointRounds);
}

TEST(Time, AHitchIsCappedSoTheGameSlowsDownInsteadOfJumping) {
  World w;
  int before = w.t->ticked;
  w.engine.frame(5.0);
  // The time beyond the cap is dropped, not saved up for later frames, so the tick count follows
  // from the cap alone.
  EXPECT_EQ(w.t->ticked - before, int(Engine::kMaxFrameGame / Engine::kFixedTick));
  EXPECT_NEAR(w.engine.gameTime(), Engine::kMaxFrameGame, 1e-9);
}

TEST(Time, FixedTickCountIsIndependentOfFrameRate) {
  for (double dt : {1.0 / 30, 1.0 / 60, 1.0 / 144, 0.013}) {
    World w;
    int before = w.t->ticked;
    int n = int(2.0 / dt + 0.5);
    // The step is recomputed so that the frames add up to 2 seconds. A step of 0.013 gives 154
    // frames, which would come to 2.002 unadjusted.
    w.h.frames(n, 2.0 / n);
    EXPECT_EQ(w.t->ticked - before, 100) << dt;
  }
}

}  // namespace

// A frontend that sleeps until secondsUntilWork() says runs the same game as one that
// wakes every 1/60 s; nothing planned means no wake at all, and no work counted.
namespace {

// Unlike Timed it does not override ticks(), so it leaves an idle engine with nothing to wake for.
class Quiet : public engine::Component {
 public:
  explicit Quiet(Journal& j) : j_(j) {}
  engine::Timer once{*this, [this] { j_.add("once@" + engine::formatNumber(engine().gameTime())); }};
  Routine steps() {
    for (int i = 0; i < 3; ++i) {
      co_await engine::wait(0.5);
      j_.add("step@" + engine::formatNumber(engine().gameTime()));
    }
  }

 private:
  Journal& j_;
};

struct QuietWorld {
  Journal j;
  Engine engine{engine::EngineConfig{{}, 1, false}};
  Harness h{engine};
  Quiet* q = nullptr;
  engine::Animator* anim = nullptr;
  QuietWorld() {
    engine.registerScene("S", [this](engine::Scene& s) {
      engine::Object& root = s.createRoot("Q");
      q = &root.add<Quiet>(j);
      anim = &root.add<engine::Animator>();
      anim->triggers["Pulse"] = engine::Animator::Effect{"pulse", 0.3f};
      return true;
    });
    h.load("S");
  }
};

}  // namespace

TEST(Time, SecondsUntilWorkTellsASleepingFrontendWhenToWake) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::function<void(QuietWorld&)> set;
    double expected;
  };
  // Delays are in game time and the answer is in real time: 2 seconds at scale 2 are 1, and at
  // scale 0 they never pass. A playing effect wants frames continuously, hence 0.
  const std::vector<Case> cases = {
      {"nothing planned", [](QuietWorld&) {}, inf},
      {"a call in 2 s", [](QuietWorld& w) { w.q->once.start(2); }, 2},
      {"a call in 2 s at double speed", [](QuietWorld& w) { w.q->once.start(2); w.engine.setTimeScale(2); }, 1},
      {"a call in 2 s, time stopped", [](QuietWorld& w) { w.q->once.start(2); w.engine.setTimeScale(0); }, inf},
      {"a zero delay: the next pass", [](QuietWorld& w) { w.q->once.start(0); }, 0},
      {"a routine's wait", [](QuietWorld& w) { w.q->startRoutine(w.q->steps()); }, 0.5},
      {"an effect playing", [](QuietWorld& w) { w.anim->setTrigger("Pulse"); }, 0},
  };
  for (const Case& c : cases) {
    QuietWorld w;
    c.set(w);
    double wait = w.engine.secondsUntilWork();
    // Infinity minus infinity is not a number, so this case is compared for equality and not by
    // distance.
    if (c.expected == inf) EXPECT_EQ(wait, inf) << c.what;
    else EXPECT_NEAR(wait, c.expected, 1e-9) << c.what;
  }
  World ticking;  // a component that ticks wakes the frontend for the next tick
  double untilTick = ticking.engine.secondsUntilWork();
  EXPECT_GT(untilTick, 0);
  EXPECT_LE(untilTick, Engine::kFixedTick + 1e-9);
}

TEST(Time, AFrontendThatSleepsUntilWorkRunsTheSameGame) {
  auto play = [](bool sleeps) {
    QuietWorld w;
    w.q->once.start(1.25);
    w.q->startRoutine(w.q->steps());
    w.anim->setTrigger("Pulse");
    int frames = 0;
    while (w.engine.gameTime() < 3) {
      double step = Harness::kFrame;
      // The lower bound keeps time moving while the effect answers 0; the upper one turns an
      // infinite answer into a step that frame() can take.
      if (sleeps) step = std::clamp(w.engine.secondsUntilWork(), Harness::kFrame, 0.25);
      w.engine.frame(step);
      ++frames;
    }
    EXPECT_EQ(w.engine.secondsUntilWork(), std::numeric_limits<double>::infinity()) << "all done, nothing planned";
    std::string journal = w.j.joined();
    std::uint64_t done = w.engine.workDone();
    w.engine.frame(0.25);
    EXPECT_EQ(w.engine.workDone(), done) << "a frame with nothing due does no work";
    // The counterpart to the check above: the counter has to move for a real call, or its standing
    // still would prove nothing.
    w.q->once.start(0.1);
    w.engine.frame(0.25);
    EXPECT_GT(w.engine.workDone(), done) << "a timed call is work";
    return std::pair{journal, frames};
  };
  auto [every, framesEvery] = play(false);
  auto [sleeping, framesSleeping] = play(true);
  EXPECT_EQ(sleeping, every);
  EXPECT_EQ(every, "step@0.5 step@1 once@1.25 step@1.5");
  // At 1/60 s a step, 3 seconds take about 180 frames, so the sleeping run has to manage with
  // fewer than about 36.
  EXPECT_LT(framesSleeping * 5, framesEvery) << "the sleeping frontend woke far less often";
}
