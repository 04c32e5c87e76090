#pragma once
// Where the game keeps its files on a desktop.
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/twelve-heroes when that is set to an absolute path (relative values are
// ignored, as the XDG rules say), else $HOME/.local/share/twelve-heroes when HOME is set,
// else ./.twelve-heroes-data in the current folder. Reads the environment; creates nothing.
std::filesystem::path defaultDataDir();

// The preference store file in `dataDir`: dataDir / "prefs.sqlite".
std::filesystem::path prefsFile(const std::filesystem::path& dataDir);

}  // namespace engine
