#pragma once
// The one way the engine reads a file of the game's assets: pictures, sounds, fonts, scene
// files and videos all open here, as an SDL_RWops, the way a phone reads them out of its
// app package.
//
// A file is named by a locator:
//   - a plain path, read with SDL_RWFromFile (which on Android also reads the package's
//     assets by their relative path);
//   - "PACK!/NAME": the entry NAME of the packed assets file PACK (see AssetPack), when
//     PACK is a regular file. A folder whose name ends in "!" is still a folder.
// Resources hands out locators (Picture::file and the like); nothing else builds them.
//
// Every call is safe from any thread (loaders run on workers). A pack's index is read on its
// first use and kept while the file keeps its size and time of change; a pack file that
// changed is read again. Every open gets its own file handle.
#include <filesystem>
#include <optional>
#include <string>

struct SDL_RWops;

namespace engine {

// The locator of `name` (a relative path with '/') under the assets root `root`, a folder
// or a packed file. Does not look whether the file exists.
std::filesystem::path assetLocator(const std::filesystem::path& root, const std::string& name);

// A new SDL_RWops reading the file from its start; the caller closes it (SDL_RWclose, or
// by handing it to an SDL loader that frees it). Null, with `error` naming the file and the
// fault, when it is missing or cannot be read.
SDL_RWops* openAssetFile(const std::filesystem::path& locator, std::string& error);

// True when the locator names a regular file or an entry of a readable pack (on Android
// also an asset of the app package, named relatively).
bool assetFileExists(const std::filesystem::path& locator);

// The whole file; nullopt with `error` set when it cannot be read.
std::optional<std::string> readAssetFile(const std::filesystem::path& locator, std::string& error);

// True when `path` is a regular file that reads as a packed assets file; else false with
// `error` saying why (a folder gives false with no error).
bool isAssetPack(const std::filesystem::path& path, std::string& error);

}  // namespace engine
