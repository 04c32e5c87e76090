/*
 * Opens a device channel only on the first play(): until then volume and mute live in the fields,
 * and ensureChannel() hands them over once the channel exists. A negative channel_ means none is
 * open, so stop() and the setters test it before they touch the device.
 */
#include "engine/media/AudioSource.h"

#include "engine/core/Engine.h"

namespace engine {

AudioDevice::Channel AudioSource::ensureChannel() {
  if (channel_ < 0) {
    channel_ = engine().audio().open(clip_);
    engine().audio().setVolume(channel_, volume_);
    engine().audio().setMute(channel_, mute_);
  }
  return channel_;
}

void AudioSource::setClip(AudioClip clip) {
  // The open channel holds the old clip, so it is closed; the new clip stays silent until the next
  // play().
  if (channel_ >= 0) {
    engine().audio().close(channel_);
    channel_ = -1;
  }
  clip_ = std::move(clip);
}

void AudioSource::play() {
  if (!isEnabled()) return;
  engine().audio().play(ensureChannel(), loop);
}

void AudioSource::stop() {
  if (channel_ >= 0) engine().audio().stop(channel_);
}

bool AudioSource::isPlaying() const { return isEnabled() && channel_ >= 0 && engine().audio().isPlaying(channel_); }

void AudioSource::setVolume(float v) {
  volume_ = v < 0 ? 0 : v > 1 ? 1 : v;
  if (channel_ >= 0) engine().audio().setVolume(channel_, volume_);
}

void AudioSource::setMute(bool m) {
  mute_ = m;
  if (channel_ >= 0) engine().audio().setMute(channel_, mute_);
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
  if (channel_ >= 0) engine().audio().close(channel_);
  channel_ = -1;
}

}  // namespace engine
