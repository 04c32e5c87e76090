// VideoPlayback: the playhead in game time, watched frames, pause/play, clips and the end.
// These clips are described, not opened: the logic needs no file and decodes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayback.h"
#include "tests/media/VideoTestFiles.h"

using engine::Log;
using engine::VideoClip;
using engine::VideoPlayback;

namespace {

constexpr double kTick = 0.02;  // the game's fixed tick
// The training course's pause points.
const std::vector<int> kPausePoints{45, 110, 190, 250, 300, 380, 440, 500, 550};

std::shared_ptr<VideoClip> describedClip(int frames = 600, int rateNum = 30, int rateDen = 1) {
  VideoClip::Info info;
  info.file = "described.mp4";
  info.frameRateNum = rateNum;
  info.frameRateDen = rateDen;
  info.frameCount = frames;
  info.width = 640;
  info.height = 360;
  return std::make_shared<VideoClip>(info);
}

struct PlaybackTest : ::testing::Test {
  PlaybackTest() { log.setEcho(false); }
  Log log;
  VideoPlayback player{log};
};

TEST_F(PlaybackTest, NoClipShowsNoFrameAndIgnoresCommands) {
  EXPECT_EQ(player.frameIndex(), -1);
  player.play();
  player.advance(1.0);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FALSE(player.finished());
  EXPECT_FALSE(player.failed());
  EXPECT_EQ(player.frameIndex(), -1);
  EXPECT_EQ(player.currentFrame(), nullptr);
}

TEST_F(PlaybackTest, FrameIndexFollowsGameTimeAtTheClipsRate) {
  struct Case {
    int rateNum, rateDen;
    int stepsPerSecond;  // advance(1 / stepsPerSecond) each call
  };
  const Case cases[] = {{30, 1, 50}, {25, 1, 50}, {24000, 1001, 50}, {60, 1, 50}, {30, 1, 30}, {30, 1, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rateNum << "/" << c.rateDen << " fps, " << c.stepsPerSecond << " steps/s");
    player.setClip(describedClip(100000, c.rateNum, c.rateDen));
    player.play();
    for (std::int64_t k = 1; k <= 20 * c.stepsPerSecond; ++k) {
      player.advance(1.0 / c.stepsPerSecond);
      // Frame n shows from n / rate seconds on: exactly floor(k * rate / stepsPerSecond).
      std::int64_t expected = k * c.rateNum / (std::int64_t(c.stepsPerSecond) * c.rateDen);
      ASSERT_EQ(player.frameIndex(), expected) << "after " << k << " steps";
    }
  }
}

TEST_F(PlaybackTest, SetClipShowsFrameZeroPausedAndSettingItAgainRestarts) {
  auto clip = describedClip();
  player.setClip(clip);
  EXPECT_EQ(player.frameIndex(), 0);
  EXPECT_FALSE(player.isPlaying());
  player.advance(1.0);
  EXPECT_EQ(player.frameIndex(), 0) << "a paused clip must not move";

  player.play();
  for (int i = 0; i < 50; ++i) player.advance(kTick);
  EXPECT_EQ(player.frameIndex(), 30);
  player.pause();
  for (int i = 0; i < 50; ++i) player.advance(kTick);
  EXPECT_EQ(player.frameIndex(), 30);
  player.play();
  for (int i = 0; i < 25; ++i) player.advance(kTick);
  EXPECT_EQ(player.frameIndex(), 45);

  player.setClip(nullptr);
  EXPECT_EQ(player.frameIndex(), -1);
  EXPECT_FALSE(player.isPlaying());
  player.setClip(clip);
  EXPECT_EQ(player.frameIndex(), 0);
  player.play();
  player.advance(0.5);
  player.setClip(clip);  // the same clip again, without clearing
  EXPECT_EQ(player.frameIndex(), 0);
  EXPECT_FALSE(player.isPlaying());
}

// Runs a clip to its end with the course's pause points watched; the watcher reads the frame
// once per tick, before or after the player, as a fixed-tick component would.
struct WatchRun {
  std::vector<int> seen;       // frame index the watcher read, one per tick
  std::vector<int> afterStep;  // frame index after each advance
};

WatchRun runWatched(VideoPlayback& player, double step, bool watcherFirst) {
  WatchRun run;
  player.setClip(describedClip());
  player.setWatchFrames(kPausePoints);
  player.play();
  for (int tick = 0; tick < 2000000 && player.isPlaying(); ++tick) {
    if (watcherFirst) run.seen.push_back(player.frameIndex());
    player.advance(step);
    run.afterStep.push_back(player.frameIndex());
    if (!watcherFirst) run.seen.push_back(player.frameIndex());
  }
  return run;
}

TEST_F(PlaybackTest, WatchedFrameIsNeverSkippedAndHeldForOneFurtherAdvance) {
  // Steps from a fast display to a five-second hitch; 0.04 is a tick at double speed for a
  // caller that scales the step instead of ticking twice as often.
  const double steps[] = {0.001, 1.0 / 60, kTick, 0.04, 0.1, 0.25, 1.0, 5.0};
  for (double step : steps)
    for (bool watcherFirst : {true, false}) {
      SCOPED_TRACE(testing::Message() << "step " << step << (watcherFirst ? ", watcher first" : ", player first"));
      WatchRun run = runWatched(player, step, watcherFirst);
      ASSERT_TRUE(player.finished());
      for (int w : kPausePoints) {
        EXPECT_NE(std::find(run.seen.begin(), run.seen.end(), w), run.seen.end()) << "frame " << w << " unseen";
        auto first = std::find(run.afterStep.begin(), run.afterStep.end(), w);
        ASSERT_NE(first, run.afterStep.end()) << "the playhead never stopped on " << w;
        ASSERT_NE(first + 1, run.afterStep.end());
        EXPECT_EQ(first[1], w) << "frame " << w << " was not held for a further advance";
      }
      // The playhead never goes back.
      EXPECT_TRUE(std::is_sorted(run.afterStep.begin(), run.afterStep.end()));
    }
}

TEST_F(PlaybackTest, BigStepStopsOnTheFirstWatchedFrameAndMovesOnAfterTheHold) {
  player.setClip(describedClip());
  player.setWatchFrames({110, 45});  // any order
  player.play();
  player.advance(5.0);
  EXPECT_EQ(player.frameIndex(), 45);
  player.advance(5.0);
  EXPECT_EQ(player.frameIndex(), 45) << "held";
  player.advance(5.0);
  EXPECT_EQ(player.frameIndex(), 110);
  player.advance(5.0);
  player.advance(0.1);
  EXPECT_EQ(player.frameIndex(), 113) << "moves on from the start of the watched frame";
}

TEST_F(PlaybackTest, PausingOnAHeldFrameKeepsItAndPlayOwesTheHold) {
  player.setClip(describedClip());
  player.setWatchFrames({45});
  player.play();
  while (player.frameIndex() != 45) player.advance(0.1);
  player.pause();  // as the course does on reaching a fork
  for (int i = 0; i < 100; ++i) player.advance(0.1);
  EXPECT_EQ(player.frameIndex(), 45);
  player.play();
  player.advance(0.1);
  EXPECT_EQ(player.frameIndex(), 45) << "the first advance after play is the held one";
  player.advance(0.1);
  EXPECT_EQ(player.frameIndex(), 48);
}

TEST_F(PlaybackTest, WatchedFrameReachedExactlyIsHeldToo) {
  player.setClip(describedClip());
  player.setWatchFrames({3});
  player.play();
  player.advance(0.1);  // exactly 3 frames
  EXPECT_EQ(player.frameIndex(), 3);
  player.advance(0.1);
  EXPECT_EQ(player.frameIndex(), 3);
  player.advance(0.1);
  EXPECT_EQ(player.frameIndex(), 6);
}

TEST_F(PlaybackTest, StopsOnTheLastFrameWhenItsTimeIsOver) {
  player.setClip(describedClip(60));
  player.play();
  for (int i = 0; i < 99; ++i) player.advance(kTick);  // 1.98 s: frame 59 still showing
  EXPECT_EQ(player.frameIndex(), 59);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_FALSE(player.finished());
  player.advance(kTick);
  EXPECT_EQ(player.frameIndex(), 59);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(player.finished());
  player.advance(10.0);
  EXPECT_EQ(player.frameIndex(), 59);

  player.play();  // a finished clip starts over
  EXPECT_FALSE(player.finished());
  EXPECT_EQ(player.frameIndex(), 0);
  player.advance(1000.0);
  EXPECT_TRUE(player.finished());
  EXPECT_EQ(player.frameIndex(), 59);
}

TEST_F(PlaybackTest, WatchedLastFrameIsHeldBeforeTheEnd) {
  player.setClip(describedClip(60));
  player.setWatchFrames({59, 1000});
  player.play();
  player.advance(100.0);
  EXPECT_EQ(player.frameIndex(), 59);
  EXPECT_FALSE(player.finished());
  player.advance(100.0);
  EXPECT_FALSE(player.finished());
  player.advance(100.0);
  EXPECT_TRUE(player.finished());
}

TEST_F(PlaybackTest, NonPositiveStepsDoNothing) {
  player.setClip(describedClip());
  player.play();
  player.advance(0.5);
  for (double step : {0.0, -1.0, -1e9}) player.advance(step);
  EXPECT_EQ(player.frameIndex(), 15);
}

TEST_F(PlaybackTest, MissingFileFailsWithOneLineAndNoClip) {
  videotest::ScratchDir dir;
  player.setClip(describedClip());
  EXPECT_FALSE(player.setClipFile(dir.path() / "TrainVideo9.mp4"));
  EXPECT_TRUE(player.failed());
  EXPECT_EQ(player.frameIndex(), -1);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(player.setClipFile(videotest::courseVideo(1)));
  EXPECT_FALSE(player.failed());
  EXPECT_EQ(player.frameIndex(), 0);
}

}  // namespace
