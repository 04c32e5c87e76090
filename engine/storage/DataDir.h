#pragma once
// Where the game keeps its files on a desktop, and who may read them.
#include <filesystem>
#include <string>

namespace engine {

// $XDG_DATA_HOME/twelve-heroes when that is set to an absolute path (relative values are
// ignored, as the XDG rules say), else $HOME/.local/share/twelve-heroes when HOME is an
// absolute path. Empty when neither is: there is then no place for the game's files, and the
// caller refuses to start (never the current folder, which may be anyone's). Reads the
// environment; creates nothing.
std::filesystem::path defaultDataDir();

// What to tell a player when defaultDataDir() is empty.
extern const char* const kNoDataDirText;

// The preference store file in `dataDir`: dataDir / "prefs.sqlite".
std::filesystem::path prefsFile(const std::filesystem::path& dataDir);

// Makes the game's files the player's alone: from now on this process creates files 0600 and
// folders 0700 (the umask gains 077), and `dataDir` is created 0700, or, when it exists with
// wider rights (an older game made it 0755 and its files 0644), it and everything in it lose
// the group's and others' rights. False with `error` when the folder cannot be made or
// changed; the caller goes on (the files are then only as private as before).
bool makeDataDirPrivate(const std::filesystem::path& dataDir, std::string& error);

}  // namespace engine
