#pragma once
// Resources by extensionless path under the assets root: a folder, or a packed assets file
// (AssetPack) as a phone build reads its assets out of one package.
//
// "Image/hero/hero_3" finds assets/Image/hero/hero_3.png; audio clips are .ogg or .wav,
// video clips .mp4 (or .mkv/.webm). A resource that is missing gives an empty handle and one
// log line naming the path and the folder searched; callers keep the empty handle in place
// (a list of pictures never shifts). Handles are small values that compare by path. A
// handle's `file` is a locator (AssetFiles.h): read it only through openAssetFile.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Log;

struct Picture {
  std::string path;             // resource path; empty for an empty entry
  std::filesystem::path file;   // the file found (a locator, see AssetFiles.h)
  bool empty() const { return file.empty(); }
  friend bool operator==(const Picture& a, const Picture& b) { return a.path == b.path && a.file == b.file; }
};

struct AudioClip {
  std::string path;
  std::filesystem::path file;
  double seconds = 0;           // length set by a test; 0: the audio device reads the file's
  bool empty() const { return file.empty() && seconds <= 0; }
};

struct VideoClipRef {
  std::string path;
  std::filesystem::path file;
  bool empty() const { return file.empty(); }
};

class Resources {
 public:
  // `assetsRoot` is a folder or a packed assets file; a pack that cannot be read is logged
  // here, once, and every resource under it is then missing.
  Resources(Log& log, std::filesystem::path assetsRoot);
  const std::filesystem::path& root() const { return root_; }
  // The locator of a file under the root by its full name ("Image/ui/icon.png").
  std::filesystem::path fileOf(const std::string& name) const;

  Picture picture(const std::string& path);
  AudioClip audio(const std::string& path);
  VideoClipRef video(const std::string& path);

  // Tests: pretend an audio clip of this length exists at `path` (no file needed).
  void setAudioLength(const std::string& path, double seconds) { audioOverride_[path] = seconds; }

  // The game's assets root, found from the program's own location and never through the
  // source tree: $TWELVE_HEROES_ASSETS (a folder or a pack) when set; else, from the folder of
  // `executable`, ../share/twelve-heroes/assets (installed), then "assets" in that folder or
  // one or two folders above it (the build folder holds a link to the source tree's assets,
  // and its tests and tools sit a folder or two below it). Empty when none of them holds the
  // assets.
  static std::filesystem::path locateAssets(const std::filesystem::path& executable);
  // The file of the running program (/proc/self/exe), or `fallback` when it cannot be read.
  static std::filesystem::path runningExecutable(const std::filesystem::path& fallback);
  // The default of engines that tests and tools build: locateAssets of the running program,
  // else "assets" in the current folder.
  static std::filesystem::path sourceAssets();

 private:
  std::optional<std::filesystem::path> find(const std::string& path, std::initializer_list<const char*> exts,
                                            const char* kind);
  Log& log_;
  std::filesystem::path root_;
  std::map<std::string, double> audioOverride_;
  std::map<std::string, std::optional<std::filesystem::path>> cache_;
};

}  // namespace engine
