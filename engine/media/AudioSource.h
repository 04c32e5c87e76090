#pragma once
// An audio source: one clip on one channel of the audio device.
//
// play() starts the clip from the beginning (only while the source is enabled); stop()
// stops it. Disabling the source stops it; with `playOnEnable` it starts whenever it
// becomes enabled. Mute silences it without losing its position; volume 0..1.
// `isPlaying()` is false while disabled, after stop(), and after a non-looping clip ends
// (audio runs in real time, not scaled by the game's time scale).
// A source without a clip (missing file) plays silently and never reports playing.
#include "engine/core/Resources.h"
#include "engine/media/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  const char* typeName() const override { return "AudioSource"; }
  const AudioClip& clip() const { return clip_; }
  void setClip(AudioClip clip);
  void play();
  void stop();
  bool isPlaying() const;
  void setVolume(float v);
  float volume() const { return volume_; }
  void setMute(bool m);
  bool mute() const { return mute_; }
  bool loop = false;
  bool playOnEnable = false;
  float spatialBlend = 0;  // 0: plain stereo, not positional
  AudioDevice::Channel channel() const { return channel_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  AudioDevice::Channel ensureChannel();
  AudioClip clip_;
  float volume_ = 1;
  bool mute_ = false;
  AudioDevice::Channel channel_ = -1;
};

}  // namespace engine
