#pragma once
// The game's font, DejaVu Sans (regular and bold), opened with SDL2_ttf at each pixel size
// asked for. Sizes are kept open for the library's life.
//
// The files are the game's own when its assets carry them (`Font/DejaVuSans.ttf` and
// `Font/DejaVuSans-Bold.ttf` under the assets root, as a phone's package must, having no
// fontconfig), else those fontconfig finds (the desktop, with fonts-dejavu-core). Either
// way they are read through the asset file interface (AssetFiles.h).
//
// Finding and reading the two font files starts on a worker thread when the library is
// made (fontconfig's set-up takes a while), so a library made early is ready by the first
// text; font() waits for it if need be. Each file is read once into memory and every size
// is opened from there.
//
// When fontconfig finds no such font the library logs one error naming the package to
// install (fonts-dejavu-core) and font() returns null: text is then not drawn, nothing else
// changes. A bold face that is missing is made from the regular one.
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Log;

class FontLibrary {
 public:
  static constexpr const char* kAssetFolder = "Font";

  // `assetFonts`: the locator of the assets' font folder (Resources::fileOf(kAssetFolder));
  // empty: fontconfig only.
  explicit FontLibrary(Log& log, std::filesystem::path assetFonts = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Game thread only.
  TTF_Font* font(int pixels, bool bold);

  // The file fontconfig gives for DejaVu Sans (bold or not); empty with `error` set when
  // it gives none or one of another family.
  static std::filesystem::path locate(bool bold, std::string& error);

 private:
  struct Face {
    std::filesystem::path file;
    std::vector<unsigned char> bytes;  // empty: not found or unreadable
    std::string error;
  };
  static Face load(const std::filesystem::path& assetFonts, bool bold);
  const Face& face(bool bold);

  Log& log_;
  bool ttfReady_ = false;
  bool reported_ = false;
  std::future<Face> pending_[2];
  std::optional<Face> faces_[2];
  std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace engine
