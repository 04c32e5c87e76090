#pragma once
// An audio device whose sound output opens later than the game starts using it: until
// openNow() it only keeps what was asked of each channel; openNow() makes the real device
// (the function given) and hands everything over, and from then on every call goes to it.
//
// The desktop gives its first screen this way before SDL's sound device and the mixer
// library are loaded (Frontend.h, useMixerAudio): opening them costs a few milliseconds of
// CPU that the first frame does not need.
//
// Before the output opens: a channel keeps its clip, volume, mute and whether it was played
// (and looping) or stopped; isPlaying() is true for a played clip that has a file or a length
// (as a clip still loading counts as playing on the mixer device), false once stopped;
// position() is 0; advance() does nothing; pauses are kept. On openNow() each open channel is
// opened on the real device with its volume and mute, and a played one starts there from
// its beginning; then the pause is passed on. Channel numbers stay what they were.
// When the function gives no device, a HeadlessAudioDevice takes its place (no sound); it
// tells the log given here, once a file, of a sound file it cannot read.
#include <functional>
#include <memory>
#include <vector>

#include "engine/media/AudioDevice.h"

namespace engine {

class DeferredAudioDevice : public AudioDevice {
 public:
  using Opener = std::function<std::unique_ptr<AudioDevice>()>;
  explicit DeferredAudioDevice(Opener open, Log* log = nullptr) : open_(std::move(open)), log_(log) {}

  // Opens the real device, once; later calls do nothing.
  void openNow();
  // The real device once open, else null.
  AudioDevice* device() const { return device_.get(); }

  Channel open(const AudioClip& clip) override;
  void close(Channel ch) override;
  void play(Channel ch, bool loop) override;
  void stop(Channel ch) override;
  void setVolume(Channel ch, float volume) override;
  void setMute(Channel ch, bool mute) override;
  bool isPlaying(Channel ch) const override;
  double position(Channel ch) const override;
  void advance(double realSeconds) override;
  void setPaused(bool paused) override;

 private:
  struct Kept {
    bool open = false;
    AudioClip clip;
    bool playable = false;  // it has a file or a length
    float volume = 1;
    bool mute = false, played = false, loop = false;
  };
  Kept* at(Channel ch);
  const Kept* at(Channel ch) const;
  // The real device's channel for one of ours; -1 when closed or unknown.
  Channel real(Channel ch) const;

  Opener open_;
  Log* log_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<Kept> kept_;       // before the output opens
  std::vector<Channel> real_;    // ours -> the device's, once it is open; -1 closed
  bool paused_ = false;
};

}  // namespace engine
