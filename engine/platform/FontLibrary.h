#pragma once
// The game's font, DejaVu Sans (regular and bold), opened with SDL2_ttf at each pixel size
// asked for. Sizes are kept open for the library's life.
//
// The files are the game's own when its assets carry them (`Font/DejaVuSans.ttf` and
// `Font/DejaVuSans-Bold.ttf` under the assets root, as a phone's package must, having no
// fontconfig), else those fontconfig finds (the desktop, with fonts-dejavu-core). Either
// way they are read through the asset file interface (AssetFiles.h).
//
// fontconfig's set-up reads a hundred configuration and cache files (several milliseconds
// of CPU), so what it found is remembered in a small file (`remembered`, a JSON object
// {"regular": FILE, "bold": FILE}; the desktop keeps it in the data folder) and the next
// library reads those files without asking it. A remembered file is used when it can be read
// and its face says it is DejaVu Sans of that weight; otherwise (gone, another font, a broken
// or unreadable list: one warning) fontconfig is asked as without it and the list is
// written again. Without `remembered` nothing is kept.
//
// Finding and reading the two font files starts on a worker thread when the library is
// made, so a library made early is ready by the first text; font() waits for it if need
// be. Each file is read once into memory and every size is opened from there.
//
// When fontconfig finds no such font the library logs one error naming the package to
// install (fonts-dejavu-core) and font() returns null: text is then not drawn, nothing else
// changes. A bold face that is missing is made from the regular one.
//
// Fallbacks: a character the main face lacks (Chinese, Japanese, Korean, emoji...) is drawn
// with the first font fontconfig offers that has it: for a character shown as a coloured
// emoji (TextBreaks.h) a colour font first (Noto Color Emoji, from fonts-noto-color-emoji),
// else any (Droid Sans Fallback, from fonts-droid-fallback, holds the CJK scripts). spans()
// cuts a text into pieces of one font each, never inside a character as a player sees it.
// A colour emoji font holds bitmaps of one size only; such a face is opened at that size
// and its pieces carry the scale that brings them to the main face's height. A character no
// font has keeps the main face (drawn as its box); the lookup is made once per code point.
// fontconfig sets itself up with the first such lookup (on the game thread), not before.
// A phone has no fontconfig: there only the main face is used. Nor has a page, which
// instead has the fallback fonts served beside it (web/README.md): which characters each
// holds is in the assets' `Font/fallbacks.txt` (a line per font: its file name, `True` for
// a colour font else `False`, then the code points it has, as hex numbers and ranges
// `first-last`, as fc-query prints them). A font is fetched the first time a character
// needs it; until it is there that character keeps the main face, and once it is,
// revision() changes, so that text drawn meanwhile is drawn again.
#include <cstdint>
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
  // empty: fontconfig only. `remembered`: the file where the files fontconfig found are
  // kept between runs; empty: none.
  explicit FontLibrary(Log& log, std::filesystem::path assetFonts = {}, std::filesystem::path remembered = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Game thread only.
  TTF_Font* font(int pixels, bool bold);
  // The file the face of that weight was read from; empty when there is none. Game thread only.
  std::filesystem::path fileOf(bool bold) { return face(bold).file; }

  // A piece of a text and the font that draws it.
  struct Span {
    std::string_view text;
    TTF_Font* font = nullptr;
    float scale = 1;  // below 1 for a bitmap face drawn larger than the main one
  };
  // `text` (valid UTF-8) in pieces of one font each, in order, together the whole text;
  // empty when there is no main font. The views point into `text`. Game thread only.
  std::vector<Span> spans(std::string_view text, int pixels, bool bold);

  // The file (and face index in it) of the first font fontconfig offers that has `codePoint`,
  // among colour fonts only when `colour`; none when no font has it.
  struct FaceFile {
    std::filesystem::path file;
    int index = 0;
  };
  static std::optional<FaceFile> locateFallback(char32_t codePoint, bool colour);

  // The file fontconfig gives for DejaVu Sans (bold or not); empty with `error` set when
  // it gives none or one of another family.
  static std::filesystem::path locate(bool bold, std::string& error);

  // Changes when a fallback font has arrived since (on a page); text drawn before may
  // then be drawn with it. Game thread only.
  static std::uint64_t revision();
  // Called by the page once a fallback font it was asked for is in its file system.
  static void fallbackArrived();

 private:
  // A font file's bytes: mapped where the file is one of the file system's (only the pages
  // FreeType reads come into memory: a few of a face's 700 KB for a screen of Latin text),
  // else read whole through the asset interface.
  class Bytes {
   public:
    Bytes() = default;
    static Bytes read(const std::filesystem::path& locator, std::string& why);
    Bytes(Bytes&& other) noexcept { *this = std::move(other); }
    Bytes& operator=(Bytes&& other) noexcept;
    ~Bytes() { unmap(); }
    const char* data() const { return mapped_ ? static_cast<const char*>(mapped_) : read_.data(); }
    std::size_t size() const { return mapped_ ? mappedSize_ : read_.size(); }
    bool empty() const { return size() == 0; }

   private:
    void unmap();
    std::string read_;
    void* mapped_ = nullptr;
    std::size_t mappedSize_ = 0;
  };
  struct Face {
    std::filesystem::path file;
    Bytes bytes;  // the file's; empty: not found or unreadable
    std::string error;
    enum class From { Assets, Remembered, Fontconfig } from = From::Fontconfig;
  };
  // The files fontconfig found in an earlier run, [0] regular, [1] bold (empty: none).
  struct Remembered {
    std::filesystem::path files[2];
    std::string problem;  // why the list could not be used, for the log
  };
  struct Found {
    Remembered remembered;
    Face faces[2];
  };
  static Remembered readRemembered(const std::filesystem::path& file);
  static Face load(const std::filesystem::path& assetFonts, const std::filesystem::path& remembered, bool bold);
  static bool isOurFace(const Face& f, bool bold);
  void remember(bool bold, const std::filesystem::path& file);
  const Face& face(bool bold);

  struct Fallback {
    FaceFile where;
    Bytes bytes;
    std::map<std::pair<int, bool>, std::pair<TTF_Font*, float>> open;  // font, scale
  };
  // The fallback face for a character (one grapheme cluster) the main face lacks, or -1.
  int fallbackFor(std::string_view cluster, TTF_Font* main);
  int fallbackIndex(char32_t codePoint, bool colour);
  // The page's fallback font for a code point, from Font/fallbacks.txt; none while it is
  // still being fetched (`pending` set) or when no font has it.
  std::optional<FaceFile> pageFallback(char32_t codePoint, bool colour, bool& pending);
  struct PageFont {
    std::string name;
    bool colour = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;  // sorted, inclusive
  };
  std::optional<std::vector<PageFont>> pageFonts_;  // read on first use
  std::pair<TTF_Font*, float> openFallback(int index, int pixels, bool bold, TTF_Font* main);

  Log& log_;
  std::vector<Fallback> fallbacks_;
  std::map<std::pair<char32_t, bool>, int> fallbackOf_;  // code point, colour -> index or -1
  bool ttfReady_ = false;
  bool reported_ = false;
  std::filesystem::path assetFonts_, rememberedFile_;
  std::future<Found> pending_;
  std::optional<Found> found_;  // once the worker is done; its faces are moved to faces_
  std::optional<Face> faces_[2];
  std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace engine
