// Game time, the fixed tick, delayed and repeating calls and timed routines.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/testing/Harness.h"

using engine::Engine;
using engine::Harness;
using engine::Routine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class Timed : public engine::Component {
 public:
  explicit Timed(Journal& j) : j_(j) {
    method("Beat", [this](const std::string&) {
      j_.add("beat@" + engine::formatNumber(engine().gameTime()));
      if (--beatsLeft == 0) cancelInvoke("Beat");
    });
    method("Once", [this](const std::string&) { j_.add("once@" + engine::formatNumber(engine().gameTime())); });
  }
  int beatsLeft = -1;
  int ticked = 0;
  Routine blink(int times) {
    for (int i = 0; i < times; ++i) {
      j_.add("on@" + engine::formatNumber(engine().gameTime()));
      co_await engine::wait(0.2);
      j_.add("off@" + engine::formatNumber(engine().gameTime()));
      co_await engine::wait(0.1);
    }
    j_.add("done");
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
    engine.registerScene("S", [this](engine::Scene& s) {
      t = &s.createRoot("T").add<Timed>(j);
      return true;
    });
    h.load("S");
  }
};

TEST(Time, RepeatingCallRunsAtOnceThenEveryPeriodAndMayCancelItself) {
  World w;
  w.t->beatsLeft = 3;
  w.t->invokeRepeating("Beat", 0, 1.0);
  w.engine.frame(0);
  EXPECT_EQ(w.j.joined(), "beat@0");
  w.h.waitGame(5);
  EXPECT_EQ(w.j.joined(), "beat@0 beat@1 beat@2");
  EXPECT_FALSE(w.t->isInvoking("Beat"));
}

TEST(Time, TimeScaleSpeedsUpTicksCallsAndRoutinesAlike) {
  struct Case {
    float scale;
    double realSeconds;
  };
  for (Case c : {Case{1, 1.0}, Case{2, 0.5}}) {
    World w;
    w.engine.setTimeScale(c.scale);
    w.t->invoke("Once", 0.75);
    w.t->startRoutine(w.t->blink(1));
    int before = w.t->ticked;
    w.h.waitReal(c.realSeconds);
    EXPECT_EQ(w.t->ticked - before, 50) << "scale " << c.scale;
    EXPECT_EQ(w.j.joined(), "on@0 off@0.2 done once@0.75") << "scale " << c.scale;
  }
}

TEST(Time, CancelledCallNeverRunsAndUnknownMethodIsRefusedWithALogLine) {
  World w;
  w.t->invoke("Once", 0.5);
  w.t->cancelInvoke("Once");
  w.t->invoke("Nope", 0.1);
  w.h.waitGame(1);
  EXPECT_TRUE(w.j.lines.empty());
  EXPECT_EQ(w.engine.log().countStartingWith("Timed: invoke of \"Nope\""), 0u);
  EXPECT_EQ(w.engine.log().lines().back().level, engine::LogLevel::Error);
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

TEST(Time, AHitchIsCappedSoTheGameSlowsDownInsteadOfJumping) {
  World w;
  int before = w.t->ticked;
  w.engine.frame(5.0);
  EXPECT_EQ(w.t->ticked - before, int(Engine::kMaxFrameGame / Engine::kFixedTick));
  EXPECT_NEAR(w.engine.gameTime(), Engine::kMaxFrameGame, 1e-9);
}

TEST(Time, FixedTickCountIsIndependentOfFrameRate) {
  for (double dt : {1.0 / 30, 1.0 / 60, 1.0 / 144, 0.013}) {
    World w;
    int before = w.t->ticked;
    int n = int(2.0 / dt + 0.5);
    w.h.frames(n, 2.0 / n);
    EXPECT_EQ(w.t->ticked - before, 100) << dt;
  }
}

}  // namespace
