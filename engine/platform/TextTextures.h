#pragma once
// Text blocks as textures of one renderer, cached per (object, slot) so that a frame
// renders only the texts that changed. The key is what changes the pixels: the label's
// revision (or the literal text of a field), the pixel size, boldness, colour, alignment,
// wrapping and, for wrapped text, the width in pixels. An entry not asked for during
// kKeepFrames frames is freed.
//
// A block is as wide as the box when it wraps, else as its longest line; each line is
// aligned inside the block. Without a font (see FontLibrary) get() gives null. When a
// fallback font arrives (FontLibrary::revision()), every block is made again.
//
// Best fit (minFontSize > 0): the pixel size is the largest from fontSize down to
// minFontSize at which the text fits the box (see fitsBox), found by bisection; the box's
// size is then part of the key.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/platform/DisplayList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontLibrary;

class TextTextures {
 public:
  static constexpr std::uint64_t kKeepFrames = 600;
  static constexpr int kMaxPixels = 400;  // largest font size rendered, in pixels

  struct Entry {
    // The key.
    std::uint64_t revision = 0;
    std::string literal;
    int pixels = 0, wrapWidth = 0;
    int fitWidth = 0, fitHeight = 0, minPixels = 0;  // best fit only
    bool bold = false, wrap = false, isLiteral = false;
    Color color;
    HAlign halign = HAlign::Center;
    std::size_t underlineFrom = std::string::npos;
    // What was made.
    int drawnPixels = 0;               // the size drawn (below `pixels` after a best fit)
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int lineHeight = 0, ascent = 0;
    int endX = 0, endY = 0;            // where a caret after the text goes (top of last line)
    int lines = 0, longest = 0;        // lines laid out, the widest one's width
    bool brokenWord = false;           // a word was broken between characters
    int underlineX0 = 0, underlineX1 = 0;
    std::uint64_t lastUsed = 0;
    bool made = false;
  };

  TextTextures(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // The block for `cmd` at `scale` output pixels per canvas unit; null when nothing can
  // be drawn (no font, empty text).
  const Entry* get(const TextCommand& cmd, float scale);
  // The block made for (owner, slot) by the last get(), or null.
  const Entry* find(std::int64_t owner, int slot) const;
  // Whether text laid out as `lines` lines (the widest `longest` pixels, a word broken or
  // not) at `pixels` with `lineSkip` between lines fits a box of boxW x boxH pixels: no word
  // broken, no line wider than the box, and every line's em square inside its height.
  static bool fitsBox(int lines, int longest, bool brokenWord, int pixels, int lineSkip, int boxW, int boxH);
  // Call once per painted frame: ages and frees entries.
  void endFrame();
  // How many blocks were rendered since the cache was made (tests, benchmarks).
  std::uint64_t renders() const { return renders_; }

 private:
  bool matches(const Entry& e, const TextCommand& cmd, int pixels, int wrapWidth, int fitW, int fitH,
               int minPixels) const;
  bool render(Entry& e, const TextCommand& cmd);
  int bestFitPixels(const Entry& e, const TextCommand& cmd);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::map<std::pair<std::int64_t, int>, Entry> entries_;
  std::uint64_t frame_ = 0, renders_ = 0;
  std::uint64_t fontsRevision_ = 0;  // FontLibrary::revision() the blocks were made at
};

}  // namespace engine
