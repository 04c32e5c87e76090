/*
 * Measures a sound file by loading it as music and asking SDL_mixer for its duration.
 * soundFileSeconds() holds one lock from the map lookup to the stored result, so two threads do
 * not read the same file twice or open the mixer together. Failures are stored like lengths and
 * are not tried again. closeLengthMixer() takes the same lock and acts only on a mixer that
 * ensureMixer() opened.
 */
#include "engine/media/SoundFileLength.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <mutex>
#include <utility>

#include "engine/core/AssetFiles.h"

namespace engine {

namespace {

struct Known {
  double seconds = 0;
  std::string error;
};

struct LengthMixer {
  std::mutex lock;
  bool opened = false;  // by us, on the dummy driver
  std::map<std::string, Known> files;
};

// Never destroyed: the mixer it opened may still be open while the process ends.
LengthMixer& state() {
  static auto* s = new LengthMixer;
  return *s;
}

bool mixerOpen() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&rate, &format, &channels) != 0;
}

// Opens the mixer on the dummy driver unless a device is open already; false with `error`.
bool ensureMixer(LengthMixer& s, std::string& error) {
  if (mixerOpen()) return true;
  // The override priority beats the environment variable; the hint is reset below on success and
  // failure alike, so a device opened later chooses its driver as usual.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!ok) {
    error = std::string("SDL audio did not start: ") + SDL_GetError();
  } else if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
    error = std::string("the sound mixer did not open: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ok = false;
  }
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  s.opened = ok;
  return ok;
}

Known read(const std::string& file) {
  Known k;
  SDL_RWops* rw = openAssetFile(file, k.error);
  if (!rw) return k;
  // The 1 hands rw to the loader, which closes it even when the load fails, so there is no close
  // here.
  Mix_Music* music = Mix_LoadMUS_RW(rw, 1);
  if (!music) {
    k.error = file + ": " + Mix_GetError();
    return k;
  }
  double seconds = Mix_MusicDuration(music);
  Mix_FreeMusic(music);
  // SDL_mixer reports an unknown duration as a negative number; that and 0 both become an error,
  // with seconds left at 0.
  if (seconds > 0) k.seconds = seconds;
  else k.error = file + ": no length (" + Mix_GetError() + ")";
  return k;
}

}  // namespace

double soundFileSeconds(const std::filesystem::path& file, std::string& error) {
  LengthMixer& s = state();
  std::lock_guard hold(s.lock);
  std::string key = file.string();
  auto it = s.files.find(key);
  if (it == s.files.end()) {
    Known k;
    if (ensureMixer(s, k.error)) k = read(key);
    else k.error = key + ": " + k.error;
    it = s.files.emplace(key, std::move(k)).first;
  }
  error = it->second.error;
  return it->second.seconds;
}

void closeLengthMixer() {
  LengthMixer& s = state();
  std::lock_guard hold(s.lock);
  if (!s.opened) return;
  s.opened = false;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
