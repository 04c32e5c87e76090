#pragma once
// The length of a sound file as SDL_mixer reads it (WAV, Ogg Vorbis: whatever it decodes),
// for the headless audio device, which plays nothing but must know when a clip ends.
//
// SDL_mixer reads files only while its device is open. When nothing has opened it, the first
// call opens it on SDL's "dummy" audio driver (no output, no sound card needed, whatever
// SDL_AUDIODRIVER says) and leaves it open for the calls after it, until the process ends or
// closeLengthMixer(). When a device is already open (the desktop's), it is used as it is.
// Each file is read once a process: its length, or why it cannot be read, is kept.
#include <filesystem>
#include <string>

namespace engine {

// Seconds of sound in `file` (a locator, see AssetFiles.h); 0 with `error` saying why when
// SDL_mixer cannot read it.
double soundFileSeconds(const std::filesystem::path& file, std::string& error);

// Closes the mixer soundFileSeconds opened on the dummy driver, if it did: a device about to
// open the real sound output calls it first. Lengths already read stay known.
void closeLengthMixer();

}  // namespace engine
