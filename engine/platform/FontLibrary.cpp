/*
 * Finds, reads and opens the fonts for drawing text, and splits a text into stretches by the face
 * that can draw them. A worker started in the constructor looks for the regular and bold files;
 * the first face() call waits for it and checks a remembered file before using it. spans() takes
 * the main face from font(), then asks fallbackFor() and openFallback() about clusters beyond
 * plain ASCII. The file bytes stay in memory because opened fonts read from them. Lookups are
 * cached, failures included, except for a fallback font that is still being fetched.
 */
#include "engine/platform/FontLibrary.h"

#include <SDL_ttf.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#elif !defined(__ANDROID__)
#include <fontconfig/fontconfig.h>
#endif

#include <nlohmann/json.hpp>

#if !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/AssetFiles.h"
#include "engine/core/WorkerLaunch.h"
#include "engine/core/Log.h"
#include "engine/ui/TextBreaks.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kPageFontList = "fallbacks.txt";
constexpr const char* kPageFontFolder = "/fonts";  // where the page puts a fetched fallback font
// One counter for the whole process, not one per library. A changed value means that a character
// whose font was still pending may now be drawable.
std::atomic<std::uint64_t> fallbacksArrived{0};

#if defined(__EMSCRIPTEN__)
// Asks the page to fetch a fallback font into kPageFontFolder (page/fonts.js); it calls
// FontLibrary::fallbackArrived() when the file is there.
EM_JS(void, askPageForFont, (const char* name), {
  if (Module.thWantFont) Module.thWantFont(UTF8ToString(name));
});
#endif

// "4e00-9fff" or "20": one range of hex code points; false for anything else.
bool parseRange(const std::string& word, std::pair<char32_t, char32_t>& range) {
  // The word must be used up to its end, so "4e0g" fails. An empty word is an error to from_chars,
  // which also refuses "-9fff" and "4e00-".
  auto hex = [](const char* from, const char* to, char32_t& out) {
    std::uint32_t v = 0;
    auto [end, ec] = std::from_chars(from, to, v, 16);
    out = char32_t(v);
    return ec == std::errc() && end == to && v <= 0x10FFFF;
  };
  const char* begin = word.data();
  const char* end = begin + word.size();
  const char* dash = std::find(begin, end, '-');
  // The comma expression copies the first bound into the second and yields true, so "20" becomes
  // the range 0x20 to 0x20.
  if (dash == end) return hex(begin, end, range.first) && (range.second = range.first, true);
  return hex(begin, dash, range.first) && hex(dash + 1, end, range.second) && range.first <= range.second;
}
}  // namespace

std::uint64_t FontLibrary::revision() { return fallbacksArrived.load(); }
void FontLibrary::fallbackArrived() { ++fallbacksArrived; }

FontLibrary::FontLibrary(Log& log, std::filesystem::path assetFonts, std::filesystem::path remembered)
    : log_(log), assetFonts_(std::move(assetFonts)), rememberedFile_(std::move(remembered)) {
  // A failed start is logged, not thrown: font() then returns null for every request and spans()
  // returns nothing.
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) log_.error(std::string("fonts: SDL2_ttf did not start: ") + TTF_GetError());
  // Both faces on one worker: fontconfig, if asked, sets itself up once.
  pending_ = std::async(kWorkerLaunch, [assets = assetFonts_, file = rememberedFile_] {
    // Works on copies of the two paths and does not log. Problems travel back inside Found, and
    // face() reports them on the thread that asks for a font.
    Found f;
    if (!file.empty()) f.remembered = readRemembered(file);
    for (int bold = 0; bold < 2; ++bold) f.faces[bold] = load(assets, f.remembered.files[bold], bold == 1);
    return f;
  });
}

FontLibrary::~FontLibrary() {
  // Opened fonts read from the bytes in faces_ and fallbacks_, which outlive them.
  for (auto& [key, f] : open_)
    if (f) TTF_CloseFont(f);
  for (auto& fb : fallbacks_)
    for (auto& [key, f] : fb.open)
      if (f.first) TTF_CloseFont(f.first);
  // Comes after the closing loops, since fonts must be closed while SDL2_ttf is still running.
  if (ttfReady_) TTF_Quit();
}

std::filesystem::path FontLibrary::locate(bool bold, std::string& error) {
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
  (void)bold;
  error = std::string("a phone or a page has no fontconfig: pack the \"") + kFamily + "\" files into the assets' " +
          kAssetFolder + " folder";
  return {};
#else
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // fontconfig needs both substitution steps before a match, to apply the user's configuration and
  // fill in the properties left open.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::filesystem::path found;
  if (match) {
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    // FcFontMatch answers with the nearest font it has, which can be another family. Without this
    // comparison a system lacking the family would silently draw with a different face.
    bool sameFamily = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                      std::string(reinterpret_cast<const char*>(family)) == kFamily;
    if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      found = reinterpret_cast<const char*>(file);
    // The family and file strings belong to the match, so the path is copied into `found` before
    // this.
    FcPatternDestroy(match);
  }
  if (found.empty())
    error = std::string("fontconfig knows no \"") + kFamily + "\" font (install the package fonts-dejavu-core)";
  return found;
#endif
}

namespace {
// Indexed by weight, 0 regular and 1 bold, like the arrays of files and faces; used both for
// reading and for writing the remembered file.
constexpr const char* kRememberedKeys[2] = {"regular", "bold"};
}

// Maps a regular file into memory where the platform allows it, and otherwise falls back to a copy
// read through readAssetFile(). Only that second way fills `why`. An empty result means that
// neither worked.
FontLibrary::Bytes FontLibrary::Bytes::read(const std::filesystem::path& locator, std::string& why) {
  Bytes b;
#if !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  std::error_code ec;
  if (std::filesystem::is_regular_file(locator, ec)) {
    int fd = ::open(locator.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // mmap refuses a length of zero, so an empty file goes on to the ordinary read.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
      void* at = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (at != MAP_FAILED) {
        b.mapped_ = at;
        b.mappedSize_ = std::size_t(st.st_size);
      }
    }
    // The mapping stays valid after its descriptor is closed.
    if (fd >= 0) ::close(fd);
    if (b.mapped_) return b;
  }
#endif
  if (std::optional<std::string> bytes = readAssetFile(locator, why)) b.read_ = std::move(*bytes);
  return b;
}

// Releases the mapping held so far, then takes over the other's and leaves it without one, so that
// a mapping has a single owner. The self check matters because unmap() would otherwise destroy the
// very bytes being moved.
FontLibrary::Bytes& FontLibrary::Bytes::operator=(Bytes&& other) noexcept {
  if (this == &other) return *this;
  unmap();
  read_ = std::move(other.read_);
  mapped_ = std::exchange(other.mapped_, nullptr);
  mappedSize_ = std::exchange(other.mappedSize_, 0);
  return *this;
}

void FontLibrary::Bytes::unmap() {
#if !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  if (mapped_) ::munmap(mapped_, mappedSize_);
#endif
  mapped_ = nullptr;
  mappedSize_ = 0;
}

FontLibrary::Remembered FontLibrary::readRemembered(const std::filesystem::path& file) {
  Remembered r;
  std::ifstream in(file, std::ios::binary);
  if (!in) return r;  // none yet
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, broken JSON gives a discarded value instead of a throw inside the
  // worker.
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    r.problem = "not a JSON object";
    return r;
  }
  for (int bold = 0; bold < 2; ++bold) {
    auto it = j.find(kRememberedKeys[bold]);
    // A missing key is no problem: that weight's name stays empty and load() looks elsewhere.
    if (it == j.end()) continue;
    if (!it->is_string() || it->get<std::string>().empty()) {
      r.problem = std::string("\"") + kRememberedKeys[bold] + "\" is not a file name";
      // One bad entry drops both names, even a good "regular" read just before.
      return Remembered{{}, r.problem};
    }
    r.files[bold] = it->get<std::string>();
  }
  return r;
}

// Tries the asset folder, then the remembered file, then fontconfig through locate(). An asset
// file that exists ends the search even if it cannot be read; the face then has empty bytes and an
// error. An unreadable remembered file is passed over without a message.
FontLibrary::Face FontLibrary::load(const std::filesystem::path& assetFonts, const std::filesystem::path& remembered,
                                    bool bold) {
  Face f;
  if (!assetFonts.empty()) {
    auto own = assetFonts / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    if (assetFileExists(own)) {
      f.file = own;
      f.from = Face::From::Assets;
    }
  }
  std::string why;
  if (f.file.empty() && !remembered.empty()) {
    // Read here; whether it is still our face is checked where SDL2_ttf may open it.
    if (Bytes bytes = Bytes::read(remembered, why); !bytes.empty()) {
      f.file = remembered;
      f.from = Face::From::Remembered;
      f.bytes = std::move(bytes);
      return f;
    }
  }
  if (f.file.empty()) f.file = locate(bold, f.error);
  // locate() has already put the reason into f.error.
  if (f.file.empty()) return f;
  f.bytes = Bytes::read(f.file, why);
  if (f.bytes.empty()) f.error = "cannot read " + f.file.string() + " (reinstall fonts-dejavu-core)";
  return f;
}

// Opens the font just to read its names, so the size of 16 has no effect on the answer. With
// `bold` true the style "Bold" passes and "Bold Oblique" does not; with `bold` false a style
// containing "Bold" fails.
bool FontLibrary::isOurFace(const Face& f, bool bold) {
  SDL_RWops* rw = f.bytes.empty() ? nullptr : SDL_RWFromConstMem(f.bytes.data(), int(f.bytes.size()));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, 16) : nullptr;
  if (!font) return false;
  const char* family = TTF_FontFaceFamilyName(font);
  const char* style = TTF_FontFaceStyleName(font);
  std::string styleName = style ? style : "";
  bool ours = family && std::string(family) == kFamily && (styleName.find("Bold") != std::string::npos) == bold &&
              styleName.find("Oblique") == std::string::npos && styleName.find("Italic") == std::string::npos;
  TTF_CloseFont(font);
  return ours;
}

void FontLibrary::remember(bool bold, const std::filesystem::path& file) {
  Remembered& r = found_->remembered;
  // Nothing is written when the name is unchanged, so a normal start leaves the file alone.
  if (rememberedFile_.empty() || r.files[bold ? 1 : 0] == file) return;
  // Updated before the write, so after a failed write the same path is not tried again in this
  // run. The other weight's name is kept and written along with it.
  r.files[bold ? 1 : 0] = file;
  nlohmann::json j = nlohmann::json::object();
  for (int b = 0; b < 2; ++b)
    if (!r.files[b].empty()) j[kRememberedKeys[b]] = r.files[b].string();
  std::filesystem::path temp = rememberedFile_;
  temp += ".new";
  std::error_code ec;
  {
    // Written under a temporary name and renamed over the old file afterwards, so an interrupted
    // write leaves the old content in place. The inner scope closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << j.dump() << '\n';
    if (!out.flush()) ec = std::make_error_code(std::errc::io_error);
  }
  if (!ec) std::filesystem::rename(temp, rememberedFile_, ec);
  if (ec)
    log_.warn("fonts: cannot write " + rememberedFile_.string() + " (" + ec.message() +
              "); fontconfig is asked again next time");
}

const FontLibrary::Face& FontLibrary::face(bool bold) {
  auto& slot = faces_[bold ? 1 : 0];
  if (!slot) {
    if (!found_) {
      // Blocks until the worker is done. A future can be read only once, so the result is kept in
      // found_ and the other weight is taken from there.
      found_ = pending_.get();
      if (!found_->remembered.problem.empty())
        log_.warn("fonts: cannot use " + rememberedFile_.string() + " (" + found_->remembered.problem +
                  "); asking fontconfig");
    }
    slot = std::move(found_->faces[bold ? 1 : 0]);
    // A remembered file that is no longer the face it was (replaced, another font): found anew.
    if (slot->from == Face::From::Remembered && !isOurFace(*slot, bold)) {
      log_.warn("fonts: " + slot->file.string() + " is no longer DejaVu Sans" + (bold ? " Bold" : "") +
                "; asking fontconfig");
      // The empty path keeps load() from taking the rejected file again.
      slot = load(assetFonts_, {}, bold);
    }
    // Only a path that fontconfig supplied is worth storing; the asset folder is checked first on
    // every start anyway.
    if (slot->from == Face::From::Fontconfig && !slot->bytes.empty()) remember(bold, slot->file);
    // A missing bold face is not reported, because font() can embolden the regular one. A missing
    // regular face means no text, and reported_ limits that message to one.
    if (slot->bytes.empty() && !bold && !reported_) {
      reported_ = true;
      log_.error("fonts: " + slot->error + "; text is not drawn");
    }
  }
  return *slot;
}

TTF_Font* FontLibrary::font(int pixels, bool bold) {
  if (!ttfReady_ || pixels <= 0) return nullptr;
  auto key = std::make_pair(pixels, bold);
  // May return a cached null, for a size and weight that could not be opened before.
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const Face* chosen = &face(bold);
  bool synthetic = false;
  // Without a bold file, the regular face is opened and SDL2_ttf thickens it.
  if (chosen->bytes.empty() && bold) {
    chosen = &face(false);
    synthetic = true;
  }
  TTF_Font* f = nullptr;
  if (!chosen->bytes.empty()) {
    // SDL reads these bytes in place without copying them, so they must outlive the font. The 1
    // passed to TTF_OpenFontRW hands the stream itself over to SDL2_ttf for freeing.
    SDL_RWops* rw = SDL_RWFromConstMem(chosen->bytes.data(), int(chosen->bytes.size()));
    f = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!f && !reported_) {
      reported_ = true;
      log_.error("fonts: cannot open " + chosen->file.string() + ": " + TTF_GetError() +
                 " (reinstall fonts-dejavu-core)");
    }
    if (f && synthetic) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  }
  // A failure is remembered too, so that it is not retried every frame.
  open_[key] = f;
  return f;
}

std::optional<FontLibrary::FaceFile> FontLibrary::locateFallback(char32_t codePoint, bool colour) {
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
  (void)codePoint;
  (void)colour;
  return std::nullopt;
#else
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, FcChar32(codePoint));
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
  if (colour) FcPatternAddBool(pattern, FC_COLOR, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // Sorted best match first. FcFalse keeps fonts whose characters are already covered by earlier
  // ones; trimming could drop the colour font wanted here.
  FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  FcCharSetDestroy(wanted);
  std::optional<FaceFile> found;
  for (int i = 0; sorted && i < sorted->nfont && !found; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    FcBool isColour = FcFalse;
    int index = 0;
    // The sort only ranks fonts, and those lacking the character are in the list too, so each
    // candidate's character set is checked.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, FcChar32(codePoint)))
      continue;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    // A font without this property leaves isColour at FcFalse and is skipped when colour is
    // wanted. The index below likewise stays 0 if absent; it picks a face inside a .ttc
    // collection.
    FcPatternGetBool(font, FC_COLOR, 0, &isColour);
    if (colour && !isColour) continue;
    // Only outline and colour fonts SDL2_ttf opens (not the X server's bitmap formats).
    std::string ext = std::filesystem::path(reinterpret_cast<const char*>(file)).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext != ".ttf" && ext != ".otf" && ext != ".ttc") continue;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    found = FaceFile{reinterpret_cast<const char*>(file), index};
  }
  if (sorted) FcFontSetDestroy(sorted);
  return found;
#endif
}

std::optional<FontLibrary::FaceFile> FontLibrary::pageFallback(char32_t codePoint, bool colour, bool& pending) {
  pending = false;
  // Read on first use. A missing list leaves an empty vector behind, so the file is not tried, nor
  // the warning repeated, for each character.
  if (!pageFonts_) {
    pageFonts_.emplace();
    std::string why;
    std::optional<std::string> text = assetFonts_.empty() ? std::nullopt : readAssetFile(assetFonts_ / kPageFontList, why);
    if (!text) log_.warn("fonts: no list of fallback fonts (" + why + "): characters DejaVu Sans lacks show as boxes");
    std::istringstream lines(text.value_or(""));
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      PageFont font;
      std::string kind, word;
      // A line is a file name, True or False for colour, then ranges, as in "Face.otf False 20-7e
      // 4e00-9fff". The name may not contain a slash, as it is joined to kPageFontFolder.
      bool ok = bool(words >> font.name >> kind) && (kind == "True" || kind == "False") &&
                font.name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-") ==
                    std::string::npos;
      font.colour = kind == "True";
      std::pair<char32_t, char32_t> range;
      while (ok && words >> word) {
        ok = parseRange(word, range);
        font.ranges.push_back(range);
      }
      // A single bad range rejects the whole line, including the ranges already stored. Blank
      // lines are skipped without a warning.
      if (!ok) {
        if (!line.empty()) log_.warn("fonts: a line of " + std::string(kPageFontList) + " is not understood: " + line.substr(0, 80));
        continue;
      }
      // The binary search below needs the ranges in order.
      std::sort(font.ranges.begin(), font.ranges.end());
      pageFonts_->push_back(std::move(font));
    }
  }
  for (const PageFont& font : *pageFonts_) {
    if (colour && !font.colour) continue;
    // Finds the last range starting at or below the code point. With 20-7e and 4e00-9fff, 5000
    // lands on the second and is inside; a00 lands on the first, which ends too early. Looking at
    // just one range relies on a font's ranges not overlapping.
    auto after = std::upper_bound(font.ranges.begin(), font.ranges.end(), std::make_pair(codePoint, char32_t(0x10FFFF)));
    if (after == font.ranges.begin() || std::prev(after)->second < codePoint) continue;
    std::filesystem::path file = std::filesystem::path(kPageFontFolder) / font.name;
    if (assetFileExists(file)) return FaceFile{file, 0};
#if defined(__EMSCRIPTEN__)
    askPageForFont(font.name.c_str());  // the page asks the server once per font
#endif
    // Tells fallbackIndex() not to cache this miss. Later fonts in the list are not tried
    // meanwhile, so the order of the list decides which font is used.
    pending = true;
    return std::nullopt;
  }
  return std::nullopt;
}

// Returns a position in fallbacks_, or -1 for none. The -1 is cached as well, so a character that
// no font has is searched for once.
int FontLibrary::fallbackIndex(char32_t codePoint, bool colour) {
  auto key = std::make_pair(codePoint, colour);
  if (auto it = fallbackOf_.find(key); it != fallbackOf_.end()) return it->second;
  int index = -1;
#if defined(__EMSCRIPTEN__)
  bool pending = false;
  std::optional<FaceFile> found = pageFallback(codePoint, colour, pending);
  if (pending) return -1;  // asked again once it has arrived
#else
  std::optional<FaceFile> found = locateFallback(codePoint, colour);
#endif
  if (std::optional<FaceFile> where = found) {
    // Characters found in the same file and face share one entry, so its bytes are read once.
    for (std::size_t i = 0; i < fallbacks_.size() && index < 0; ++i)
      if (fallbacks_[i].where.file == where->file && fallbacks_[i].where.index == where->index) index = int(i);
    if (index < 0) {
      Fallback fb;
      fb.where = *where;
      std::string why;
      fb.bytes = Bytes::read(where->file, why);
      // An unreadable font still gets its entry. openFallback() then yields null for it and
      // spans() draws with the main face.
      if (fb.bytes.empty()) log_.warn("fonts: cannot read the fallback font " + where->file.string() + ": " + why);
      fallbacks_.push_back(std::move(fb));
      index = int(fallbacks_.size()) - 1;
    }
  }
  fallbackOf_[key] = index;
  return index;
}

// Returns the font with the scale to draw it at, or null and 1 on failure, cached either way. The
// key can leave out `main` because font() gives the same one for the same size and weight; it must
// not be null.
std::pair<TTF_Font*, float> FontLibrary::openFallback(int index, int pixels, bool bold, TTF_Font* main) {
  Fallback& fb = fallbacks_[std::size_t(index)];
  auto key = std::make_pair(pixels, bold);
  if (auto it = fb.open.find(key); it != fb.open.end()) return it->second;
  std::pair<TTF_Font*, float> made{nullptr, 1.0f};
  if (!fb.bytes.empty()) {
    SDL_RWops* rw = SDL_RWFromConstMem(fb.bytes.data(), int(fb.bytes.size()));
    made.first = rw ? TTF_OpenFontIndexRW(rw, 1, pixels, fb.where.index) : nullptr;
    if (!made.first) log_.warn("fonts: cannot open the fallback font " + fb.where.file.string() + ": " + TTF_GetError());
  }
  if (made.first) {
    // With a main height of 30 the limit is 45: a face 128 high gets the scale 30/128, about 0.23,
    // while one 40 high keeps 1. Only an unscaled face is emboldened.
    int own = TTF_FontHeight(made.first), wanted = TTF_FontHeight(main);
    // A face of fixed bitmaps answers any size with its own: scale it to the main face.
    if (own > wanted * 3 / 2) made.second = float(wanted) / float(own);
    else if (bold) TTF_SetFontStyle(made.first, TTF_STYLE_BOLD);
    TTF_SetFontHinting(made.first, TTF_HINTING_LIGHT);
  }
  fb.open[key] = made;
  return made;
}

// Returns -1 when the main face should draw the cluster, either because it has every character or
// because no fallback was found. Emoji try a colour font first, even if the main face has a glyph
// for them.
int FontLibrary::fallbackFor(std::string_view cluster, TTF_Font* main) {
  char32_t first = firstCodePoint(cluster);
  if (isEmojiCluster(cluster)) {
    if (int colour = fallbackIndex(first, true); colour >= 0) return colour;
  }
  bool mainHasAll = true;
  char32_t missing = first;
  for (auto& ch : utf8Chars(cluster)) {
    char32_t cp = firstCodePoint(ch);
    // Joiners and presentation selectors are not drawn on their own.
    if (cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E) continue;
    if (!TTF_GlyphIsProvided32(main, Uint32(cp))) {
      mainHasAll = false;
      missing = cp;
      break;
    }
  }
  // One missing character moves the whole cluster to the fallback, so that a letter and its
  // combining mark come from one font. The fallback is chosen for the missing character alone.
  return mainHasAll ? -1 : fallbackIndex(missing, false);
}

// The spans point into `text`, which must outlive them. Together they cover it in order, without
// gaps.
std::vector<FontLibrary::Span> FontLibrary::spans(std::string_view text, int pixels, bool bold) {
  TTF_Font* main = font(pixels, bold);
  if (!main) return {};
  bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x80; });
  // Skips the cluster search for pure ASCII. An empty text also ends here, as one empty span.
  if (ascii) return {Span{text, main, 1}};
  std::vector<std::size_t> bounds = graphemeBounds(text);
  std::vector<Span> out;
  int current = -2;  // the face of the last span: -1 main, else a fallback
  // The bounds are the cluster starts plus the end of the text, so {0, 1, 4} means two clusters.
  for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
    std::string_view cluster = text.substr(bounds[i], bounds[i + 1] - bounds[i]);
    // The size matters because an ASCII letter may carry a combining mark, and that cluster needs
    // the full check.
    bool plain = (unsigned char)cluster[0] < 0x80 && cluster.size() == 1;
    int face = plain ? -1 : fallbackFor(cluster, main);
    std::pair<TTF_Font*, float> drawn{main, 1.0f};
    if (face >= 0) drawn = openFallback(face, pixels, bold, main);
    // Resetting the face to -1 lets the cluster join neighbouring stretches of the main face.
    if (!drawn.first) {
      face = -1;
      drawn = {main, 1.0f};
    }
    if (face == current && !out.empty()) {
      // Lengthens the last span from its own start to the end of this cluster. For "ab" the span
      // "a" at offset 0 grows to length 2; a following cluster from another face starts a new
      // span.
      out.back().text = text.substr(out.back().text.data() - text.data(), bounds[i + 1] - (out.back().text.data() - text.data()));
    } else {
      out.push_back(Span{cluster, drawn.first, drawn.second});
      current = face;
    }
  }
  return out;
}

}  // namespace engine
