/*
 * Ties a VideoPlayback to a game object: fixed ticks drive its playhead, and asking for a picture
 * turns decoding on. The playback is made by the first call that sets something or wants a
 * picture; plain queries and ticks do not create it and answer as for an empty player.
 */
#include "engine/media/VideoPlayer.h"

#include <string>

#include "engine/core/Engine.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

VideoPlayback& VideoPlayer::playback() {
  if (!playback_) playback_ = std::make_unique<VideoPlayback>(engine().log());
  return *playback_;
}

bool VideoPlayer::setClip(const VideoClipRef& clip) {
  const std::string who = "VideoPlayer on \"" + object().path() + "\": clip \"" + clip.path + "\"";
  if (clip.empty()) {
    playback().setClip(nullptr);
    // Kept here because setClip(nullptr) resets the playback's own failure flag; failed() joins
    // the two.
    missing_ = true;
    engine().log().error(who + " is missing (no video file under that resource path); the player stays empty. "
                         "Install the clip or fix the path");
    return false;
  }
  missing_ = false;
  if (playback().setClipFile(clip.file)) return true;
  engine().log().error(who + " cannot be played (see the line above); the player stays empty. "
                       "Replace the file with an H.264 video");
  return false;
}

void VideoPlayer::clearClip() {
  missing_ = false;
  playback().setClip(nullptr);
}

void VideoPlayer::play() { playback().play(); }
void VideoPlayer::pause() { playback().pause(); }

int VideoPlayer::frameIndex() const { return playback_ ? playback_->frameIndex() : -1; }
bool VideoPlayer::hasClip() const { return playback_ && playback_->clip(); }
bool VideoPlayer::isPlaying() const { return playback_ && playback_->isPlaying(); }
bool VideoPlayer::finished() const { return playback_ && playback_->finished(); }
bool VideoPlayer::canShow(int index) const { return playback_ && playback_->canShow(index); }
bool VideoPlayer::failed() const { return missing_ || (playback_ && playback_->failed()); }

void VideoPlayer::setWatchFrames(std::vector<int> frames) { playback().setWatchFrames(std::move(frames)); }

void VideoPlayer::setPictureSize(int width, int height) { playback().setPictureSize(width, height); }

const VideoFrame* VideoPlayer::currentFrame() {
  VideoPlayback& p = playback();
  // Decoding starts or resumes with the first request. After onDisable a new decoder begins at
  // frame 0 and works forward to the playhead, so the picture may be null or lag at first.
  if (!p.picturesEnabled()) p.enablePictures(true);
  return p.currentFrame();
}

void VideoPlayer::onFixedTick() {
  if (playback_) playback_->advance(Engine::kFixedTick);
}

// The playhead and the playing state are left alone, so ticks that still arrive keep moving the
// video.
void VideoPlayer::onDisable() {
  // A hidden view is not drawn: free the decoder's thread and pictures until it is again.
  if (playback_) playback_->enablePictures(false);
}

}  // namespace engine
