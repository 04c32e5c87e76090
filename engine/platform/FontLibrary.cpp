#include "engine/platform/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kFamily = "DejaVu Sans";
}

FontLibrary::FontLibrary(Log& log) : log_(log) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) log_.error(std::string("fonts: SDL2_ttf did not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  for (auto& [key, f] : open_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

std::filesystem::path FontLibrary::locate(bool bold, std::string& error) {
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
}

const std::filesystem::path& FontLibrary::file(bool bold) {
  auto& slot = files_[bold ? 1 : 0];
  if (!slot) {
    std::string error;
    slot = locate(bold, error);
    if (slot->empty() && !bold && !reported_) {
      reported_ = true;
      log_.error("fonts: " + error + "; text is not drawn");
    }
  }
  return *slot;
}

TTF_Font* FontLibrary::font(int pixels, bool bold) {
  if (!ttfReady_ || pixels <= 0) return nullptr;
  auto key = std::make_pair(pixels, bold);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const std::filesystem::path* path = &file(bold);
  bool synthetic = false;
  if (path->empty() && bold) {
    path = &file(false);
    synthetic = true;
  }
  TTF_Font* f = nullptr;
  if (!path->empty()) {
    f = TTF_OpenFont(path->string().c_str(), pixels);
    if (!f && !reported_) {
      reported_ = true;
      log_.error("fonts: cannot open " + path->string() + ": " + TTF_GetError() + " (reinstall fonts-dejavu-core)");
    }
    if (f && synthetic) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  }
  // A failure is remembered too, so that it is not retried every frame.
  open_[key] = f;
  return f;
}

}  // namespace engine
