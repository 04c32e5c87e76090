#include "engine/platform/FontLibrary.h"

#include <SDL_ttf.h>
#ifndef __ANDROID__
#include <fontconfig/fontconfig.h>
#endif

#include <optional>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kFamily = "DejaVu Sans";
}

FontLibrary::FontLibrary(Log& log, std::filesystem::path assetFonts) : log_(log) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) log_.error(std::string("fonts: SDL2_ttf did not start: ") + TTF_GetError());
  // Both faces on one worker: fontconfig sets itself up once, for the first lookup.
  auto both = std::async(std::launch::async, [assetFonts] {
                return std::make_pair(load(assetFonts, false), load(assetFonts, true));
              }).share();
  pending_[0] = std::async(std::launch::deferred, [both] { return both.get().first; });
  pending_[1] = std::async(std::launch::deferred, [both] { return both.get().second; });
}

FontLibrary::~FontLibrary() {
  // Opened fonts read from the bytes in faces_, which outlive them.
  for (auto& [key, f] : open_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

std::filesystem::path FontLibrary::locate(bool bold, std::string& error) {
#ifdef __ANDROID__
  (void)bold;
  error = std::string("a phone has no fontconfig: pack the \"") + kFamily + "\" files into the assets' " +
          kAssetFolder + " folder";
  return {};
#else
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::filesystem::path found;
  if (match) {
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    bool sameFamily = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                      std::string(reinterpret_cast<const char*>(family)) == kFamily;
    if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      found = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  if (found.empty())
    error = std::string("fontconfig knows no \"") + kFamily + "\" font (install the package fonts-dejavu-core)";
  return found;
#endif
}

FontLibrary::Face FontLibrary::load(const std::filesystem::path& assetFonts, bool bold) {
  Face f;
  if (!assetFonts.empty()) {
    auto own = assetFonts / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    if (assetFileExists(own)) f.file = own;
  }
  if (f.file.empty()) f.file = locate(bold, f.error);
  if (f.file.empty()) return f;
  std::string why;
  std::optional<std::string> bytes = readAssetFile(f.file, why);
  if (bytes) f.bytes.assign(bytes->begin(), bytes->end());
  if (f.bytes.empty()) f.error = "cannot read " + f.file.string() + " (reinstall fonts-dejavu-core)";
  return f;
}

const FontLibrary::Face& FontLibrary::face(bool bold) {
  auto& slot = faces_[bold ? 1 : 0];
  if (!slot) {
    slot = pending_[bold ? 1 : 0].get();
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
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const Face* chosen = &face(bold);
  bool synthetic = false;
  if (chosen->bytes.empty() && bold) {
    chosen = &face(false);
    synthetic = true;
  }
  TTF_Font* f = nullptr;
  if (!chosen->bytes.empty()) {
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

}  // namespace engine
