// VideoClip: the facts of the committed course videos, and refusal of bad files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "engine/core/Log.h"
#include "engine/media/VideoClip.h"
#include "tests/media/VideoTestFiles.h"

using engine::Log;
using engine::VideoClip;
using videotest::ScratchDir;

namespace {

// Opens good and bad files with VideoClip::open and checks both the clip and what was logged. A
// committed video must give a clip and leave the log empty; a refused file must give null and one
// error line. The tests take a fresh, silent log from here for each file they open, so the counts
// start at zero and no earlier line can satisfy a check.
Log quietLog() {
  Log log;
  log.setEcho(false);
  return log;
}

// Adds 1 for a line at Error level and 0 for another, so lines at other levels do not disturb the
// count.
std::size_t errorLines(const Log& log) {
  std::size_t n = 0;
  for (const auto& line : log.lines()) n += line.level == engine::LogLevel::Error;
  return n;
}

TEST(VideoClip, CommittedCourseVideosHaveTheirFramesRateAndSize) {
  for (int course = 1; course <= 3; ++course) {
    SCOPED_TRACE(course);
    Log log = quietLog();
    auto clip = VideoClip::open(videotest::courseVideo(course), log);
    // The failure text is the last log line; the empty() test comes first because back() on an
    // empty list is undefined.
    ASSERT_NE(clip, nullptr) << (log.lines().empty() ? "" : log.lines().back().text);
    // The course's last pause point is frame 550; the generator makes 600 frames.
    EXPECT_EQ(clip->frameCount(), 600);
    EXPECT_EQ(clip->frameRateNum(), 30);
    EXPECT_EQ(clip->frameRateDen(), 1);
    EXPECT_EQ(clip->width(), 640);
    EXPECT_EQ(clip->height(), 360);
    EXPECT_DOUBLE_EQ(clip->seconds(), 20.0);
    EXPECT_TRUE(log.lines().empty());
  }
}

TEST(VideoClip, CountsPacketsWhenTheContainerStatesNoFrameCount) {
  if (!videotest::haveFfmpegCommand()) GTEST_SKIP() << "needs the ffmpeg command to remux";
  ScratchDir dir;
  auto mkv = dir.path() / "course.mkv";
  // -c copy moves the packets over without encoding them again, so the Matroska file must still
  // hold the 600 pictures of the original.
  std::string cmd = "ffmpeg -v error -y -i '" + videotest::courseVideo(2).string() + "' -c copy '" + mkv.string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  Log log = quietLog();
  auto clip = VideoClip::open(mkv, log);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frameCount(), 600);
  EXPECT_DOUBLE_EQ(clip->frameRate(), 30.0);
}

TEST(VideoClip, MissingFileGivesNullAndOneLineNamingIt) {
  ScratchDir dir;
  auto file = dir.path() / "NoSuchVideo.mp4";
  Log log = quietLog();
  EXPECT_EQ(VideoClip::open(file, log), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_NE(log.lines()[0].text.find(file.string()), std::string::npos) << log.lines()[0].text;
  EXPECT_NE(log.lines()[0].text.find("missing"), std::string::npos) << log.lines()[0].text;
}

TEST(VideoClip, UndecodableFilesGiveNullAndOneLineNamingThem) {
  // A fixed seed gives the same noise in each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string noise(64 * 1024, '\0');
  for (char& c : noise) c = char(rng());
  const std::string real = videotest::readBytes(videotest::courseVideo(1));
  // If the tag were absent, npos + 4 would wrap round to 3, which the next check rejects. The
  // check after that makes sure the index lies ahead of the pictures and the pictures fill more
  // than half the file, so the cuts below hit the intended part.
  const std::size_t pictures = real.find("mdat") + 4;  // the committed files keep their index first
  ASSERT_GT(pictures, 8u);
  ASSERT_LT(pictures, real.size() / 2);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty.mp4", ""},
      {"noise.mp4", noise},
      {"text.mp4", "this is not a video\n"},
      {"header-only.mp4", real.substr(0, pictures / 2)},
      // The container is intact but every picture's data is zeroed.
      {"blank-pictures.mp4", real.substr(0, pictures) + std::string(real.size() - pictures, '\0')},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto file = dir.write(c.name, c.bytes);
    Log log = quietLog();
    EXPECT_EQ(VideoClip::open(file, log), nullptr);
    ASSERT_EQ(errorLines(log), 1u);
    EXPECT_NE(log.lines().back().text.find(file.string()), std::string::npos) << log.lines().back().text;
    EXPECT_NE(log.lines().back().text.find("replace it"), std::string::npos) << log.lines().back().text;
  }
}

// The path exists here, so a test for existence alone would not refuse it.
TEST(VideoClip, FolderInsteadOfFileIsRefused) {
  ScratchDir dir;
  Log log = quietLog();
  EXPECT_EQ(VideoClip::open(dir.path(), log), nullptr);
  EXPECT_EQ(errorLines(log), 1u);
}

}  // namespace
