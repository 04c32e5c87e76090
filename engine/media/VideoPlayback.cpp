/*
 * Moves a playhead over a clip in game time and hands out the picture that belongs to it. The
 * playhead is a fractional frame position; advance moves it, frameIndex rounds it down, and
 * currentFrame passes that index to the decoder. A decoder exists only while a clip is set and
 * pictures are enabled, and the playhead never waits for it. Both advance and currentFrame first
 * check it for a failure, which is logged once per clip set.
 */
#include "engine/media/VideoPlayback.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoDecoder.h"

namespace engine {
namespace {

// Sums of 0.02 s ticks at 30 frames per second drift from the exact boundary by far less
// than this; a real position never comes this close to one without meaning to reach it.
constexpr double kBoundarySlack = 1e-6;

}  // namespace

VideoPlayback::VideoPlayback(Log& log) : log_(log) {}
VideoPlayback::~VideoPlayback() = default;

void VideoPlayback::setClip(std::shared_ptr<VideoClip> clip) {
  // Compared before the move below overwrites clip_; the same clip then keeps its decoder and only
  // rewinds it.
  const bool same = clip && clip == clip_;
  clip_ = std::move(clip);
  position_ = 0;
  playing_ = holding_ = finished_ = failed_ = false;
  failedAt_ = -1;
  if (!clip_ || !pictures_) {
    dropDecoder();
  } else if (same && decoder_) {
    decoder_->restart();
  } else {
    startDecoder();
  }
}

bool VideoPlayback::setClipFile(const std::filesystem::path& file) {
  auto clip = VideoClip::open(file, log_);
  setClip(clip);
  // Must follow setClip, which clears the flag.
  failed_ = !clip;
  return bool(clip);
}

void VideoPlayback::play() {
  if (!clip_) return;
  if (finished_) {
    position_ = 0;
    finished_ = holding_ = false;
    if (decoder_) decoder_->restart();
  }
  playing_ = true;
}

void VideoPlayback::pause() { playing_ = false; }

int VideoPlayback::lastFrame() const { return std::max(0, clip_->frameCount() - 1); }

int VideoPlayback::frameIndex() const {
  if (!clip_) return -1;
  // The slack turns a summed 2.9999999 into frame 3, and the min keeps a huge position within int
  // range before the conversion, which would otherwise be undefined.
  return std::clamp(int(std::floor(std::min(position_ + kBoundarySlack, double(INT_MAX)))), 0, lastFrame());
}

void VideoPlayback::advance(double gameSeconds) {
  // Written as a negated comparison so that NaN is refused too.
  if (!clip_ || !playing_ || !(gameSeconds > 0)) return;
  checkDecoder();
  if (holding_) {
    // The hold uses up this whole step; its time is not made up later.
    holding_ = false;
    return;
  }
  const int from = frameIndex();
  const int last = lastFrame();
  const double target = position_ + gameSeconds * clip_->frameRate();
  const double reached = std::floor(target + kBoundarySlack);  // may lie far past the end

  // Picks the earliest watched frame in the step and drops the rest of the time. At 30 frames per
  // second, 0.2 s from frame 10 aims at 16; with 12 and 14 watched it stops on 12. The next
  // advance is the hold, and the one after aims at 18 and stops on 14.
  int stop = INT_MAX;
  for (int w : watch_)
    if (w > from && w <= last && w <= reached) stop = std::min(stop, w);
  if (stop != INT_MAX) {
    position_ = stop;
    holding_ = true;
    return;
  }
  // Tested after the watched frames, so a watched last frame is held before the clip finishes.
  // With 100 frames, 99.5 still plays and 100 ends it on frame 99.
  if (target + kBoundarySlack >= clip_->frameCount()) {
    position_ = last;
    playing_ = false;
    finished_ = true;
    return;
  }
  position_ = target;
}

void VideoPlayback::setWatchFrames(std::vector<int> frames) { watch_ = std::move(frames); }

void VideoPlayback::enablePictures(bool on) {
  pictures_ = on;
  if (!on) dropDecoder();
  else if (clip_ && !decoder_) startDecoder();
}

void VideoPlayback::setPictureSize(int width, int height) {
  if (width == pictureWidth_ && height == pictureHeight_) return;
  pictureWidth_ = width;
  pictureHeight_ = height;
  if (decoder_) decoder_->setPictureSize(width, height);
}

const VideoPlayback::Frame* VideoPlayback::currentFrame() {
  if (!clip_ || !decoder_) return nullptr;
  checkDecoder();
  return decoder_->frameFor(frameIndex());
}

void VideoPlayback::dropDecoder() {
  // The count goes with the decoder, so it is added to the total first.
  if (decoder_) picturesBefore_ += decoder_->picturesMade();
  decoder_.reset();
}

std::uint64_t VideoPlayback::picturesDecoded() const {
  return picturesBefore_ + (decoder_ ? decoder_->picturesMade() : 0);
}

void VideoPlayback::startDecoder() {
  dropDecoder();  // one worker at a time
  decoder_ = std::make_unique<VideoDecoder>(clip_);
  decoder_->setPictureSize(pictureWidth_, pictureHeight_);
}

bool VideoPlayback::canShow(int index) const {
  if (!clip_ || index < 0 || index >= clip_->readableFrames()) return false;
  return failedAt_ < 0 || index <= failedAt_;
}

void VideoPlayback::checkDecoder() {
  if (!decoder_ || failed_ || !decoder_->failed()) return;
  failed_ = true;
  failedAt_ = frameIndex();
  log_.error(decoder_->error() + "; the video goes on without new pictures");
}

}  // namespace engine
