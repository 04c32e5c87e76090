// The size the window opens at, for screens with and without room for the canvas.
#include <gtest/gtest.h>

#include "engine/platform/InitialWindowSize.h"

using engine::initialWindowSize;
using engine::WindowSize;

TEST(InitialWindowSize, CanvasSizeWhenThereIsRoomElseTheLargestExactFit) {
  struct Case {
    WindowSize usable, expected;
  };
  const Case cases[] = {
      {{1920, 1050}, {1280, 720}},  // room to spare: never enlarged
      {{1280, 720}, {1280, 720}},   // exactly the canvas
      {{1280, 690}, {1216, 684}},   // a 1280x720 screen less a panel: 76 steps of 16x9
      {{1366, 728}, {1280, 720}},
      {{1024, 768}, {1024, 576}},   // narrow: the width decides
      {{800, 1200}, {800, 450}},
      {{20, 10}, {16, 9}},
      {{10, 5}, {16, 9}},           // less than one step: one step
      {{0, 0}, {1280, 720}},        // unknown area
      {{-1, 700}, {1280, 720}},
  };
  for (const auto& c : cases) {
    WindowSize got = initialWindowSize({1280, 720}, c.usable);
    EXPECT_EQ(got, c.expected) << c.usable.width << "x" << c.usable.height << " gave " << got.width << "x"
                               << got.height;
    // Every fit keeps the canvas's shape exactly.
    EXPECT_EQ(got.width * 9, got.height * 16);
  }
}
