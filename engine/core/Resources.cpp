/*
 * Turns resource names without an extension into files under the assets root, and finds that root
 * when none is given. Pictures, clips and videos share one lookup, which remembers misses as well
 * as hits; a missing file still yields a result, with an empty path.
 */
#include "engine/core/Resources.h"

#include <cstdlib>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(Log& log, fs::path assetsRoot) : log_(log), root_(std::move(assetsRoot)) {
  // A folder (or nothing) gives no error; only a file that is no readable pack does.
  std::string error;
  if (!isAssetPack(root_, error) && !error.empty()) log_.error("assets: " + error);
}

fs::path Resources::fileOf(const std::string& name) const { return assetLocator(root_, name); }

std::optional<fs::path> Resources::find(const std::string& path, std::initializer_list<const char*> exts,
                                        const char* kind) {
  // The kind is part of the key, so a picture and an audio clip of the same name do not answer for
  // each other.
  std::string cacheKey = std::string(kind) + ":" + path;
  // A remembered miss returns here too, so its warning is logged once and a file added later is
  // not noticed.
  if (auto it = cache_.find(cacheKey); it != cache_.end()) return it->second;
  std::optional<fs::path> found;
  // A resource path is relative and never climbs out of the assets folder.
  bool safe = !path.empty() && path.front() != '/' && path.find("..") == std::string::npos;
  // A refused path skips the search but is still warned about and cached as a miss. Two dots
  // anywhere refuse it, even inside a name such as "a..b".
  if (safe) {
    // The first extension that exists wins, so the caller's order sets the preference: .png before
    // .jpg.
    for (const char* ext : exts) {
      fs::path candidate = assetLocator(root_, path + ext);
      if (assetFileExists(candidate)) {
        found = candidate;
        break;
      }
    }
  }
  if (!found) log_.warn("resource not found: " + std::string(kind) + " \"" + path + "\" under " + root_.string());
  cache_[cacheKey] = found;
  return found;
}

Picture Resources::picture(const std::string& path) {
  auto f = find(path, {".png", ".jpg"}, "picture");
  return Picture{path, f ? *f : fs::path()};
}

AudioClip Resources::audio(const std::string& path) {
  // Checked before the lookup, so an overridden clip needs no file and causes no warning.
  if (auto it = audioOverride_.find(path); it != audioOverride_.end()) return AudioClip{path, {}, it->second};
  auto f = find(path, {".ogg", ".wav"}, "audio clip");
  return AudioClip{path, f ? *f : fs::path(), 0};
}

VideoClipRef Resources::video(const std::string& path) {
  auto f = find(path, {".mp4", ".mkv", ".webm"}, "video clip");
  return VideoClipRef{path, f ? *f : fs::path()};
}

fs::path Resources::locateAssets(const fs::path& executable) {
  // A non-empty setting is taken as it stands, without the check for an Image folder.
  if (const char* env = std::getenv("TWELVE_HEROES_ASSETS"); env && *env) return env;
  std::error_code ec;
  fs::path dir = fs::weakly_canonical(executable, ec).parent_path();
  if (dir.empty()) return {};
  auto holdsAssets = [&](const fs::path& d) { return fs::is_directory(d / "Image", ec); };
  if (fs::path installed = dir.parent_path() / "share" / "twelve-heroes" / "assets"; holdsAssets(installed))
    return installed;
  // For /opt/build/bin/game this tries assets in /opt/build/bin, /opt/build and /opt. The count
  // also ends the walk at the root folder, whose parent is itself.
  for (int up = 0; up < 3 && !dir.empty(); ++up) {
    if (holdsAssets(dir / "assets")) return dir / "assets";
    dir = dir.parent_path();
  }
  return {};
}

fs::path Resources::runningExecutable(const fs::path& fallback) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec || self.empty() ? fallback : self;
}

fs::path Resources::sourceAssets() {
  fs::path found = locateAssets(runningExecutable({}));
  // With nothing found, falls back to a path relative to the working directory.
  return found.empty() ? fs::path("assets") : found;
}

}  // namespace engine
