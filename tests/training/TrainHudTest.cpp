// What the training screen tells a player beyond the power: the target met next, a flash at
// each target check, the missed target and its shortfall on the lose panel, and the marks
// on the course buttons.
#include <gtest/gtest.h>

#include "training/TrainWorld.h"

namespace {

using namespace traintest;

const std::string kTarget = "Canvas/TrainVideoRoot/TargetBadge/TargetText";
const std::string kFlash = "Canvas/TrainVideoRoot/CheckFlash";
const std::string kShortfall = "Canvas/LosePanel/Box/Shortfall";
std::string mark(int n) { return course(n) + "/Mark"; }

TEST(TrainHud, TheNextTargetAndAFlashAtEachCheck) {
  TrainWorld w;
  w.tap(course(1));
  // Course 1, roads L L L: 10, +0, *3, +8 = 38 meet the first target (25).
  ASSERT_TRUE(w.runToRoadChoice());
  EXPECT_EQ(w.text(kTarget), "Target:25");
  for (int i = 0; i < 2; ++i) {
    w.tap(kLeftRoad);
    ASSERT_TRUE(w.runToRoadChoice());
  }
  w.tap(kLeftRoad);
  // At the first check (frame 250) the flash shows and the badge names the second target.
  for (int i = 0; i < 400 && !w.shown(kFlash); ++i) w.h.frames(1);
  EXPECT_TRUE(w.shown(kFlash));
  EXPECT_EQ(w.text(kFlash), "Target 25 passed!");
  EXPECT_EQ(w.text(kTarget), "Target:68");
  w.h.waitGame(1.3);
  EXPECT_FALSE(w.shown(kFlash));
}

TEST(TrainHud, ALossNamesTheMissedTargetAndTheShortfall) {
  TrainWorld w;
  // 10, +0, +5, +8 = 23 at the first check: 2 short of 25, and the run ends half-way.
  EXPECT_EQ(w.play(1, "LRL").result, "Lose");
  EXPECT_TRUE(w.shown(kShortfall));
  EXPECT_EQ(w.text(kShortfall), "Target 25 missed by 2");
  EXPECT_EQ(w.text(kFlash), "Target 25 missed!");
  // The badge keeps the target that lost the run instead of offering the next one.
  EXPECT_EQ(w.text(kTarget), "Target:25");
  // A replay that meets it starts clean.
  w.tap(kLoseReplay);
  EXPECT_EQ(w.playRoads("LLLLL").result, "Lose");
  EXPECT_NE(w.text(kShortfall), "Target 25 missed by 2");
}

TEST(TrainHud, CourseButtonsMarkLockedAndWonCourses) {
  TrainWorld w;
  EXPECT_FALSE(w.shown(mark(1)));
  EXPECT_TRUE(w.shown(mark(2)));
  EXPECT_EQ(w.text(mark(2)), "Win course 1 first");
  EXPECT_EQ(w.text(mark(3)), "Win course 2 first");
  TrainWorld won([](engine::PrefStore& p) {
    p.setInt("Train1", 2);
    p.setInt("Train2", 1);
  });
  EXPECT_TRUE(won.shown(mark(1)));
  EXPECT_EQ(won.text(mark(1)), "Won \u2713");
  EXPECT_FALSE(won.shown(mark(2)));
  EXPECT_TRUE(won.shown(mark(3)));
}

}  // namespace
