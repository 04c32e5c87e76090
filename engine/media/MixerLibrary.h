#pragma once
// SDL2_mixer, loaded by the first call of one of its functions rather than by the program's
// start. The library and those it brings along (FluidSynth, GLib, the PulseAudio and JACK
// clients, ...) cost a few milliseconds of CPU before main, for a sound output that opens
// only after the first frame (Frontend.h, useMixerAudio).
//
// On the desktop the engine does not link SDL2_mixer: MixerLibrary.cpp defines the SDL_mixer
// functions the engine calls, with their declarations from <SDL_mixer.h>; the first call of
// any loads the library by its shared object name (dlopen), each then calls the library's
// own. When it cannot be loaded the calls fail as the library's would, with SDL_GetError()
// (which Mix_GetError() is) naming the library and the loader's reason: Mix_OpenAudio and
// Mix_AllocateChannels return -1 and 0, a load returns null (closing a source it was to
// free), the rest do nothing. Only the functions listed there exist: code that calls another
// one adds it to the list. Builds that link SDL2_mixer (the phone's, the page's) do not
// define TH_MIXER_LOADED, and the file is empty there.
//
// Threads: any; the library is loaded once, by whichever call comes first.

namespace engine {

// True once SDL2_mixer is loaded in this process (always where it is linked).
bool mixerLibraryLoaded();

}  // namespace engine
