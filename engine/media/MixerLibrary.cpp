/*
 * Defines forwarders under SDL_mixer's own function names. Each asks find() for its counterpart,
 * which goes through library(), and that opens the shared object on first use; the pointer, or
 * null, then stays in the forwarder's static. Where there is no counterpart, failed() sets SDL's
 * error text and the forwarder returns its failure value. Without TH_MIXER_LOADED only a constant
 * answer remains.
 */
#include "engine/media/MixerLibrary.h"

#ifdef TH_MIXER_LOADED
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <atomic>
#include <string>

namespace {

// SDL2_mixer's shared object name on Linux, the same for every 2.x release.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// Kept apart from library() so that asking whether the library is loaded does not load it; atomic
// because one thread may ask while another loads.
std::atomic<bool> loaded{false};

struct Library {
  void* handle = nullptr;
  std::string error;  // why it could not be loaded
};

const Library& library() {
  // A function's static is initialised once even when threads race to it. A failure is kept as
  // well, so loading is not tried again, and the handle is not closed, so the pointers found stay
  // valid.
  static const Library lib = [] {
    Library l;
    // RTLD_NOW resolves the library's functions here, so an unresolved one shows as a null handle
    // and not in the middle of a later call.
    l.handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (l.handle) loaded = true;
    else l.error = std::string("cannot load ") + kLibrary + ": " + dlerror();
    return l;
  }();
  return lib;
}

// The library's own function `name`, or null.
template <class F>
F* find(const char* name) {
  const Library& lib = library();
  // Searching by handle matters: a lookup across the whole program could find the forwarder of the
  // same name, which would then call itself.
  void* f = lib.handle ? dlsym(lib.handle, name) : nullptr;
  return reinterpret_cast<F*>(f);
}

void failed(const char* name) {
  const Library& lib = library();
  if (!lib.handle) SDL_SetError("%s", lib.error.c_str());
  else SDL_SetError("%s has no %s", kLibrary, name);
}

}  // namespace

// Each function looks its counterpart up once; `fails` is what it returns without it.
#define TH_MIXER_CALL(result, name, params, args, fails)     \
  extern "C" result SDLCALL name params {                   \
    static auto* const real = find<decltype(name)>(#name); \
    if (!real) {                                            \
      failed(#name);                                        \
      return fails;                                         \
    }                                                       \
    return real args;                                       \
  }
#define TH_MIXER_VOID(name, params, args)                   \
  extern "C" void SDLCALL name params {                     \
    static auto* const real = find<decltype(name)>(#name); \
    if (real) real args;                                    \
    else failed(#name);                                     \
  }

// The last argument is the failure value, chosen to mean failure to the caller: 0 from
// Mix_QuerySpec reads as "no device open", -1 from Mix_OpenAudio as an error.
TH_MIXER_CALL(int, Mix_Init, (int flags), (flags), 0)
TH_MIXER_VOID(Mix_Quit, (void), ())
TH_MIXER_CALL(int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),
              (frequency, format, channels, chunksize), -1)
TH_MIXER_VOID(Mix_CloseAudio, (void), ())
TH_MIXER_CALL(int, Mix_QuerySpec, (int* frequency, Uint16* format, int* channels), (frequency, format, channels), 0)
TH_MIXER_CALL(int, Mix_AllocateChannels, (int numchans), (numchans), 0)
TH_MIXER_CALL(int, Mix_MasterVolume, (int volume), (volume), 0)
TH_MIXER_CALL(int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
TH_MIXER_CALL(int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops), -1)
TH_MIXER_CALL(int, Mix_HaltChannel, (int channel), (channel), 0)
TH_MIXER_CALL(int, Mix_Playing, (int channel), (channel), 0)
TH_MIXER_VOID(Mix_Pause, (int channel), (channel))
TH_MIXER_VOID(Mix_Resume, (int channel), (channel))
TH_MIXER_VOID(Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
TH_MIXER_VOID(Mix_FreeMusic, (Mix_Music * music), (music))
TH_MIXER_CALL(double, Mix_MusicDuration, (Mix_Music * music), (music), -1.0)

// The loads free their source when asked to, also when there is no library to read it.
extern "C" Mix_Chunk* SDLCALL Mix_LoadWAV_RW(SDL_RWops* src, int freesrc) {
  static auto* const real = find<decltype(Mix_LoadWAV_RW)>("Mix_LoadWAV_RW");
  if (real) return real(src, freesrc);
  failed("Mix_LoadWAV_RW");
  // With freesrc set the caller has given up src, so it would leak if it were not closed here.
  if (src && freesrc) SDL_RWclose(src);
  return nullptr;
}

extern "C" Mix_Music* SDLCALL Mix_LoadMUS_RW(SDL_RWops* src, int freesrc) {
  static auto* const real = find<decltype(Mix_LoadMUS_RW)>("Mix_LoadMUS_RW");
  if (real) return real(src, freesrc);
  failed("Mix_LoadMUS_RW");
  if (src && freesrc) SDL_RWclose(src);
  return nullptr;
}

namespace engine {
bool mixerLibraryLoaded() { return loaded; }
}  // namespace engine

#else

namespace engine {
bool mixerLibraryLoaded() { return true; }
}  // namespace engine

#endif
