// The course rule without a screen: all 32 road sequences of every course against a table
// worked out by hand, the worked power sequences, and what a new start resets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/screens/training/TrainRun.h"

using game::train::Road;
using game::train::TrainRun;
using Arrival = TrainRun::Arrival;

namespace {

// One run driven through the rule as the screen's watch drives it: arrive at each pause
// point in turn, take the next road at each road choice.
struct Played {
  Arrival end = Arrival::None;
  std::vector<float> choiceFrames;  // frames at which a road choice was offered
  std::vector<std::int32_t> powers;  // after each choice
  std::vector<TrainRun::Check> checks;
  float endFrame = -1;
};

Played play(int trainIndex, const std::string& roads) {
  TrainRun run;
  Played p;
  EXPECT_TRUE(run.start(trainIndex));
  std::size_t next = 0;
  for (int guard = 0; guard < 50 && !run.over(); ++guard) {
    const float frame = run.dueFrame();
    switch (Arrival a = run.arrive()) {
      case Arrival::RoadChoice:
        p.choiceFrames.push_back(frame);
        run.choose(next < roads.size() && roads[next++] == 'R' ? Road::Right : Road::Left);
        p.powers.push_back(run.PlayerPower);
        break;
      case Arrival::Checked:
        p.checks.push_back(run.lastCheck());
        break;
      case Arrival::Lost:
      case Arrival::Won:
        p.end = a;
        p.endFrame = frame;
        break;
      default:
        break;
    }
  }
  return p;
}

std::vector<std::string> allSequences() {
  std::vector<std::string> out;
  for (int bits = 0; bits < 32; ++bits) {
    std::string s;
    for (int k = 4; k >= 0; --k) s += (bits >> k) & 1 ? 'R' : 'L';
    out.push_back(s);
  }
  return out;
}

TEST(TrainRunRule, All32SequencesOfEachCourseEndAsTheTableSays) {
  // Worked out by hand from the modifiers and targets: the first-half choices that reach
  // target 0, and the whole sequences that also reach target 1.
  struct Course {
    std::set<std::string> firstHalfPasses;
    std::set<std::string> wins;
  };
  const Course courses[] = {
      {{"LLL", "LLR"}, {"LLLRL"}},
      {{"RLL"}, {"RLLLL"}},
      {{"LRR"}, {"LRRLL", "LRRLR", "LRRRR"}},
  };
  const std::vector<float> allChoices{45, 110, 190, 380, 440}, firstHalf{45, 110, 190};
  for (int c = 0; c < 3; ++c)
    for (const std::string& seq : allSequences()) {
      SCOPED_TRACE("course " + std::to_string(c + 1) + " " + seq);
      Played p = play(c, seq);
      const bool passesHalf = courses[c].firstHalfPasses.count(seq.substr(0, 3)) > 0;
      const bool wins = courses[c].wins.count(seq) > 0;
      EXPECT_EQ(p.end, wins ? Arrival::Won : Arrival::Lost);
      // A missed target 0 ends the run at the half-way decision; choices 3 and 4 never come.
      EXPECT_EQ(p.choiceFrames, passesHalf ? allChoices : firstHalf);
      EXPECT_EQ(p.endFrame, passesHalf ? 550 : 300);
      EXPECT_EQ(p.checks.size(), passesHalf ? 2u : 1u);
    }
}

TEST(TrainRunRule, TheWorkedSequencesGoThroughTheirPowers) {
  struct Case {
    int course;
    const char* roads;
    std::vector<std::int32_t> powers;
    std::vector<std::pair<std::int32_t, std::int32_t>> checks;  // power, target
  };
  const Case cases[] = {
      // 68 equals target 1: a power equal to the target passes.
      {1, "LLLRL", {10, 30, 38, 76, 68}, {{38, 25}, {68, 68}}},
      {2, "RLLLL", {18, 36, 31, 93, 101}, {{31, 30}, {101, 100}}},
      {3, "LRRLL", {15, 30, 35, 70, 75}, {{35, 30}, {75, 74}}},
      {3, "LRRLR", {15, 30, 35, 70, 1069}, {{35, 30}, {1069, 74}}},
      {3, "LRRRR", {15, 30, 35, 45, 1044}, {{35, 30}, {1044, 74}}},
      {1, "LLRLL", {10, 30, 27, 37, 29}, {{27, 25}, {29, 68}}},
      {1, "LRLLL", {10, 15, 23}, {{23, 25}}},
      // "/2" on 18 gives 9 (course 2, right at choice 2).
      {2, "LRRLL", {10, 18, 9}, {{9, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.course) + " " + c.roads);
    Played p = play(c.course - 1, c.roads);
    EXPECT_EQ(p.powers, c.powers);
    ASSERT_EQ(p.checks.size(), c.checks.size());
    for (std::size_t i = 0; i < c.checks.size(); ++i) {
      EXPECT_EQ(p.checks[i].power, c.checks[i].first);
      EXPECT_EQ(p.checks[i].target, c.checks[i].second);
      EXPECT_EQ(p.checks[i].isLose, std::any_of(c.checks.begin(), c.checks.begin() + i + 1,
                                                [](auto pt) { return pt.first < pt.second; }));
    }
  }
}

TEST(TrainRunRule, ATargetMissedOnceStaysMissed) {
  // Course 1, LLR: 27 passes target 0; then left, left gives 29 < 68. isLose is set at the
  // second check and the final decision loses.
  TrainRun run;
  run.start(0);
  for (Road r : {Road::Left, Road::Left, Road::Right}) {
    ASSERT_EQ(run.arrive(), Arrival::RoadChoice);
    run.choose(r);
  }
  ASSERT_EQ(run.arrive(), Arrival::Checked);
  EXPECT_FALSE(run.isLose);
  ASSERT_EQ(run.arrive(), Arrival::Passed);
  EXPECT_EQ(run.PauseIndex, 5);
  for (Road r : {Road::Left, Road::Left}) {
    ASSERT_EQ(run.arrive(), Arrival::RoadChoice);
    run.choose(r);
  }
  ASSERT_EQ(run.arrive(), Arrival::Checked);
  EXPECT_TRUE(run.isLose);
  EXPECT_EQ(run.arrive(), Arrival::Lost);
  EXPECT_TRUE(run.over());
  EXPECT_EQ(run.arrive(), Arrival::None) << "a finished run does nothing more";
}

TEST(TrainRunRule, StartingAgainResetsTheRunAndABadCourseIsRefused) {
  TrainRun run;
  EXPECT_EQ(run.TrainIndex, -1);
  EXPECT_EQ(run.arrive(), Arrival::None) << "no course yet";
  run.start(1);
  run.arrive();
  run.choose(Road::Right);  // 18
  EXPECT_EQ(run.PlayerPower, 18);
  EXPECT_TRUE(run.start(1));
  EXPECT_EQ(run.PlayerPower, 10);
  EXPECT_EQ(run.PauseIndex, 0);
  EXPECT_EQ(run.ScoreIndex, 0);
  EXPECT_FALSE(run.isLose);
  EXPECT_FALSE(run.waitingForRoad());
  for (int bad : {-1, 3, 100}) {
    EXPECT_FALSE(run.start(bad));
    EXPECT_EQ(run.TrainIndex, 1);
  }
}

TEST(TrainRunRule, ARoadChosenWithoutAnOfferedChoiceChangesNothing) {
  TrainRun run;
  run.start(0);
  auto r = run.choose(Road::Left);
  EXPECT_NE(r.fault, "");
  EXPECT_EQ(run.PlayerPower, 10);
  EXPECT_EQ(run.PauseIndex, 0);
  run.arrive();
  run.choose(Road::Right);
  auto twice = run.choose(Road::Right);  // a second tap on the same choice
  EXPECT_NE(twice.fault, "");
  EXPECT_EQ(run.PlayerPower, 2);
  EXPECT_EQ(run.PauseIndex, 1);
}

}  // namespace
