// What the three training course videos show: the road modifiers at each fork, the two
// targets at the gates, and each course's colours. The game keeps its own copy of the
// modifiers and targets (the course rules); this one only decides what is painted, so the
// two must be changed together.
#pragma once

#include <array>

namespace videogen {

struct Rgb {
  double r, g, b;
};

struct Palette {
  Rgb skyTop, skyHorizon, hills, grass, grassDark, road, roadDark, trees;
};

struct CourseArt {
  // One pair per road choice: element 0 is painted over the left road, 1 over the right.
  std::array<std::array<const char*, 2>, 5> roads;
  std::array<int, 2> targets;
  Palette palette;
};

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 360;
inline constexpr int kFps = 30;
inline constexpr int kFrames = 600;

// The frames the game stops on: a fork is right ahead at each road choice, a gate at each
// target check, the finish line at the final decision.
inline constexpr std::array<int, 5> kChoiceFrames{45, 110, 190, 380, 440};
inline constexpr std::array<int, 2> kCheckFrames{250, 500};
inline constexpr int kFinishFrame = 550;

inline constexpr std::array<CourseArt, 3> kCourses{{
    {{{{"+0", "-8"}, {"*3", "+5"}, {"+8", "-3"}, {"+10", "*2"}, {"-8", "-15"}}},
     {25, 68},
     {{0.36, 0.62, 0.95}, {0.80, 0.90, 1.00}, {0.45, 0.62, 0.55}, {0.38, 0.68, 0.30},
      {0.33, 0.61, 0.26}, {0.42, 0.42, 0.45}, {0.38, 0.38, 0.41}, {0.16, 0.46, 0.20}}},
    {{{{"+0", "+8"}, {"*2", "+8"}, {"-5", "/2"}, {"*3", "+5"}, {"+8", "/2"}}},
     {30, 100},
     {{0.95, 0.62, 0.36}, {1.00, 0.88, 0.70}, {0.62, 0.50, 0.45}, {0.62, 0.66, 0.30},
      {0.56, 0.60, 0.26}, {0.46, 0.42, 0.40}, {0.42, 0.38, 0.36}, {0.40, 0.45, 0.15}}},
    {{{{"+5", "+0"}, {"+8", "*2"}, {"-10", "+5"}, {"*2", "+10"}, {"+5", "+999"}}},
     {30, 74},
     {{0.16, 0.14, 0.38}, {0.82, 0.48, 0.52}, {0.30, 0.26, 0.42}, {0.24, 0.46, 0.34},
      {0.21, 0.41, 0.30}, {0.34, 0.33, 0.40}, {0.30, 0.29, 0.36}, {0.10, 0.30, 0.22}}},
}};

}  // namespace videogen
