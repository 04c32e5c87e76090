// The training screen through taps: the course choice, the countdown, the video with its
// pause points and road choices, the power label and the arrows.
#include "tests/training/TrainWorld.h"

using namespace traintest;

namespace {

// The first-run profile fills slots 1 to 3 with heroes 1 to 3 and opens course 1 only, so the
// expected values below depend on that profile.
TEST(TrainScreen, OpensOnTheCourseChoiceWithTheFightersAndOnlyOpenCourses) {
  TrainWorld w;
  // Checked before any tap, so an error line here can only come from starting the game or opening
  // the scene.
  for (auto& line : w.engine.log().lines())
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(w.h.property(hero(slot), "picture"), "Image/hero/hero_" + std::to_string(slot));
  EXPECT_EQ(w.h.property(course(1), "interactable"), "true");
  EXPECT_EQ(w.h.property(course(2), "interactable"), "false");
  EXPECT_EQ(w.h.property(course(3), "interactable"), "false");
  for (const char* line : {"Train1 Situ:1", "Train2 Situ:0", "Train3 Situ:0"}) EXPECT_TRUE(w.logged(line)) << line;
  for (const char* p : {kVideoRoot, kPausePanel, kWinPanel, kLosePanel}) EXPECT_FALSE(w.shown(p)) << p;
  ASSERT_NE(w.hub(), nullptr) << "the hub overlay is loaded on top";
  EXPECT_FALSE(w.locked());
  EXPECT_FALSE(w.h.tap(course(2))) << "a locked course cannot be started";
  EXPECT_FALSE(w.shown(kPausePanel));
}

// Hero numbers 1 and 12 are accepted, while 13, 0 and -4 each leave the picture empty and log one
// error line. A damaged slot must not disturb its neighbours: with 1, 13, 3 the outer two still
// show their heroes.
TEST(TrainScreen, ShowsTheHeroesOfTheFighterSlotsAndAnEmptyPictureForADamagedSlot) {
  struct Case {
    std::int32_t slots[3];
    const char* pictures[3];
    std::size_t errorLines;
  };
  const Case cases[] = {
      {{5, 12, 7}, {"Image/hero/hero_5", "Image/hero/hero_12", "Image/hero/hero_7"}, 0},
      {{1, 13, 3}, {"Image/hero/hero_1", "", "Image/hero/hero_3"}, 1},
      {{0, -4, 2}, {"", "", "Image/hero/hero_2"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slots[0] << "," << c.slots[1] << "," << c.slots[2]);
    // The callback runs after the first-run profile is written and before the scene opens, so
    // these values replace the default slots in time to be read.
    TrainWorld w([&](engine::PrefStore& p) {
      for (int i = 0; i < 3; ++i) p.setInt("Fighter" + std::to_string(i + 1), c.slots[i]);
    });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.h.property(hero(i + 1), "picture"), c.pictures[i]);
    EXPECT_EQ(w.engine.log().countStartingWith("TrainScene: fighter slot"), c.errorLines);
  }
}

// The waits straddle each whole second: 0.99 and 1.01, then 2.01, 3.01, 3.99 and 4.01. Sampling
// just after a change matters because justStarted only accepts a sound less than a tenth of a
// second old, so a sound from the previous step no longer counts.
TEST(TrainScreen, TheCountdownShowsThreeTwoOneGameStartThenTheVideoFromFrameZero) {
  TrainWorld w;
  w.tap(course(1));
  EXPECT_TRUE(w.shown(kPausePanel));
  EXPECT_TRUE(w.locked()) << "the hub is locked from the course button on";
  EXPECT_EQ(w.text(kCountdown), "3");
  EXPECT_TRUE(w.justStarted("MyS/CountDown"));
  EXPECT_TRUE(w.justStarted("MyS/Train")) << "the training music";
  w.h.waitGame(0.99);
  EXPECT_EQ(w.text(kCountdown), "3");
  w.h.waitGame(0.02);
  EXPECT_EQ(w.text(kCountdown), "2");
  EXPECT_TRUE(w.justStarted("MyS/CountDown"));
  w.h.waitGame(1);
  EXPECT_EQ(w.text(kCountdown), "1");
  EXPECT_TRUE(w.justStarted("MyS/CountDown"));
  EXPECT_FALSE(w.justStarted("MyS/BattleStart"));
  w.h.waitGame(1);
  EXPECT_EQ(w.text(kCountdown), "Game Start!");
  EXPECT_TRUE(w.justStarted("MyS/BattleStart"));
  EXPECT_FALSE(w.justStarted("MyS/CountDown"));
  EXPECT_FALSE(w.shown(kVideoRoot)) << "the video waits for the fourth second";
  w.h.waitGame(0.98);
  EXPECT_FALSE(w.shown(kVideoRoot));
  w.h.waitGame(0.02);
  EXPECT_FALSE(w.shown(kPausePanel));
  EXPECT_TRUE(w.shown(kVideoRoot));
  EXPECT_EQ(w.text(kForce), "Force:10");
  EXPECT_TRUE(w.video()->isPlaying());
  // About 0.01 s of video has passed, less than one frame at 30 frames per second; one frame of
  // slack covers tick rounding.
  EXPECT_LE(w.video()->frameIndex(), 1);
  EXPECT_TRUE(w.locked());
  w.h.waitGame(3);
  EXPECT_EQ(w.text(kCountdown), "Game Start!") << "the countdown stopped";
}

TEST(TrainScreen, TheVideoStopsAtTheFirstForkAndThePowerLabelFollowsAChoiceAfterThreeQuarters) {
  TrainWorld w;
  w.tap(course(1));
  ASSERT_TRUE(w.runToRoadChoice());
  EXPECT_EQ(w.video()->frameIndex(), 45);
  EXPECT_FALSE(w.video()->isPlaying());
  w.h.waitGame(2);
  EXPECT_EQ(w.video()->frameIndex(), 45) << "the video waits for the player";
  EXPECT_TRUE(w.shown(kRoads));
  EXPECT_TRUE(w.locked());

  w.tap(kRightRoad);  // course 1, choice 0, right: "-8"
  EXPECT_FALSE(w.shown(kRoads));
  EXPECT_TRUE(w.video()->isPlaying()) << "the video runs on at once";
  // 0.74 s and then 0.76 s after the tap bracket the three-quarter second delay. The label goes
  // from 10 to 10 - 8 = 2, well before the next fork, which is 65 frames or about 2.2 s away.
  w.h.waitGame(0.74);
  EXPECT_EQ(w.text(kForce), "Force:10");
  w.h.waitGame(0.02);
  EXPECT_EQ(w.text(kForce), "Force:2");
  ASSERT_TRUE(w.runToRoadChoice());
  EXPECT_EQ(w.video()->frameIndex(), 110);
}

TEST(TrainScreen, TheArrowOfTheChosenRoadBlinksFourTimesInOnePointTwoSeconds) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    TrainWorld w;
    w.tap(course(1));
    ASSERT_TRUE(w.runToRoadChoice());
    const char* arrow = left ? kLeftArrow : kRightArrow;
    const char* other = left ? kRightArrow : kLeftArrow;
    w.tap(left ? kLeftRoad : kRightRoad);
    int blinks = 0;
    bool was = false, otherShown = false;
    double lastOn = 0;
    const double start = w.engine.gameTime();
    EXPECT_TRUE(w.shown(arrow)) << "the first blink starts with the tap";
    // Two seconds is long enough to catch a fifth blink, yet ends before the video reaches the
    // fork at frame 110.
    while (w.engine.gameTime() - start < 2) {
      const bool on = w.shown(arrow);
      // Counts changes from dark to lit. Since was starts false, the arrow already lit by the tap
      // counts as blink one.
      if (on && !was) ++blinks;
      if (on) lastOn = w.engine.gameTime() - start;
      otherShown = otherShown || w.shown(other);
      was = on;
      w.h.frames(1);
    }
    EXPECT_EQ(blinks, 4);
    EXPECT_FALSE(otherShown);
    EXPECT_GT(lastOn, 1.0);
    EXPECT_LT(lastOn, 1.2);
    EXPECT_FALSE(w.shown(arrow));
  }
}

TEST(TrainScreen, EveryPausePointIsMetAtDoubleSpeedAndAfterHitches) {
  struct Case {
    float scale;
    double frameSeconds;
  };
  // The last case asks for 6 game seconds in one frame, about 180 video frames, which is more than
  // the gap between any two neighbouring forks. A pause point must still stop the video.
  const Case cases[] = {{1, engine::Harness::kFrame}, {2, engine::Harness::kFrame}, {1, 0.25}, {2, 0.25}, {2, 3.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x" << c.scale << ", frames of " << c.frameSeconds << " s");
    TrainWorld w;
    // Set before the course is tapped, so the countdown runs at the same scale as the video.
    w.engine.setTimeScale(c.scale);
    // The powers run 10, 30, 38, 76, 68, so the final check passes only because equal power is
    // enough.
    auto run = w.play(1, "LLLRL", c.frameSeconds);
    EXPECT_EQ(run.choiceFrames, kChoiceFrames);
    EXPECT_EQ(run.result, "Win");
    EXPECT_TRUE(w.logged("Now PlayerPower:38,TrainTarget:25"));
    EXPECT_TRUE(w.logged("Now PlayerPower:68,TrainTarget:68"));
    EXPECT_EQ(w.video()->frameIndex(), 550);
  }
}

TEST(TrainScreen, CourseSequencesThroughTheScreenEndAsTheRuleSays) {
  struct Case {
    int course;
    const char* roads;
    const char* result;
    std::size_t choices;  // road choices offered
    int endFrame;
  };
  // Each course has a win, a loss at the final target and a loss at the half-way target. Course 1
  // with LLLLL reaches 38, 48, then 40, below 68; with LRL it has 23, below 25, so the run ends at
  // frame 300 after three choices.
  const Case cases[] = {
      {1, "LLLRL", "Win", 5, 550},  {1, "LLLLL", "Lose", 5, 550}, {1, "LRL", "Lose", 3, 300},
      {2, "RLLLL", "Win", 5, 550},  {2, "RLLLR", "Lose", 5, 550}, {2, "LLL", "Lose", 3, 300},
      {3, "LRRRR", "Win", 5, 550},  {3, "LRRRL", "Lose", 5, 550}, {3, "RRR", "Lose", 3, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "course " << c.course << " " << c.roads);
    // Courses 2 and 3 start locked and their buttons would refuse the tap, so the course under
    // test is opened first.
    TrainWorld w([&](engine::PrefStore& p) { p.setInt("Train" + std::to_string(c.course), 1); });
    auto run = w.play(c.course, c.roads);
    EXPECT_EQ(run.result, c.result);
    EXPECT_EQ(run.choiceFrames.size(), c.choices);
    // The video stays on the frame where the result was decided.
    EXPECT_EQ(w.video()->frameIndex(), c.endFrame);
    EXPECT_TRUE(w.logged(c.result));
    EXPECT_TRUE(w.locked()) << "the lock stays until TrainQuit";
  }
}

}  // namespace
