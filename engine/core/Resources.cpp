#include "engine/core/Resources.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> Resources::find(const std::string& path, std::initializer_list<const char*> exts,
                                        const char* kind) {
  std::string cacheKey = std::string(kind) + ":" + path;
  if (auto it = cache_.find(cacheKey); it != cache_.end()) return it->second;
  std::optional<fs::path> found;
  // A resource path is relative and never climbs out of the assets folder.
  bool safe = !path.empty() && path.front() != '/' && path.find("..") == std::string::npos;
  if (safe) {
    std::error_code ec;
    for (const char* ext : exts) {
      fs::path candidate = root_ / (path + ext);
      if (fs::is_regular_file(candidate, ec)) {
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
  for (int up = 0; up < 3 && !dir.empty(); ++up) {
    if (fs::is_directory(dir / "assets" / "Image", ec)) return dir / "assets";
    if (fs::is_directory(dir / "share" / "twelve-heroes" / "assets", ec)) return dir / "share" / "twelve-heroes" / "assets";
    dir = dir.parent_path();
  }
#ifdef TH_SOURCE_DIR
  return fs::path(TH_SOURCE_DIR) / "assets";
#else
  return "assets";
#endif
}

double wavSeconds(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return 0;
  std::uint32_t byteRate = 0;
  while (in) {
    char id[4];
    std::uint32_t size = 0;
    if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(&size), 4)) break;
    std::string tag(id, 4);
    if (tag == "fmt ") {
      char fmt[16];
      if (size < 16 || !in.read(fmt, 16)) return 0;
      byteRate = *reinterpret_cast<std::uint32_t*>(fmt + 8);
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (tag == "data") {
      return byteRate ? double(size) / byteRate : 0;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

}  // namespace engine
