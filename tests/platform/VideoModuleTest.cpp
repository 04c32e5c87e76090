// FFmpeg is loaded on demand: a run that shows no video, headless or in a window, maps no
// FFmpeg library; opening the first clip loads the video module and FFmpeg with it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "DemoWorld.h"
#include "engine/core/Log.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoLibrary.h"
#include "engine/platform/Frontend.h"
#include "media/VideoTestFiles.h"
#include "support/GameWorld.h"
#include "support/TempDir.h"

namespace {

// The FFmpeg libraries mapped into this process, as /proc/self/maps names them.
std::string ffmpegMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line, found;
  while (std::getline(maps, line))
    for (const char* lib : {"/libavformat", "/libavcodec", "/libavutil", "/libswscale"})
      if (line.find(lib) != std::string::npos && found.find(lib) == std::string::npos) found += line.substr(line.find(lib)) + " ";
  return found;
}

}  // namespace

TEST(VideoModule, NoFfmpegIsMappedUntilTheFirstClipOpens) {
  if (engine::VideoLibrary::loaded())
    GTEST_SKIP() << "another test of this process opened a video first; run this one by itself (ctest does)";
  ASSERT_EQ(ffmpegMapped(), "") << "FFmpeg mapped before anything ran: is it linked into the program?";

  // Headless: the start screen, the battle, the hub overlay.
  testing_support::GameWorld w;
  for (const char* scene : {"StartScene", "BattleScene", "HeroScene"}) {
    w.open(scene);
    w.h.waitGame(2);
  }
  EXPECT_EQ(ffmpegMapped(), "") << "after headless screens without video";

  // A window (SDL's offscreen driver) drawing the start screen, and a screenshot.
  testsupport::EnvVar driver("SDL_VIDEODRIVER", "offscreen");
  w.open("StartScene");
  engine::WindowOptions options;
  options.quitAfterFirstFrame = true;
  int rc = engine::runWindow(w.engine, options);
  std::string error;
  TempDir dir;
  EXPECT_TRUE(engine::renderScreenshot(w.engine, dir / "shot.png", error)) << error;
  if (rc != 2) {
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(ffmpegMapped(), "") << "after a window and a screenshot without video";
  }
  EXPECT_FALSE(engine::VideoLibrary::loaded());

  auto clip = engine::VideoClip::open(videotest::courseVideo(1), w.engine.log());
  ASSERT_NE(clip, nullptr) << w.engine.log().lines().back().text;
  EXPECT_TRUE(engine::VideoLibrary::loaded());
  std::string mapped = ffmpegMapped();
  EXPECT_NE(mapped.find("libavformat"), std::string::npos) << mapped;
  EXPECT_NE(mapped.find("libavcodec"), std::string::npos) << mapped;
}
