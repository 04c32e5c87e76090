#pragma once
// The audio device of the desktop: SDL2_mixer, one mixer channel per open channel
// (more are allocated as sources appear; closed ones are reused).
//
// Behaves as HeadlessAudioDevice does, but in real time on the mixer's own thread:
// play() starts the clip from the beginning, looping or once; isPlaying() asks the mixer,
// so it turns false by itself at the end of a clip played once; mute sets the mixer
// volume to 0 and lets the clip run on, so unmuting resumes where the clip is by then;
// advance() has nothing to do. position() is measured on a steady clock from play().
// Clips are loaded once per file (WAV; OGG where SDL2_mixer has it). A clip that cannot be
// loaded is logged once and plays silently, never reporting playing.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class Log;

class MixerAudioDevice : public AudioDevice {
 public:
  // Opens SDL audio and the mixer; null with `error` naming the reason when there is no
  // sound output (SDL_AUDIODRIVER=dummy gives a silent one that still runs in real time).
  static std::unique_ptr<MixerAudioDevice> open(Log& log, std::string& error);
  ~MixerAudioDevice() override;

  Channel open(const AudioClip& clip) override;
  void close(Channel ch) override;
  void play(Channel ch, bool loop) override;
  void stop(Channel ch) override;
  void setVolume(Channel ch, float volume) override;
  void setMute(Channel ch, bool mute) override;
  bool isPlaying(Channel ch) const override;
  double position(Channel ch) const override;
  void advance(double) override {}

  int mixerChannels() const { return allocated_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Slot {
    bool open = false;
    Mix_Chunk* chunk = nullptr;
    double length = 0;
    float volume = 1;
    bool mute = false, loop = false, started = false;
    Clock::time_point start{};
    double stoppedAt = -1;  // position when stopped; -1 while it runs
  };

  explicit MixerAudioDevice(Log& log) : log_(log) {}
  Mix_Chunk* load(const AudioClip& clip, double& seconds);
  void applyVolume(Channel ch) const;
  Slot* at(Channel ch);
  const Slot* at(Channel ch) const;

  Log& log_;
  int allocated_ = 0;
  int frequency_ = 0, outChannels_ = 0, bytesPerSample_ = 0;
  std::vector<Slot> slots_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: failed, not retried
};

}  // namespace engine
