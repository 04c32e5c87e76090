#pragma once
// The training courses as data: where the course video stops and what happens there, the
// two targets of each course, the road modifiers of each fork and the rewards of a win.
// The course videos paint the same modifiers and targets (tools/videogen/CourseArt.h): change
// the two together.
#include <cstdint>

#include "game/core/Keys.h"

namespace game::train {

inline constexpr std::int32_t kStartPower = 10;
inline constexpr int kRoadChoices = 5;
inline constexpr int kTargets = 2;
inline constexpr int kPausePoints = 9;

// What the run does when the video shows a pause point.
enum class Stop {
  RoadChoice,   // offer road choice `which`
  TargetCheck,  // compare the power with target `which`
  HalfWay,      // end the run here when a target was missed
  Final,        // win, or lose when a target was missed
};

struct PausePoint {
  float frame;  // the video frame index it stops on
  Stop stop;
  int which;    // the road choice or the target; 0 otherwise
};

// The pause points, the same for all courses; a run meets them in this order.
inline constexpr PausePoint VideoPausePoint[kPausePoints] = {
    {45, Stop::RoadChoice, 0},  {110, Stop::RoadChoice, 1}, {190, Stop::RoadChoice, 2},
    {250, Stop::TargetCheck, 0}, {300, Stop::HalfWay, 0},   {380, Stop::RoadChoice, 3},
    {440, Stop::RoadChoice, 4}, {500, Stop::TargetCheck, 1}, {550, Stop::Final, 0},
};

// Where the run goes on after a passed half-way decision.
inline constexpr int kSecondHalf = 5;

// The power needed at the first and the second target check; a power equal to it passes.
inline constexpr std::int32_t TrainTarget[kCourseCount][kTargets] = {{25, 68}, {30, 100}, {30, 74}};

// The road modifiers: for each course and road choice, element 0 lies on the left road and
// element 1 on the right one. See RoadModifier.h for what a modifier does.
inline constexpr const char* TrainScore[kCourseCount][kRoadChoices][2] = {
    {{"+0", "-8"}, {"*3", "+5"}, {"+8", "-3"}, {"+10", "*2"}, {"-8", "-15"}},
    {{"+0", "+8"}, {"*2", "+8"}, {"-5", "/2"}, {"*3", "+5"}, {"+8", "/2"}},
    {{"+5", "+0"}, {"+8", "*2"}, {"-10", "+5"}, {"*2", "+10"}, {"+5", "+999"}},
};

// Paid on every win of a course; the first win of an open course also opens `opens`.
struct CourseReward {
  std::int32_t coins;
  std::int32_t diamonds;
  int opens;  // the course number opened by the first win; 0 for none
};
inline constexpr CourseReward kCourseRewards[kCourseCount] = {{500, 25, 2}, {1000, 50, 3}, {1500, 75, 0}};

// Course states under "Train1".."Train3".
inline constexpr std::int32_t kLocked = 0;
inline constexpr std::int32_t kOpen = 1;
inline constexpr std::int32_t kWon = 2;

}  // namespace game::train
