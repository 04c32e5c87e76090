/*
 * Decodes a clip ahead of playback on a worker thread. decodeFromStart() makes pictures in order
 * and queues them; frameFor() moves the newest one due to shown_, and pictures given up go to
 * spare_ to be filled again. The state both threads use is guarded by mutex_, with wake_
 * signalling the worker and decoded_ whoever is in waitFor(). restart() raises the generation,
 * which tells the worker that its run is out of date. Without threads only the two size helpers
 * are built.
 */
#include "engine/media/VideoDecoder.h"

#include <algorithm>

#include "engine/media/VideoClip.h"

namespace engine {

void VideoDecoder::pictureSizeFor(const VideoClip& clip, int width, int height, int& keptWidth, int& keptHeight) {
  if (width <= 0 || height <= 0) {
    keptWidth = keptHeight = 0;
    return;
  }
  // Each side is capped on its own. The max with 1 keeps a clip of unknown size from giving 0,
  // which stands for the clip's own size.
  keptWidth = std::min(width, kMaxScale * std::max(1, clip.width()));
  keptHeight = std::min(height, kMaxScale * std::max(1, clip.height()));
}

std::size_t VideoDecoder::pictureBytesAt(const VideoClip& clip, int width, int height) {
  VideoFrame f;
  f.width = width > 0 ? width : clip.width();
  f.height = height > 0 ? height : clip.height();
  return f.pictureBytes();
}

}  // namespace engine

#ifndef TH_NO_THREADS

#include <atomic>

#include "engine/media/VideoSource.h"

namespace engine {
namespace {

// One codec thread: a 640x360 H.264 frame decodes in about a millisecond here,
// a thirtieth of the time it is shown, and every codec thread would add a picture of
// latency and of memory.
constexpr int kCodecThreads = 1;

// Shared by all decoders, so a serial tells one made picture from another even when both used the
// same buffer.
std::atomic<std::uint64_t> nextSerial{1};


}  // namespace

VideoDecoder::VideoDecoder(std::shared_ptr<const VideoClip> clip) : clip_(std::move(clip)) {
  // Started in the body, once the members are constructed, because run() uses them at once.
  worker_ = std::thread([this] { run(); });
}

VideoDecoder::~VideoDecoder() {
  {
    // Setting the flag under the lock keeps the worker from missing it between testing its
    // condition and going to sleep.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void VideoDecoder::setPictureSize(int width, int height) {
  std::lock_guard lock(mutex_);
  pictureSizeFor(*clip_, width, height, width_, height_);
}

void VideoDecoder::restart() {
  {
    std::lock_guard lock(mutex_);
    // The worker compares generations under this lock before it queues, so a picture still being
    // converted for the old run goes to spare_ and not into the emptied queue.
    ++generation_;
    for (auto& p : queue_) spare_.push_back(std::move(p));
    queue_.clear();
    if (shown_) spare_.push_back(std::move(shown_));
    wanted_ = 0;
    ended_ = false;
    error_.clear();
  }
  wake_.notify_all();
}

const VideoFrame* VideoDecoder::frameFor(int index) {
  bool taken = false;
  {
    std::lock_guard lock(mutex_);
    wanted_ = std::clamp(index, 0, std::max(0, clip_->frameCount() - 1));
    // Asked for 5 with 3, 4, 5, 6 queued, this recycles 3 and 4, shows 5 and leaves 6. When
    // nothing due is queued, the picture shown before stays.
    while (!queue_.empty() && queue_.front()->index <= index) {
      if (shown_) spare_.push_back(std::move(shown_));
      shown_ = std::move(queue_.front());
      queue_.pop_front();
      taken = true;
    }
    // The worker, once the queue was full, is woken for a batch, not for every picture.
    taken = taken && int(queue_.size()) <= kRefillAt;
  }
  if (taken) wake_.notify_all();
  // The pointer holds until a later frameFor() or restart() recycles the picture, after which the
  // worker may overwrite it.
  return shown_.get();
}

bool VideoDecoder::waitFor(int index, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  auto ready = [&] {
    // Indices rise along the queue, so its back is the furthest picture decoded. Nothing is taken
    // here; frameFor() does that.
    return (shown_ && shown_->index >= index) || (!queue_.empty() && queue_.back()->index >= index);
  };
  decoded_.wait_for(lock, timeout, [&] { return ready() || ended_ || !error_.empty(); });
  return ready();
}

bool VideoDecoder::failed() const {
  std::lock_guard lock(mutex_);
  return !error_.empty();
}

std::string VideoDecoder::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

std::size_t VideoDecoder::pictureBytes() const {
  std::lock_guard lock(mutex_);
  return std::size_t(allocated_) * pictureBytesAt(*clip_, width_, height_);
}

std::uint64_t VideoDecoder::picturesMade() const {
  std::lock_guard lock(mutex_);
  return made_;
}

void VideoDecoder::fail(std::uint64_t generation, const std::string& why) {
  std::lock_guard lock(mutex_);
  // An error from an outdated run is dropped, so it cannot mark the restarted one as failed.
  if (generation == generation_) error_ = "VideoDecoder: \"" + clip_->file().string() + "\": " + why;
  decoded_.notify_all();
}

void VideoDecoder::run() {
  std::uint64_t generation;
  {
    std::lock_guard lock(mutex_);
    generation = generation_;
  }
  for (;;) {
    RunEnd end = decodeFromStart(generation);
    if (end == RunEnd::Stop) return;
    std::unique_lock lock(mutex_);
    // Failed runs end here too, and the worker sleeps until a restart or the destructor. If a
    // restart came in already, the wait is skipped and the next run begins at once.
    if (end == RunEnd::Finished && generation == generation_) {
      ended_ = true;
      decoded_.notify_all();
      wake_.wait(lock, [&] { return stop_ || generation != generation_; });
    }
    if (stop_) return;
    generation = generation_;
  }
}

VideoDecoder::RunEnd VideoDecoder::decodeFromStart(std::uint64_t generation) {
  std::string error;
  auto src = VideoSource::open(clip_->file(), error, kCodecThreads);
  if (!src) {
    fail(generation, "cannot open it again (" + error + "); check that the file is still in place");
    return RunEnd::Finished;
  }
  const int count = clip_->frameCount();
  int width = 0, height = 0;  // of the picture being made

  for (int index = 0;; ++index) {
    VideoSource::Status status = src->next(error);
    if (status == VideoSource::Status::Error) {
      fail(generation, "decoding stopped at frame " + std::to_string(index) + " (" + error +
                           "); replace the file with an H.264 video (MP4)");
      return RunEnd::Finished;
    }
    if (status == VideoSource::Status::End) {
      if (index < count)
        fail(generation, "the file ends after " + std::to_string(index) + " of its " + std::to_string(count) +
                             " frames; it is damaged, replace it");
      return RunEnd::Finished;
    }
    if (index >= count) continue;  // past the stated count: never asked for

    Picture picture;
    {
      std::unique_lock lock(mutex_);
      // Refilling goes in batches: a full queue clears the flag, and the worker then sleeps until
      // the queue has drained to kRefillAt.
      if (int(queue_.size()) >= kQueueFrames) refilling_ = false;
      wake_.wait(lock, [&] {
        refilling_ = refilling_ || int(queue_.size()) <= kRefillAt;
        return stop_ || generation != generation_ || (refilling_ && int(queue_.size()) < kQueueFrames);
      });
      if (stop_) return RunEnd::Stop;
      if (generation != generation_) return RunEnd::Restart;
      // With wanted_ at 10, picture 7 is decoded, since later ones may build on it, but its
      // conversion is saved.
      if (index < wanted_) continue;  // playback is already past it
      width = width_;
      height = height_;
      if (!spare_.empty()) {
        picture = std::move(spare_.back());
        spare_.pop_back();
      } else {
        picture = std::make_unique<VideoFrame>();
        ++allocated_;
      }
    }
    // Converted without the lock, so that frameFor() need not wait for it; that is why stop and
    // generation are tested again afterwards.
    bool converted = src->toPlanes(*picture, width, height);
    std::unique_lock lock(mutex_);
    if (!converted || stop_ || generation != generation_) {
      spare_.push_back(std::move(picture));
      if (stop_) return RunEnd::Stop;
      if (generation != generation_) return RunEnd::Restart;
      // fail() locks mutex_ itself, and locking it twice on one thread would hang.
      lock.unlock();
      fail(generation, "cannot convert frame " + std::to_string(index) +
                           "; replace the file with a yuv420p H.264 video (MP4)");
      return RunEnd::Finished;
    }
    picture->index = index;
    picture->serial = nextSerial++;
    ++made_;
    queue_.push_back(std::move(picture));
    decoded_.notify_all();
  }
}

}  // namespace engine
#endif  // TH_NO_THREADS
