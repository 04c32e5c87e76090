#pragma once
// The sound output behind audio sources: one channel per source.
//
// Audio runs in real time (the game's time scale does not change it). A channel holds a clip
// and plays it from the start, loops or stops at its end; mute silences it without losing
// the position. `isPlaying` is true from play() until stop() or the end of a non-looping clip.
// Implementations: the SDL2_mixer device (desktop) and HeadlessAudioDevice (tests, headless
// runs), which is driven by `advance(realSeconds)`. The headless device takes a clip's length
// from the clip when it has one (a test's) and otherwise from SDL_mixer (SoundFileLength.h),
// so that it ends a clip when the sound of its file would end.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace engine {

class AudioDevice {
 public:
  using Channel = int;
  virtual ~AudioDevice() = default;
  virtual Channel open(const AudioClip& clip) = 0;
  virtual void close(Channel ch) = 0;
  virtual void play(Channel ch, bool loop) = 0;  // from the beginning
  virtual void stop(Channel ch) = 0;
  virtual void setVolume(Channel ch, float volume) = 0;
  virtual void setMute(Channel ch, bool mute) = 0;
  virtual bool isPlaying(Channel ch) const = 0;
  // Position in seconds from the clip's start (headless: exact; mixer: best effort).
  virtual double position(Channel ch) const = 0;
  virtual void advance(double realSeconds) = 0;
  virtual void setPaused(bool paused) = 0;
};

class Log;

class HeadlessAudioDevice : public AudioDevice {
 public:
  // A clip whose length cannot be read plays nothing; with a log, that is said once a file.
  explicit HeadlessAudioDevice(Log* log = nullptr) : log_(log) {}
  Channel open(const AudioClip& clip) override;
  void close(Channel ch) override;
  void play(Channel ch, bool loop) override;
  void stop(Channel ch) override;
  void setVolume(Channel ch, float volume) override;
  void setMute(Channel ch, bool mute) override;
  bool isPlaying(Channel ch) const override;
  double position(Channel ch) const override;
  void advance(double realSeconds) override;
  void setPaused(bool paused) override { paused_ = paused; }

  // Tests: is the channel audible right now (playing, not muted, volume > 0, not paused)?
  bool audible(Channel ch) const;
  int playCount(Channel ch) const;

 private:
  struct State {
    double length = 0;
    double pos = 0;
    bool playing = false, loop = false, mute = false, open = false;
    float volume = 1;
    int plays = 0;
  };
  State* at(Channel ch);
  const State* at(Channel ch) const;
  Log* log_;
  std::set<std::string> unreadable_;  // files whose length could not be read, logged once
  std::vector<State> channels_;
  bool paused_ = false;
};

}  // namespace engine
