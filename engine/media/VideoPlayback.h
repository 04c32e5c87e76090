#pragma once
// The video player's logic, independent of any screen: which clip, playing or not, and the
// index of the frame shown, moved by game time.
//
// Time. advance(gameSeconds) is called once per fixed tick of the game (kFixedTick of game
// time; at a higher time scale the ticks just come more often) and moves the playhead at the
// clip's frame rate while playing. Frame n is shown from game time n / rate on after the
// clip started; a boundary within a millionth of a frame counts as reached, so that summing
// ticks of 0.02 s lands on the frames a clock would.
//
// Watched frames. setWatchFrames names frames that must never pass unseen. An advance that
// would reach or pass a watched frame stops the playhead on it instead, and the next advance
// made while playing does not move it at all: the frame stays shown for one whole further
// advance, so a watcher that reads frameIndex() once per tick, before or after the player in
// the same tick, sees it, whatever the step (a long hitch, a double speed). Pausing on a held
// frame keeps it there; after play() the held advance is still owed. From a watched frame
// the playhead moves on normally (it never stops on the frame it is leaving).
//
// End. When the playhead reaches the end of the last frame's time, playback stops there:
// frameIndex() stays on the last frame, isPlaying() false, finished() true. play() on a
// finished clip starts it again from frame 0.
//
// Pictures. Nothing is decoded until a renderer asks with enablePictures(true); from then on a
// VideoDecoder runs ahead of the playhead and currentFrame() hands out the picture of the
// frame shown (or the newest one decoded before it while decoding catches up). Headless runs
// never enable pictures and never pay for decoding; frameIndex() is the same either way.
//
// Failures. failed() is true after setClipFile could not open its file, or once decoding the
// clip failed later (then with one error line on the log). The playhead goes on in game time
// regardless, so whoever waits for a frame index is not left waiting; the picture stays on
// the last good frame.
//
// Threads: game thread only (the decoder's worker is internal).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/VideoFrame.h"

namespace engine {

class Log;
class VideoClip;
class VideoDecoder;

class VideoPlayback {
 public:
  using Frame = VideoFrame;

  explicit VideoPlayback(Log& log);
  ~VideoPlayback();
  VideoPlayback(const VideoPlayback&) = delete;
  VideoPlayback& operator=(const VideoPlayback&) = delete;

  // Sets the clip, or clears it with null. Setting a clip, the same one again included, puts
  // the playhead on frame 0, paused, not finished, not failed; clearing leaves frameIndex()
  // at -1. The watched frames stay.
  void setClip(std::shared_ptr<VideoClip> clip);
  // Opens `file` (VideoClip::open, which logs a failure) and sets it; on failure the clip is
  // cleared, failed() is true and the result false.
  bool setClipFile(const std::filesystem::path& file);
  const std::shared_ptr<VideoClip>& clip() const { return clip_; }

  // Starts or resumes; nothing without a clip. On a finished clip, restarts from frame 0.
  void play();
  // Stops the playhead where it is (a held watched frame stays held).
  void pause();
  bool isPlaying() const { return playing_; }
  bool finished() const { return finished_; }
  bool failed() const { return failed_; }

  // The index of the frame shown, 0-based; -1 with no clip.
  int frameIndex() const;
  // Whether frame `index` can be shown: within the clip's readable frames and, once decoding
  // failed, not past the frame shown when the failure was seen (the decoder runs at most a
  // few frames ahead, so later frames are taken as lost).
  bool canShow(int index) const;

  // Moves the playhead by `gameSeconds` of game time while playing; see the header comment
  // for watched frames and the end. Negative or zero steps do nothing.
  void advance(double gameSeconds);

  // The frames that must never be skipped (any order; out-of-range ones never match).
  // Replaces the previous list; takes effect from the next advance.
  void setWatchFrames(std::vector<int> frames);
  const std::vector<int>& watchFrames() const { return watch_; }

  // Starts (true) or stops and frees (false) decoding of pictures.
  void enablePictures(bool on);
  bool picturesEnabled() const { return pictures_; }
  // The size the renderer draws pictures at, for pictures decoded from now on, across clips
  // (VideoDecoder::setPictureSize); 0 x 0, the default, for each clip's own size.
  void setPictureSize(int width, int height);
  // The picture for the frame shown: null with no clip, with pictures off, or before the
  // first picture is decoded. Valid until the next call of any method of this object.
  const Frame* currentFrame();
  // Pictures decoded for showing since this playback was made, over all its clips (tools).
  std::uint64_t picturesDecoded() const;

 private:
  void startDecoder();
  void dropDecoder();
  void checkDecoder();
  int lastFrame() const;

  Log& log_;
  std::shared_ptr<VideoClip> clip_;
  std::unique_ptr<VideoDecoder> decoder_;
  std::vector<int> watch_;
  double position_ = 0;  // playhead in frames since frame 0 began
  bool playing_ = false;
  bool holding_ = false;  // on a watched frame, owed one advance
  bool finished_ = false;
  bool failed_ = false;
  int failedAt_ = -1;  // the frame shown when decoding was seen to fail
  bool pictures_ = false;
  int pictureWidth_ = 0, pictureHeight_ = 0;
  std::uint64_t picturesBefore_ = 0;  // made by decoders already dropped
};

}  // namespace engine
