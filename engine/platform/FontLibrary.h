#pragma once
// The game's font, DejaVu Sans (regular and bold), found through fontconfig and opened
// with SDL2_ttf at each pixel size asked for. Sizes are kept open for the library's life.
//
// When fontconfig finds no such font the library logs one error naming the package to
// install (fonts-dejavu-core) and font() returns null: text is then not drawn, nothing else
// changes. A bold face that is missing is made from the regular one.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Log;

class FontLibrary {
 public:
  explicit FontLibrary(Log& log);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  TTF_Font* font(int pixels, bool bold);

  // The file fontconfig gives for DejaVu Sans (bold or not); empty with `error` set when
  // it gives none or one of another family.
  static std::filesystem::path locate(bool bold, std::string& error);

 private:
  const std::filesystem::path& file(bool bold);

  Log& log_;
  bool ttfReady_ = false;
  bool reported_ = false;
  std::optional<std::filesystem::path> files_[2];
  std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace engine
