#pragma once
// The audio device of the desktop: SDL2_mixer, one mixer channel per open channel
// (more are allocated as sources appear; closed ones are reused).
//
// Behaves as HeadlessAudioDevice does, but in real time on the mixer's own thread:
// play() starts the clip from the beginning, looping or once; isPlaying() asks the mixer,
// so it turns false by itself at the end of a clip played once; mute sets the mixer
// volume to 0 and lets the clip run on, so unmuting resumes where the clip is by then;
// advance() has nothing to do. position() is measured on a steady clock from play().
// Clips are loaded once per file (Ogg Vorbis or WAV), decoded whole, on a worker thread from
// the moment a channel is opened for them, so that a long piece of music does not hold up
// the first frame. play() on a clip still loading counts as playing and starts the sound
// as soon as it is loaded (advance() or any query notices). A clip that cannot be loaded is
// logged once and plays silently, never reporting playing; so is one whose file is missing.
#include <chrono>
#include <future>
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
  // Opens SDL audio and the mixer (closing one that only read lengths, SoundFileLength.h);
  // null with `error` naming the reason when there is no sound output (SDL_AUDIODRIVER=dummy
  // gives a silent one that still runs in real time).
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
  void advance(double) override;
  void setPaused(bool paused) override;

  int mixerChannels() const { return allocated_; }

  // For a process about to end: stops every sound now, and the destructor then leaves SDL's
  // device open for the process's end to close. Closing it would wait for SDL's sound thread
  // to play out two buffers of silence first (46 ms here), which nobody hears at exit.
  void leaveOpenAtExit() { leaveOpen_ = true; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Loaded {
    Mix_Chunk* chunk = nullptr;
    std::string error;
  };
  struct Load {
    std::shared_future<Loaded> result;
    bool reported = false;
  };
  struct Slot {
    bool open = false;
    Load* load = nullptr;       // null: nothing to play
    Mix_Chunk* chunk = nullptr; // once loaded
    double length = 0;
    float volume = 1;
    bool mute = false, loop = false, started = false;
    bool waiting = false;       // play() came before the clip was loaded
    Clock::time_point start{};
    double stoppedAt = -1;      // position when stopped; -1 while it runs
  };

  explicit MixerAudioDevice(Log& log) : log_(log) {}
  Load* startLoad(const AudioClip& clip);
  // Picks up a finished load; true when the slot has its chunk.
  bool resolve(Slot& s) const;
  void startSound(Channel ch, Slot& s) const;
  void applyVolume(Channel ch) const;
  Slot* at(Channel ch);
  const Slot* at(Channel ch) const;

  // The clock positions are read from: it stands still while the device is paused.
  Clock::time_point now() const { return paused_ ? pausedAt_ : Clock::now(); }

  Log& log_;
  bool paused_ = false;
  Clock::time_point pausedAt_{};
  bool leaveOpen_ = false;
  int allocated_ = 0;
  int frequency_ = 0, outChannels_ = 0, bytesPerSample_ = 0;
  // Queries are const but may pick up a finished load and start a waiting sound.
  mutable std::vector<Slot> slots_;
  std::map<std::string, Load> loads_;  // by file; a failed load is not retried
};

}  // namespace engine
