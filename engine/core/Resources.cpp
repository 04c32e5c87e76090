#include "engine/core/Resources.h"

#include <cstdint>
#include <cstdlib>

#include <SDL_rwops.h>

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
  std::string cacheKey = std::string(kind) + ":" + path;
  if (auto it = cache_.find(cacheKey); it != cache_.end()) return it->second;
  std::optional<fs::path> found;
  // A resource path is relative and never climbs out of the assets folder.
  bool safe = !path.empty() && path.front() != '/' && path.find("..") == std::string::npos;
  if (safe) {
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
  if (auto it = audioOverride_.find(path); it != audioOverride_.end()) return AudioClip{path, {}, it->second};
  auto f = find(path, {".wav", ".ogg"}, "audio clip");
  if (!f) return AudioClip{path, {}, 0};
  return AudioClip{path, *f, wavSeconds(*f)};
}

VideoClipRef Resources::video(const std::string& path) {
  auto f = find(path, {".mp4", ".mkv", ".webm"}, "video clip");
  return VideoClipRef{path, f ? *f : fs::path()};
}

fs::path Resources::locateAssets(const fs::path& executable) {
  if (const char* env = std::getenv("TWELVE_HEROES_ASSETS"); env && *env) return env;
  std::error_code ec;
  fs::path dir = fs::weakly_canonical(executable, ec).parent_path();
  if (dir.empty()) return {};
  auto holdsAssets = [&](const fs::path& d) { return fs::is_directory(d / "Image", ec); };
  if (fs::path installed = dir.parent_path() / "share" / "twelve-heroes" / "assets"; holdsAssets(installed))
    return installed;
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
  return found.empty() ? fs::path("assets") : found;
}

namespace {
// A WAV file's numbers are little-endian, whatever the machine's order.
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
}  // namespace

double wavSeconds(const fs::path& file) {
  std::string error;
  SDL_RWops* in = openAssetFile(file, error);
  if (!in) return 0;
  auto read = [&](void* into, std::size_t n) { return SDL_RWread(in, into, 1, n) == n; };
  double seconds = 0;
  char riff[12];
  if (read(riff, 12) && std::string(riff, 4) == "RIFF" && std::string(riff + 8, 4) == "WAVE") {
    std::uint32_t byteRate = 0;
    char id[4];
    unsigned char size4[4];
    while (read(id, 4) && read(size4, 4)) {
      std::uint32_t size = le32(size4);
      std::string tag(id, 4);
      if (tag == "fmt ") {
        unsigned char fmt[16];
        if (size < 16 || !read(fmt, 16)) break;
        byteRate = le32(fmt + 8);
        SDL_RWseek(in, Sint64(size) - 16 + (size & 1), RW_SEEK_CUR);
      } else if (tag == "data") {
        seconds = byteRate ? double(size) / byteRate : 0;
        break;
      } else {
        SDL_RWseek(in, Sint64(size) + (size & 1), RW_SEEK_CUR);
      }
    }
  }
  SDL_RWclose(in);
  return seconds;
}

}  // namespace engine
