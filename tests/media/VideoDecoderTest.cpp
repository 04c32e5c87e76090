// VideoDecoder and the pictures of VideoPlayback, on the committed course videos.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoDecoder.h"
#include "engine/media/VideoPlayback.h"
#include "tests/media/VideoTestFiles.h"

using engine::Log;
using engine::VideoClip;
using engine::VideoDecoder;
using engine::VideoFrame;
using engine::VideoPlayback;
using namespace std::chrono_literals;

namespace {

// Generous: only a guard so that a broken decoder fails the test instead of hanging it.
constexpr auto kPatience = 30s;

// Silences the caller's log before opening, and returns null if the clip cannot be opened, so
// callers assert on the result first.
std::shared_ptr<VideoClip> openCourse(int course, Log& log) {
  log.setEcho(false);
  return VideoClip::open(videotest::courseVideo(course), log);
}

// Asks, waits, then asks again: the first result is dropped because the picture may not be decoded
// yet. Null means the wait failed. The tests copy the planes they still need before they ask for
// another frame.
const VideoFrame* waitAndTake(VideoDecoder& decoder, int index) {
  decoder.frameFor(index);  // tells the decoder where playback is
  if (!decoder.waitFor(index, kPatience)) return nullptr;
  return decoder.frameFor(index);
}

// Mean difference per byte: {10, 20} against {13, 19} gives (3 + 1) / 2 = 2. Empty or unequal
// sizes give 1e9, so that an upper limit on the result fails instead of reading past the end.
double meanAbsDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a.size() != b.size() || a.empty()) return 1e9;
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
  return sum / double(a.size());
}

TEST(VideoDecoder, GivesEveryFrameInOrderAtThePictureSize) {
  Log log;
  auto clip = openCourse(1, log);
  ASSERT_NE(clip, nullptr);
  VideoDecoder decoder(clip);
  std::uint64_t lastSerial = 0;
  // Starts empty, so frame 0 cannot count as unchanged.
  std::vector<std::uint8_t> previous;
  int unchanged = 0;
  for (int n = 0; n < clip->frameCount(); ++n) {
    const VideoFrame* f = waitAndTake(decoder, n);
    ASSERT_NE(f, nullptr) << "frame " << n << ": " << decoder.error();
    ASSERT_EQ(f->index, n);
    ASSERT_GT(f->serial, lastSerial);
    lastSerial = f->serial;
    ASSERT_EQ(f->width, 640);
    ASSERT_EQ(f->height, 360);
    // 230400 bytes of Y plus twice 57600 for U and V: 345600 in all.
    ASSERT_EQ(f->planes.size(), std::size_t(640 * 360 + 2 * 320 * 180)) << "Y, then U and V at half size";
    unchanged += f->planes == previous;
    previous = f->planes;
    // Checked at each frame, so that memory held by the decoder stays bounded throughout the clip
    // and not just at its end.
    ASSERT_LE(decoder.pictureBytes(), std::size_t(VideoDecoder::kMaxPictures) * f->pictureBytes());
  }
  EXPECT_EQ(unchanged, 0) << "the road scrolls: no two frames in a row are equal";
  EXPECT_EQ(decoder.picturesMade(), std::uint64_t(clip->frameCount())) << "each frame decoded once";
  EXPECT_FALSE(decoder.failed()) << decoder.error();
  EXPECT_FALSE(decoder.waitFor(clip->frameCount(), kPatience)) << "nothing past the last frame";
}

TEST(VideoDecoder, PicturesMatchFfmpegsOwnDecodingOfTheSameFrame) {
  if (!videotest::haveFfmpegCommand()) GTEST_SKIP() << "needs the ffmpeg command";
  Log log;
  auto clip = openCourse(1, log);
  ASSERT_NE(clip, nullptr);
  videotest::ScratchDir dir;
  VideoDecoder decoder(clip);
  // Road-choice and target frames, where an index off by one would show the wrong picture.
  for (int n : {0, 45, 250, 551}) {
    SCOPED_TRACE(n);
    auto raw = dir.path() / ("frame" + std::to_string(n) + ".yuv");
    // The comma inside eq() is escaped because ffmpeg would otherwise read it as the start of the
    // next filter. The output is planar yuv420p, the same layout as VideoFrame::planes, so the
    // bytes can be compared directly.
    std::string cmd = "ffmpeg -v error -y -i '" + clip->file().string() + "' -vf 'select=eq(n\\," + std::to_string(n) +
                      ")' -frames:v 1 -f rawvideo -pix_fmt yuv420p '" + raw.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string bytes = videotest::readBytes(raw);
    std::vector<std::uint8_t> expected(bytes.begin(), bytes.end());

    // Frame 0 has no predecessor and stands in for its own neighbour; the comparison with the
    // neighbour is skipped for it below.
    const VideoFrame* before = waitAndTake(decoder, n - 1 < 0 ? 0 : n - 1);
    ASSERT_NE(before, nullptr);
    // A copy, because the next request may replace the picture that before points to.
    std::vector<std::uint8_t> neighbour = before->planes;
    const VideoFrame* f = waitAndTake(decoder, n);
    ASSERT_NE(f, nullptr);
    double same = meanAbsDifference(f->planes, expected);
    EXPECT_LT(same, 2.0);
    if (n > 0) {
      // Being close to the expected picture proves little if the frame before is just as close, so
      // that one must be at least 1.0 further off.
      EXPECT_GT(meanAbsDifference(neighbour, expected), same + 1.0) << "frame " << n - 1 << " is too alike";
    }
  }
}

// A picture asked for at another size is the same picture, scaled: its planes sampled at
// the same places of the frame agree with the clip-size picture's.
TEST(VideoDecoder, PicturesComeAtTheSizeAskedFor) {
  Log log;
  auto clip = openCourse(1, log);
  ASSERT_NE(clip, nullptr);
  VideoDecoder own(clip);
  const VideoFrame* f = waitAndTake(own, 250);
  ASSERT_NE(f, nullptr);
  VideoFrame reference = *f;

  struct Case {
    int askW, askH, wantW, wantH;
  };
  const Case cases[] = {
      {800, 450, 800, 450},    // a 1280x720 window's video rectangle
      {512, 288, 512, 288},    // a smaller window: shrunk
      {4000, 3000, 1280, 720}, // at most twice the clip's size either way
      {0, 0, 640, 360},        // the clip's own size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.askW) + "x" + std::to_string(c.askH));
    // A new decoder for each size, so no picture made for the previous case can be left in it.
    VideoDecoder decoder(clip);
    decoder.setPictureSize(c.askW, c.askH);
    // Pictures queued before the call may still be at the clip's size: skip past them.
    const VideoFrame* g = waitAndTake(decoder, 250);
    ASSERT_NE(g, nullptr) << decoder.error();
    ASSERT_EQ(g->index, 250);
    ASSERT_EQ(g->width, c.wantW);
    ASSERT_EQ(g->height, c.wantH);
    ASSERT_TRUE(g->complete());
    // The total must be a whole number of pictures of the new size; one left over at another size
    // would normally leave a remainder.
    EXPECT_EQ(decoder.pictureBytes() % g->pictureBytes(), 0u) << "counted at the size pictures are made at";
    double diff = 0;
    int samples = 0;
    // Samples a 16-pixel grid that stays 8 pixels clear of the edges.
    for (int y = 8; y < reference.height - 8; y += 16)
      for (int x = 8; x < reference.width - 8; x += 16) {
        // Maps a place in the reference to the same place in the scaled picture: at 800 wide, x =
        // 8 becomes 8 * 800 / 640 = 10. The U plane has half the size both ways, hence the further
        // halving.
        int sx = x * g->width / reference.width, sy = y * g->height / reference.height;
        int cx = sx / 2;
        diff += std::abs(int(g->y()[sy * g->width + sx]) - int(reference.y()[y * reference.width + x]));
        diff += std::abs(int(g->u()[(sy / 2) * g->chromaWidth() + cx]) -
                         int(reference.u()[(y / 2) * reference.chromaWidth() + x / 2]));
        // One Y and one U value were added for this place; V is not compared.
        samples += 2;
      }
    EXPECT_LT(diff / samples, 12.0) << "the same picture, not another frame or a shifted one";
  }
}

TEST(VideoDecoder, RestartDecodesFromFrameZeroAgain) {
  Log log;
  auto clip = openCourse(2, log);
  ASSERT_NE(clip, nullptr);
  VideoDecoder decoder(clip);
  const VideoFrame* first = waitAndTake(decoder, 0);
  ASSERT_NE(first, nullptr);
  // Copied now, since first may not outlive the later requests and the restart.
  std::vector<std::uint8_t> frame0 = first->planes;
  std::uint64_t serial0 = first->serial;
  // Moves well past frame 0, so that getting it again needs a real return to the start.
  ASSERT_NE(waitAndTake(decoder, 120), nullptr);

  decoder.restart();
  // Asked without waiting: the new run may or may not have made its first picture yet, so null is
  // as good as frame 0.
  const VideoFrame* right = decoder.frameFor(0);
  EXPECT_TRUE(right == nullptr || right->index == 0) << "no picture of the old run after a restart";
  const VideoFrame* again = waitAndTake(decoder, 0);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->index, 0);
  EXPECT_NE(again->serial, serial0) << "a new picture, a new serial";
  EXPECT_EQ(again->planes, frame0);
}

TEST(VideoDecoder, JumpAheadSkipsToTheAskedFrame) {
  Log log;
  auto clip = openCourse(3, log);
  ASSERT_NE(clip, nullptr);
  VideoDecoder decoder(clip);
  // No earlier frame is requested, so the decoder must get through the first 440 by itself without
  // its queue filling up and blocking it.
  const VideoFrame* f = waitAndTake(decoder, 440);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->index, 440);
  EXPECT_LE(decoder.pictureBytes(), std::size_t(VideoDecoder::kMaxPictures) * f->pictureBytes());
}

TEST(VideoDecoder, DestroyingWithAFullQueueReturns) {
  Log log;
  auto clip = openCourse(1, log);
  ASSERT_NE(clip, nullptr);
  auto decoder = std::make_unique<VideoDecoder>(clip);
  decoder->waitFor(VideoDecoder::kQueueFrames - 1, kPatience);  // the worker now waits for room
  // Nobody takes a picture, so no room will appear; the destructor has to release the waiting
  // worker itself. A failure shows as a hang, and reaching the next line is the whole check.
  decoder.reset();
  SUCCEED();
}

TEST(VideoPlaybackPictures, CurrentFrameFollowsThePlayheadOnlyWhenEnabled) {
  Log log;
  auto clip = openCourse(1, log);
  ASSERT_NE(clip, nullptr);
  VideoPlayback player(log);
  player.setClip(clip);
  EXPECT_EQ(player.currentFrame(), nullptr) << "no decoding before a renderer asks";

  player.enablePictures(true);
  player.play();
  // 50 steps of 0.02 s are 1 s, which is frame 30 at 30 frames a second.
  for (int i = 0; i < 50; ++i) player.advance(0.02);
  ASSERT_EQ(player.frameIndex(), 30);
  player.pause();
  const VideoFrame* f = nullptr;
  // Decoding runs beside the playhead, so currentFrame() may give null or an earlier picture until
  // it catches up. The player is paused, which keeps the target at 30 meanwhile.
  for (auto deadline = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < deadline;) {
    f = player.currentFrame();
    if (f && f->index == 30) break;
    ASSERT_TRUE(!f || f->index < 30) << "a picture from the future";
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->index, 30);
  std::uint64_t serial = f->serial;
  EXPECT_EQ(player.currentFrame()->serial, serial) << "same picture, same serial";

  player.setClip(clip);  // again: back to frame 0, old pictures gone
  f = player.currentFrame();
  EXPECT_TRUE(!f || f->index == 0);

  player.enablePictures(false);
  EXPECT_EQ(player.currentFrame(), nullptr);
  EXPECT_FALSE(player.failed());
}

TEST(VideoPlaybackPictures, DamagedFileFailsOnceAndThePlayheadGoesOn) {
  Log log;
  log.setEcho(false);
  const std::string real = videotest::readBytes(videotest::courseVideo(1));
  videotest::ScratchDir dir;
  auto cut = dir.write("cut.mp4", real.substr(0, real.size() / 2));  // index intact, pictures half gone
  auto clip = VideoClip::open(cut, log);
  ASSERT_NE(clip, nullptr) << "the first picture is still there";
  EXPECT_EQ(clip->frameCount(), 600);
  // Opening counts the packets the file still holds, and says that it ends early.
  EXPECT_GT(clip->readableFrames(), 200);
  // Half the bytes hold roughly half of the 600 frames; the range is wide because packets differ
  // in size.
  EXPECT_LT(clip->readableFrames(), 400);
  EXPECT_EQ(log.countStartingWith("VideoClip: \"" + cut.string() + "\" ends after"), 1u);
  // Drops the line from opening, so the counts below cover playback alone.
  log.clear();

  VideoPlayback player(log);
  player.enablePictures(true);
  player.setClip(clip);
  player.play();
  // 19 s is frame 570, well beyond the pictures left in the file.
  player.advance(19.0);
  // The failure turns up while pictures are being fetched, so the loop keeps asking for them until
  // it is reported or patience runs out.
  for (auto deadline = std::chrono::steady_clock::now() + kPatience;
       !player.failed() && std::chrono::steady_clock::now() < deadline;) {
    player.currentFrame();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(player.failed());
  ASSERT_EQ(log.countStartingWith("VideoDecoder: \"" + cut.string() + "\""), 1u);
  // Asking again after the failure must not log it a second time.
  player.currentFrame();
  player.advance(0.5);
  EXPECT_EQ(log.lines().size(), 1u) << "one line per failure";
  // 19.0 + 0.5 s at 30 frames a second is 585, although no picture exists there.
  EXPECT_EQ(player.frameIndex(), 585) << "the playhead goes on in game time";
  EXPECT_TRUE(player.canShow(10));
  EXPECT_FALSE(player.canShow(585)) << "past the file's end and the failure";
}

}  // namespace
