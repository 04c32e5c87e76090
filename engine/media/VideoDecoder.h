#pragma once
// Decodes one video clip, in order, into pictures (VideoFrame.h: Y, U and V planes) on a
// worker thread.
//
// The worker starts at frame 0 when the decoder is built and runs ahead of playback into a
// queue of at most kQueueFrames pictures; once the queue is full it waits until playback has
// taken it down to kRefillAt pictures and then decodes the next ones in one go (a few frames
// per wake-up, with the decoder's code and tables still in the cache). Playback asks
// for the picture of frame N with frameFor(N): queued pictures up to N are taken (all but the
// newest dropped) and the newest picture at or before N is returned; while N is not decoded
// yet the previous picture stays. Frames the playback has already passed are decoded (H.264
// needs them) but not copied out, so a jump forward costs decoding only.
//
// Size. Pictures come at the clip's own size unless setPictureSize asks for another (the size
// a renderer that converts pictures on the CPU draws them at): then each picture is scaled as
// it is copied out of the codec, and drawing it is a plain copy. Pictures queued before the
// call keep the size they were made at.
//
// Memory: at most kMaxPictures pictures of width * height * 1.5 bytes are ever allocated (the
// queue, the picture handed out and the one being copied share them), 3.11 MB for a
// 640x360 clip at its own size, 4.86 MB at 800x450; besides, FFmpeg's decoder keeps its
// reference pictures (width * height * 1.5 bytes each at the clip's size, as many as the
// stream asks for). pictureBytes() tells the first figure.
//
// Threads: build, call and destroy a decoder from one thread (the game thread); the worker
// is internal. The destructor stops the worker and joins it; it waits for at most one picture
// being decoded. Nothing here logs: a failure is kept as text for the owner to log.
//
// Built with TH_NO_THREADS (the browser build) there is no worker: frameFor(N) and
// waitFor(N) decode on the caller's thread up to frame N (passed frames decoded, not
// copied out) and return its picture, and at most one picture is allocated.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/media/VideoFrame.h"

namespace engine {

class VideoClip;

class VideoDecoder {
 public:
  static constexpr int kQueueFrames = 8;
  static constexpr int kRefillAt = 2;
  static constexpr int kMaxPictures = kQueueFrames + 1;

  explicit VideoDecoder(std::shared_ptr<const VideoClip> clip);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  const VideoClip& clip() const { return *clip_; }

  // The size of the pictures made from now on: positive sizes, each side at most
  // kMaxScale times the clip's; 0 x 0 (or any other non-positive size) for the clip's own.
  void setPictureSize(int width, int height);
  static constexpr int kMaxScale = 2;

  // Drops every picture (frameFor returns null until frame 0 is decoded again) and decodes
  // again from frame 0. Returns at once.
  void restart();

  // The newest decoded picture whose index is at most `index`, or null when there is none
  // yet. Never blocks on decoding. The pointer stays valid until the next call of frameFor,
  // restart or the destructor.
  const VideoFrame* frameFor(int index);

  // For tools and tests (the game never waits): blocks until a picture with an index of at
  // least `index` has been decoded, the clip ended, or decoding failed, at most `timeout`.
  // True when such a picture is waiting or is the one handed out.
  bool waitFor(int index, std::chrono::milliseconds timeout);

  // True once decoding failed (the file vanished, a packet would not decode, the file ended
  // before the clip's frame count); error() names the file and the fault. restart() clears it.
  bool failed() const;
  std::string error() const;

  // Bytes of the pictures allocated now, counted at the size pictures are made at now (at
  // most kMaxPictures * VideoFrame::pictureBytes() of such a picture).
  std::size_t pictureBytes() const;
  // Pictures decoded and queued for showing since the decoder was built (restarts included).
  std::uint64_t picturesMade() const;

 private:
  using Picture = std::unique_ptr<VideoFrame>;
  enum class RunEnd { Finished, Restart, Stop };

  // Shared by both builds: the size setPictureSize keeps, and the bytes of one picture at
  // the size kept (0 x 0: the clip's).
  static void pictureSizeFor(const VideoClip& clip, int width, int height, int& keptWidth, int& keptHeight);
  static std::size_t pictureBytesAt(const VideoClip& clip, int width, int height);

  void run();
  RunEnd decodeFromStart(std::uint64_t generation);
  void fail(std::uint64_t generation, const std::string& why);

  const std::shared_ptr<const VideoClip> clip_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;     // the worker: room in the queue, a restart, stop
  std::condition_variable decoded_;  // waitFor: a new picture, the end, a failure
  std::deque<Picture> queue_;        // increasing indices, all of the current generation
  std::vector<Picture> spare_;       // allocated pictures not in use
  Picture shown_;                    // the picture frameFor returned last
  int allocated_ = 0;
  std::uint64_t made_ = 0;
  std::uint64_t generation_ = 0;     // bumped by restart; the worker drops older pictures
  int wanted_ = 0;                   // the index playback asked for last
  int width_ = 0, height_ = 0;       // of the pictures made; 0 x 0: the clip's own
  bool refilling_ = true;            // the worker fills the queue; false once it is full
  bool ended_ = false;
  bool stop_ = false;
  std::string error_;
#ifdef TH_NO_THREADS
  void decodeTo(int index);
  std::unique_ptr<class VideoSource> source_;  // open from the first picture asked for
  int nextIndex_ = 0;                          // the index the source gives next
#else
  std::thread worker_;
#endif
};

}  // namespace engine
