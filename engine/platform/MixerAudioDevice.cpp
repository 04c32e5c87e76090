#include "engine/platform/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/AssetFiles.h"
#include "engine/core/WorkerLaunch.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/DeferredAudioDevice.h"
#include "engine/media/SoundFileLength.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 16;
// The game's sounds are 22050 Hz (tools/soundgen checks it): mixing at their rate loads a
// clip without resampling it, which for a minute of music takes SDL a good part of a second.
constexpr int kRate = 22050;
// They are mono as well, and nothing is panned: a mono mix keeps every loaded clip at its
// file's size (two minutes of hub music are 5.6 MB, not 11 MB) and needs no conversion.
constexpr int kChannels = 1;
constexpr int kBufferSamples = 512;  // about 23 ms
// Headroom: every channel is mixed at half its level (-6 dB). Each clip alone peaks at -2
// to -8 dBFS, so an effect over the music summed past full scale and clipped (182 samples in
// the window play-through's first run); at half, the play-through's captured sound
// (window_playthrough.py --capture-audio) has no clipped sample.
constexpr int kMixLevel = MIX_MAX_VOLUME / 2;
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open(Log& log, std::string& error) {
  // A mixer opened on the silent driver to read lengths would be this device's otherwise.
  closeLengthMixer();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("SDL audio did not start: ") + SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferSamples) != 0) {
    error = std::string("no sound output: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_MasterVolume(kMixLevel);
  std::unique_ptr<MixerAudioDevice> d(new MixerAudioDevice(log));
  Uint16 format = 0;
  Mix_QuerySpec(&d->frequency_, &format, &d->outChannels_);
  d->bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
  d->allocated_ = Mix_AllocateChannels(kFirstChannels);
  // SDL picks its sample converters on the first conversion it builds, without a lock; a
  // clip loading on a worker meanwhile would find none ("No conversion from source format
  // to float available"). Building one here, on this thread, settles them first.
  SDL_AudioCVT cvt;
  SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, kRate, format, Uint8(d->outChannels_), d->frequency_);
  return d;
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltChannel(-1);
  for (auto& [file, load] : loads_)
    if (Mix_Chunk* chunk = load.result.get().chunk) Mix_FreeChunk(chunk);
  // Halted, the mixer's thread holds no chunk: it only mixes silence until the process ends.
  if (leaveOpen_) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioDevice::Slot* MixerAudioDevice::at(Channel ch) {
  return ch >= 0 && ch < int(slots_.size()) && slots_[ch].open ? &slots_[ch] : nullptr;
}
const MixerAudioDevice::Slot* MixerAudioDevice::at(Channel ch) const {
  return ch >= 0 && ch < int(slots_.size()) && slots_[ch].open ? &slots_[ch] : nullptr;
}

MixerAudioDevice::Load* MixerAudioDevice::startLoad(const AudioClip& clip) {
  if (clip.file.empty() || !assetFileExists(clip.file)) return nullptr;
  std::string file = clip.file.string();
  auto it = loads_.find(file);
  if (it == loads_.end()) {
    // Mix_LoadWAV reads the mixer's format, fixed since the device opened, and keeps its
    // error text per thread: safe on a worker.
    auto result = std::async(kWorkerLaunch, [file] {
      Loaded l;
      std::string why;
      SDL_RWops* rw = openAssetFile(file, why);
      l.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
      if (!l.chunk) l.error = rw ? file + ": " + Mix_GetError() : why;
      return l;
    });
    it = loads_.emplace(file, Load{result.share(), false}).first;
  }
  return &it->second;
}

bool MixerAudioDevice::resolve(Slot& s) const {
  if (s.chunk) return true;
  if (!s.load) return false;
  if (s.load->result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
  const Loaded& l = s.load->result.get();
  if (!l.chunk) {
    if (!s.load->reported) {
      s.load->reported = true;
      log_.error("audio: cannot load " + l.error + " (the clip plays silently)");
    }
    s.load = nullptr;
    s.waiting = false;
    return false;
  }
  s.chunk = l.chunk;
  int bytesPerSecond = frequency_ * outChannels_ * bytesPerSample_;
  if (bytesPerSecond > 0) s.length = double(l.chunk->alen) / bytesPerSecond;
  return true;
}

AudioDevice::Channel MixerAudioDevice::open(const AudioClip& clip) {
  Channel ch = 0;
  while (ch < int(slots_.size()) && slots_[ch].open) ++ch;
  if (ch == int(slots_.size())) slots_.emplace_back();
  if (ch >= allocated_) allocated_ = Mix_AllocateChannels(std::max(2 * allocated_, ch + 1));
  Slot& s = slots_[ch];
  s = Slot{};
  s.open = true;
  s.length = clip.seconds;
  s.load = startLoad(clip);
  Mix_HaltChannel(ch);
  applyVolume(ch);
  return ch;
}

void MixerAudioDevice::close(Channel ch) {
  if (auto* s = at(ch)) {
    Mix_HaltChannel(ch);
    *s = Slot{};
  }
}

void MixerAudioDevice::applyVolume(Channel ch) const {
  const Slot* s = at(ch);
  if (!s || ch >= allocated_) return;
  Mix_Volume(ch, s->mute ? 0 : int(std::lround(std::clamp(s->volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerAudioDevice::startSound(Channel ch, Slot& s) const {
  s.waiting = false;
  s.start = now();
  applyVolume(ch);
  if (Mix_PlayChannel(ch, s.chunk, s.loop ? -1 : 0) < 0)
    log_.warn(std::string("audio: cannot play on channel ") + std::to_string(ch) + ": " + Mix_GetError());
  else if (paused_)
    Mix_Pause(ch);
}

void MixerAudioDevice::play(Channel ch, bool loop) {
  Slot* s = at(ch);
  if (!s) return;
  s->loop = loop;
  s->started = true;
  s->start = now();
  s->stoppedAt = -1;
  if (resolve(*s)) startSound(ch, *s);
  else s->waiting = s->load != nullptr;
}

void MixerAudioDevice::advance(double) {
  for (Channel ch = 0; ch < int(slots_.size()); ++ch) {
    Slot& s = slots_[ch];
    if (s.open && s.waiting && resolve(s)) startSound(ch, s);
  }
}

void MixerAudioDevice::setPaused(bool paused) {
  if (paused == paused_) return;
  if (paused) {
    pausedAt_ = Clock::now();
    paused_ = true;
    Mix_Pause(-1);
    return;
  }
  // Positions are measured from each sound's start: the held time moves the starts on.
  auto held = Clock::now() - pausedAt_;
  for (Slot& s : slots_)
    if (s.started) s.start += std::chrono::duration_cast<Clock::duration>(held);
  paused_ = false;
  Mix_Resume(-1);
}

void MixerAudioDevice::stop(Channel ch) {
  Slot* s = at(ch);
  if (!s) return;
  if (s->started && s->stoppedAt < 0) s->stoppedAt = position(ch);
  s->waiting = false;
  Mix_HaltChannel(ch);
}

void MixerAudioDevice::setVolume(Channel ch, float volume) {
  if (Slot* s = at(ch)) {
    s->volume = volume;
    applyVolume(ch);
  }
}

void MixerAudioDevice::setMute(Channel ch, bool mute) {
  if (Slot* s = at(ch)) {
    s->mute = mute;
    applyVolume(ch);
  }
}

bool MixerAudioDevice::isPlaying(Channel ch) const {
  if (ch < 0 || ch >= int(slots_.size()) || !slots_[ch].open) return false;
  Slot& s = slots_[ch];
  if (s.waiting) {
    if (!resolve(s)) return s.waiting;
    startSound(ch, s);
    return true;
  }
  return s.chunk && s.started && Mix_Playing(ch) != 0;
}

double MixerAudioDevice::position(Channel ch) const {
  const Slot* s = at(ch);
  if (!s || !s->started || s->length <= 0) return 0;
  if (s->stoppedAt >= 0) return s->stoppedAt;
  if (s->waiting || !s->chunk) return 0;
  // The mixer works a buffer ahead of the clock: when it has finished, the clip is over.
  if (!s->loop && Mix_Playing(ch) == 0) return s->length;
  double t = std::chrono::duration<double>(now() - s->start).count();
  if (s->loop) return std::fmod(t, s->length);
  return std::min(t, s->length);
}

void useMixerAudio(Engine& engine) {
  Log& log = engine.log();
  engine.setAudio(std::make_unique<DeferredAudioDevice>([&log]() -> std::unique_ptr<AudioDevice> {
    std::string error;
    auto device = MixerAudioDevice::open(log, error);
    if (!device) log.warn("audio: " + error + "; the game runs without sound");
    return device;
  }, &log));
}

}  // namespace engine
