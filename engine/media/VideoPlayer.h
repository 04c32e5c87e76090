#pragma once
// The video player of a screen: a component that plays one clip on its object (the video
// view) in game time. Scene files name it "VideoPlayer"; it has no fields of its own, the
// screen's controller sets the clip.
//
// Time. On every fixed tick while the component is enabled, the playback advances by one
// tick of game time (Engine::kFixedTick), so the clip follows the game clock, its time scale
// and its hitches exactly as the rest of the game does. A player whose object is hidden
// stands still. A controller that watches frameIndex() on its own fixed tick sees every
// watched frame (setWatchFrames), whichever of the two ticks runs first: see VideoPlayback.
//
// Clips. setClip opens the clip's file (blocking: the container's header and its first
// picture) and puts the playhead on frame 0, paused. A clip whose resource is missing or
// whose file cannot be decoded leaves the player without a clip (frameIndex() -1,
// hasClip() false, failed() true) after a log line naming this object, the clip and the
// fix; nothing is thrown. clearClip() empties the player without a log line.
//
// Pictures. currentFrame() is for the renderer: its first call starts decoding pictures
// (headless runs never call it and never decode); disabling the player stops decoding and
// frees the pictures, and the next call starts it again. Behaviour (frameIndex, finished)
// is the same whether or not pictures are decoded.
//
// Threads: game thread only.
#include <memory>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/media/VideoFrame.h"
#include "engine/media/VideoPlayback.h"
#include "engine/scene/Component.h"

namespace engine {

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;
  const char* typeName() const override { return "VideoPlayer"; }

  // Sets the clip and rewinds to frame 0, paused; the same clip again restarts it. False,
  // after a log line, when the clip is missing or cannot be played (the player is then
  // empty and failed() is true).
  bool setClip(const VideoClipRef& clip);
  // Empties the player: no clip, frameIndex() -1, not failed.
  void clearClip();

  // Starts or resumes (a finished clip starts again from frame 0); nothing without a clip.
  void play();
  void pause();

  // The index of the frame shown, 0-based; -1 without a clip.
  int frameIndex() const;
  bool hasClip() const;
  bool isPlaying() const;
  // The playhead reached the end of the clip and stopped on its last frame.
  bool finished() const;
  // The last setClip failed, or decoding pictures failed since (see VideoPlayback).
  bool failed() const;
  // Whether frame `index` can be shown: the file holds it and decoding has not failed before
  // it (VideoPlayback::canShow); false without a clip.
  bool canShow(int index) const;

  // Frames that must never pass unseen; they stay in force across clips.
  void setWatchFrames(std::vector<int> frames);

  // The size the renderer draws the pictures at, when it converts them on the CPU: pictures
  // then come at that size and drawing them is a copy (see VideoDecoder). Changes nothing
  // the game can observe.
  void setPictureSize(int width, int height);

  // The playback logic underneath (for renderers and tools).
  VideoPlayback& playback();
  // The picture of the frame shown, for the renderer; null without a clip or before the
  // first picture is decoded. Valid until the next call on this player.
  const VideoFrame* currentFrame();

 protected:
  bool ticks() const override { return true; }
  void onFixedTick() override;
  void onDisable() override;

 private:
  std::unique_ptr<VideoPlayback> playback_;  // made on first use: it needs the engine's log
  bool missing_ = false;                     // the last setClip found nothing to play
};

}  // namespace engine
