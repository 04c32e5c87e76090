// Where the window goes: inside the usable area of a screen present, frame included, and
// the file that keeps its place between two runs.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/WindowPlacement.h"
#include "support/TempDir.h"

namespace {

using engine::FrameBorders;
using engine::WindowRect;

constexpr engine::WindowSize kCanvas{1280, 720}, kMinimum{320, 180};
// The first number is the title bar's height: under the panel the highest place for the window's
// content is 30 + 18 = 48, the y several cases expect.
constexpr FrameBorders kTitleBar{18, 1, 1, 1};
const WindowRect kPanelled{0, 30, 1280, 690};  // a 1280x720 screen with a 30-pixel panel on top
const WindowRect kBare{0, 0, 1280, 720};
const WindowRect kRight{1280, 0, 1920, 1080};  // a second screen to the right

// The rectangle is the window's content without its frame, so each side is widened by its border
// before comparing. Touching the edge counts as inside: content at x 479, 800 wide, with a border
// of 1 ends exactly at 1280.
bool frameInside(const WindowRect& r, FrameBorders f, const WindowRect& area) {
  return r.x - f.left >= area.x && r.y - f.top >= area.y && r.x + r.width + f.right <= area.x + area.width &&
         r.y + r.height + f.bottom <= area.y + area.height;
}

TEST(WindowPlacement, TheWholeWindowFitsAScreenPresentFrameIncluded) {
  struct Case {
    const char* what;
    // Empty stands for a first start, with no place kept from an earlier run.
    std::optional<WindowRect> saved;
    std::vector<WindowRect> screens;
    FrameBorders frame;
    WindowRect expected;
  } cases[] = {
      {"first start under a panel, with a title bar", std::nullopt, {kPanelled}, kTitleBar, {48, 50, 1184, 666}},
      {"first start, no frame, no panel", std::nullopt, {kBare}, {}, {0, 0, 1280, 720}},
      {"a saved place on the second screen stays", WindowRect{1500, 100, 1280, 720}, {kBare, kRight}, kTitleBar,
       {1500, 100, 1280, 720}},
      {"a screen gone: onto the first, size kept", WindowRect{3000, 100, 800, 450}, {kBare}, kTitleBar,
       {479, 100, 800, 450}},
      {"too large for its screen: shrunk to fit", WindowRect{0, 40, 1920, 1080}, {kPanelled}, kTitleBar,
       {1, 48, 1184, 666}},
      {"half off the left edge: moved in", WindowRect{-500, 200, 800, 450}, {kBare}, kTitleBar, {1, 200, 800, 450}},
      {"under the panel: moved down", WindowRect{100, 0, 800, 450}, {kPanelled}, kTitleBar, {100, 48, 800, 450}},
      {"smaller than the least size: the default place", WindowRect{10, 10, 100, 60}, {kBare}, {}, {0, 0, 1280, 720}},
      {"no screen known: the canvas", std::nullopt, {}, kTitleBar, {0, 0, 1280, 720}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case in numbers: the panelled area less the frame leaves 1278x671. The expected
    // 1184x666 is the largest whole multiple of 16x9 in it (74 times), centred at x 1 + 47 = 48
    // and y 48 + 2 = 50.
    WindowRect got = engine::placeWindow(c.saved, c.screens, c.frame, kCanvas, kMinimum);
    EXPECT_EQ(got, c.expected) << got.x << "," << got.y << " " << got.width << "x" << got.height;
    // With no screen there is no area to lie in, so that case is checked by its expected rectangle
    // alone.
    if (!c.screens.empty()) {
      bool inOne = false;
      // One screen has to hold the whole frame; a window straddling two would not pass.
      for (const auto& s : c.screens) inOne |= frameInside(got, c.frame, s);
      EXPECT_TRUE(inOne);
    }
  }
}

TEST(WindowPlacement, TheKeptPlaceReadsBackAndABrokenFileIsOnlyAWarning) {
  TempDir dir;
  engine::Log log;
  log.setEcho(false);
  const auto file = dir / "window.json";
  EXPECT_FALSE(engine::readWindowState(file, log));  // none yet: no warning
  EXPECT_EQ(log.lines().size(), 0u);

  // The negative x must come back as it was written: reading does not move the window onto a
  // screen, that is left to placeWindow.
  engine::writeWindowState(file, {{-40, 25, 900, 506}, true}, log);
  auto back = engine::readWindowState(file, log);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->windowed, (WindowRect{-40, 25, 900, 506}));
  EXPECT_TRUE(back->fullscreen);

  // From the top: no content, no JSON, no object, a missing key, a string for a number, a zero
  // width, a fraction, and a width beyond a 32-bit int.
  const char* broken[] = {
      "", "not json", "[1,2]", R"({"x":1,"y":2,"width":800,"height":450})",
      R"({"x":"1","y":2,"width":800,"height":450,"fullscreen":false})",
      R"({"x":1,"y":2,"width":0,"height":450,"fullscreen":false})",
      R"({"x":1,"y":2,"width":800.5,"height":450,"fullscreen":false})",
      R"({"x":1,"y":2,"width":99999999999,"height":450,"fullscreen":false})",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    // The temporary stream closes at the end of this statement, so the text is on file before it
    // is read back.
    std::ofstream(file, std::ios::trunc) << text;
    log.clear();
    EXPECT_FALSE(engine::readWindowState(file, log));
    EXPECT_EQ(log.countStartingWith("window: cannot use " + file.string()), 1u);
  }
}

}  // namespace
