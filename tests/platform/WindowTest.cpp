// The window loop, on SDL's offscreen video driver (no display needed), and the message
// given where no window can be opened.
#include <gtest/gtest.h>

#include <fstream>

#include "DemoWorld.h"
#include "engine/platform/Frontend.h"
#include "engine/platform/WindowPlacement.h"

using testsupport::EnvVar;

TEST(Window, WithoutADisplayItSaysWhatToUseInsteadAndReturns2) {
  // All three have to be out of the way: SDL takes a driver named in SDL_VIDEODRIVER, and could
  // otherwise reach a display through X11 or Wayland.
  EnvVar driver("SDL_VIDEODRIVER", nullptr), x("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
  testsupport::DemoWorld w;
  std::uint64_t frames = w.engine.frameCount();
  // Both calls run inside the capture, so the checks on the text cover what either of them prints.
  testing::internal::CaptureStderr();
  int rc = engine::runWindow(w.engine, engine::WindowOptions{});
  bool display = engine::checkDisplay();
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(rc, 2);
  EXPECT_FALSE(display);
  EXPECT_NE(said.find("--headless --script FILE"), std::string::npos) << said;
  EXPECT_NE(said.find("--screenshot FILE.png"), std::string::npos) << said;
  EXPECT_NE(said.find("DISPLAY"), std::string::npos) << said;
  // Strict on purpose: any mention of these three letters fails, even within a variable's name.
  EXPECT_EQ(said.find("SDL"), std::string::npos) << "no bare SDL error: " << said;
  EXPECT_EQ(w.engine.frameCount(), frames) << "the game did not run";
}

TEST(Window, RunsTheGameAndPresentsAFrameOnTheOffscreenDriver) {
  EnvVar driver("SDL_VIDEODRIVER", "offscreen");
  testsupport::DemoWorld w;
  engine::WindowOptions options;
  options.quitAfterFirstFrame = true;
  options.icon = w.temp.path / "pic.png";
  std::uint64_t frames = w.engine.frameCount();
  int rc = engine::runWindow(w.engine, options);
  // A return of 2 means no window could be opened, which here says something about the machine's
  // SDL and not about the loop, so the test is skipped.
  if (rc == 2) GTEST_SKIP() << "SDL's offscreen video driver is not available here";
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(w.engine.frameCount(), frames + 1) << "one frame of the game, then the first present";
  EXPECT_EQ(w.engine.log().countStartingWith("window: no icon from"), 0u);
  // The icon comes after the first present; a broken one is logged and survived.
  options.icon = w.temp.path / "missing-icon.png";
  options.quitAfterFirstFrame = false;
  // The callback keeps the loop going while it returns true, so this run ends once a frame has
  // been presented. The quit option is off so that the callback alone decides the end.
  options.driver = [](const engine::WindowStats& s) { return s.presents == 0; };
  // Cleared so that the single icon warning expected below can come only from the second run.
  w.engine.log().clear();
  EXPECT_EQ(engine::runWindow(w.engine, options), 0);
  EXPECT_EQ(w.engine.log().countStartingWith("window: no icon from"), 1u);
}

TEST(Window, KeepsItsPlaceInTheStateFileAndLeavesAFileThatSaysSoAlready) {
  EnvVar driver("SDL_VIDEODRIVER", "offscreen");
  testsupport::DemoWorld w;
  engine::WindowOptions options;
  options.quitAfterFirstFrame = true;
  options.stateFile = w.temp.path / "window.json";
  int rc = engine::runWindow(w.engine, options);
  if (rc == 2) GTEST_SKIP() << "SDL's offscreen video driver is not available here";
  ASSERT_EQ(rc, 0);
  // The first run had no file to start from, so a place that reads back here was written by that
  // run.
  auto kept = engine::readWindowState(options.stateFile, w.engine.log());
  ASSERT_TRUE(kept);
  // The same place written differently: a run that ends where it began leaves the file be.
  {
    // The inner block closes the stream, and so flushes it, before the next run opens the file.
    std::ofstream out(options.stateFile);
    out << "{ \"x\": " << kept->windowed.x << ", \"y\": " << kept->windowed.y << ", \"width\": " << kept->windowed.width
        << ", \"height\": " << kept->windowed.height << ", \"fullscreen\": false }\n";
  }
  // Reads the file byte for byte, spaces and line ends included, because the spacing is what tells
  // a rewritten file from an untouched one when the values are equal.
  auto text = [&] {
    std::ifstream in(options.stateFile);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::string before = text();
  // This run starts from the kept place and quits after one frame, so it has nothing new to store.
  ASSERT_EQ(engine::runWindow(w.engine, options), 0);
  EXPECT_EQ(text(), before);
}
