#include "engine/core/AssetFiles.h"

#include <SDL_rwops.h>

#include <map>
#include <memory>
#include <mutex>

#include "engine/core/AssetPack.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSeparator = "!/";

// The packs opened so far, by file, each with the size and time of change its index was read
// at; a pack that failed is remembered with its error. A file that changed since is read
// again, so a pack rewritten in place (a test, an update) is never served from a stale index.
struct OpenPack {
  std::shared_ptr<const AssetPack> pack;
  std::string error;
  std::uintmax_t size = 0;
  fs::file_time_type changed{};
};
struct OpenPacks {
  std::mutex mutex;
  std::map<std::string, OpenPack> byFile;
};
OpenPacks& openPacks() {
  static OpenPacks packs;
  return packs;
}

std::shared_ptr<const AssetPack> packOf(const std::string& file, std::string& error) {
  std::error_code ec;
  std::uintmax_t size = fs::file_size(file, ec);
  fs::file_time_type changed = ec ? fs::file_time_type{} : fs::last_write_time(file, ec);
  OpenPacks& packs = openPacks();
  std::lock_guard lock(packs.mutex);
  auto it = packs.byFile.find(file);
  if (it == packs.byFile.end() || it->second.size != size || it->second.changed != changed) {
    OpenPack opened;
    opened.pack = AssetPack::open(file, opened.error);
    opened.size = size;
    opened.changed = changed;
    it = packs.byFile.insert_or_assign(file, std::move(opened)).first;
  }
  if (!it->second.pack) error = it->second.error;
  return it->second.pack;
}

// Splits "PACK!/NAME" when PACK is a regular file; false for a plain path.
bool splitPacked(const std::string& locator, std::string& pack, std::string& name) {
  for (std::size_t at = locator.find(kSeparator); at != std::string::npos; at = locator.find(kSeparator, at + 1)) {
    std::error_code ec;
    if (fs::is_regular_file(locator.substr(0, at), ec)) {
      pack = locator.substr(0, at);
      name = locator.substr(at + kSeparator.size());
      return true;
    }
  }
  return false;
}

}  // namespace

fs::path assetLocator(const fs::path& root, const std::string& name) {
  std::error_code ec;
  if (fs::is_regular_file(root, ec)) return root.string() + std::string(kSeparator) + name;
  return root / name;
}

SDL_RWops* openAssetFile(const fs::path& locator, std::string& error) {
  std::string pack, name;
  if (splitPacked(locator.string(), pack, name)) {
    auto opened = packOf(pack, error);
    return opened ? opened->openEntry(name, error) : nullptr;
  }
  SDL_RWops* rw = SDL_RWFromFile(locator.c_str(), "rb");
  if (!rw) error = locator.string() + ": " + SDL_GetError();
  return rw;
}

bool assetFileExists(const fs::path& locator) {
  std::string pack, name, error;
  if (splitPacked(locator.string(), pack, name)) {
    auto opened = packOf(pack, error);
    return opened && opened->find(name);
  }
  std::error_code ec;
  if (fs::is_regular_file(locator, ec)) return true;
#ifdef __ANDROID__
  // A relative name is also an asset of the app package, which only SDL can open.
  if (locator.is_relative()) {
    if (SDL_RWops* rw = SDL_RWFromFile(locator.c_str(), "rb")) {
      SDL_RWclose(rw);
      return true;
    }
  }
#endif
  return false;
}

std::optional<std::string> readAssetFile(const fs::path& locator, std::string& error) {
  SDL_RWops* rw = openAssetFile(locator, error);
  if (!rw) return std::nullopt;
  std::string bytes;
  Sint64 size = SDL_RWsize(rw);
  if (size > 0) bytes.resize(std::size_t(size));
  std::size_t got = size > 0 ? SDL_RWread(rw, bytes.data(), 1, bytes.size()) : 0;
  SDL_RWclose(rw);
  if (size < 0 || got != bytes.size()) {
    error = locator.string() + ": cannot read the whole file";
    return std::nullopt;
  }
  return bytes;
}

bool isAssetPack(const fs::path& path, std::string& error) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  return bool(packOf(path.string(), error));
}

}  // namespace engine
