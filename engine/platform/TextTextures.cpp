/*
 * Turns text commands into cached textures with the measurements a caret or underline needs. A
 * request converts canvas sizes to pixels, looks up the entry of its owner and slot, and lays out
 * and renders again only when the key differs or the fonts have changed. Layout measures with the
 * same font spans that drawing later uses, so pieces land where they were measured. The end of
 * each frame advances the counter by which entries age, and frees those left unused too long.
 */
#include "engine/platform/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/FontLibrary.h"
#include "engine/platform/TextLayout.h"

namespace engine {

namespace {

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color sdlColor(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// In a block 200 wide, a line of 50 starts at 0, 150 or 75 for left, right and centre.
int alignedX(HAlign a, int blockWidth, int lineWidth) {
  switch (a) {
    case HAlign::Left: return 0;
    case HAlign::Right: return blockWidth - lineWidth;
    case HAlign::Center: break;
  }
  return (blockWidth - lineWidth) / 2;
}

// The width in pixels of `s` at `pixels`, each piece in the font that draws it.
int widthIn(FontLibrary& fonts, int pixels, bool bold, std::string_view s) {
  int total = 0;
  for (const FontLibrary::Span& span : fonts.spans(s, pixels, bold)) {
    int w = 0, h = 0;
    TTF_SizeUTF8(span.font, std::string(span.text).c_str(), &w, &h);
    // Rounded span by span, just as drawPiece advances, so that measured and drawn positions
    // agree: 33 pixels at scale 0.5 count as 17 in both.
    total += span.scale == 1 ? w : int(std::lround(float(w) * span.scale));
  }
  return total;
}

std::vector<TextLine> layoutRuns(const TextCommand& cmd, int wrapWidth, FontLibrary& fonts, int pixels) {
  std::vector<TextRun> own;
  // A literal becomes one run without a colour, which is later drawn in the command's colour.
  if (!cmd.runs) own.push_back(TextRun{cmd.literal, std::nullopt});
  return TextLayout::layout(cmd.runs ? *cmd.runs : own, wrapWidth, [&fonts, pixels, bold = cmd.bold](std::string_view s) {
    return widthIn(fonts, pixels, bold, s);
  });
}

// `s` scaled by `scale` (below 1), halving first so that a large bitmap keeps its detail.
SDL_Surface* scaledDown(SDL_Surface* s, float scale) {
  int w = std::max(1, int(std::lround(float(s->w) * scale))), h = std::max(1, int(std::lround(float(s->h) * scale)));
  SDL_Surface* from = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  // Halves while both sides stay at least twice the target, because a linear filter that shrinks
  // by much more than two skips source pixels. A 136 pixel side at scale 0.25 goes to 68 and then
  // to 34. The caller keeps ownership of the surface passed in and owns the result, which is null
  // when a step fails.
  while (from && from->w / 2 >= w * 2 && from->h / 2 >= h * 2) {
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, from->w / 2, from->h / 2, 32, SDL_PIXELFORMAT_ARGB8888);
    if (half && SDL_SoftStretchLinear(from, nullptr, half, nullptr) != 0) SDL_FreeSurface(std::exchange(half, nullptr));
    SDL_FreeSurface(from);
    from = half;
  }
  SDL_Surface* out = from ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  if (out && SDL_SoftStretchLinear(from, nullptr, out, nullptr) != 0) SDL_FreeSurface(std::exchange(out, nullptr));
  if (from) SDL_FreeSurface(from);
  return out;
}

// Draws `text` into `block` with its left end at x and the line's top at y, each piece in
// the font that has it, on the main font's baseline.
void drawPiece(SDL_Surface* block, FontLibrary& fonts, int pixels, bool bold, std::string_view text, SDL_Color color,
               int x, int y) {
  std::vector<FontLibrary::Span> spans = fonts.spans(text, pixels, bold);
  if (spans.empty()) return;
  int ascent = TTF_FontAscent(fonts.font(pixels, bold));
  for (const FontLibrary::Span& span : spans) {
    std::string piece(span.text);
    int advance = 0, h = 0;
    TTF_SizeUTF8(span.font, piece.c_str(), &advance, &h);
    SDL_Surface* s = TTF_RenderUTF8_Blended(span.font, piece.c_str(), color);
    // Moves a span down by the difference in ascent so the baselines meet: a main ascent of 20 and
    // a span ascent of 16 give 4. A scaled bitmap starts at the line's top instead.
    int dy = ascent - TTF_FontAscent(span.font);
    if (s && span.scale != 1) {
      SDL_Surface* scaled = scaledDown(s, span.scale);
      SDL_FreeSurface(s);
      s = scaled;
      advance = int(std::lround(float(advance) * span.scale));
      dy = 0;
    }
    if (s) {
      // Copied, not blended: blending onto the transparent block would darken the edges.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, y + dy, s->w, s->h};
      SDL_BlitSurface(s, nullptr, block, &at);
      SDL_FreeSurface(s);
    }
    // Advances even when nothing could be rendered, so the spans after it keep their measured
    // places.
    x += advance;
  }
}

int longestOf(const std::vector<TextLine>& lines) {
  int longest = 0;
  for (auto& l : lines) longest = std::max(longest, l.width);
  return longest;
}

bool anyBroken(const std::vector<TextLine>& lines) {
  for (auto& l : lines)
    if (l.brokenWord) return true;
  return false;
}

int toPixels(float canvas, float scale, float most) {
  // Clamped before the conversion, since casting a float outside the range of int is undefined; a
  // value that is not finite gives 0.
  float v = canvas * scale;
  return std::isfinite(v) ? int(std::lround(std::clamp(v, 0.0f, most))) : 0;
}

}  // namespace

// The cache owns its textures and must be destroyed before its renderer, because
// SDL_DestroyRenderer frees the renderer's textures itself.
TextTextures::~TextTextures() {
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

bool TextTextures::fitsBox(int lines, int longest, bool brokenWord, int pixels, int lineSkip, int boxW, int boxH) {
  // The last line counts only its font size, the ones above it a full line skip: three lines at 24
  // pixels with a skip of 28 need 2 * 28 + 24 = 80.
  return !brokenWord && longest <= boxW && (std::max(1, lines) - 1) * lineSkip + pixels <= boxH;
}

const TextTextures::Entry* TextTextures::find(std::int64_t owner, int slot) const {
  auto it = entries_.find({owner, slot});
  return it == entries_.end() ? nullptr : &it->second;
}

// The largest size in [minPixels, pixels] at which the text fits the box; minPixels when
// none does. Fitting only gets easier as the size goes down, so bisection finds it.
int TextTextures::bestFitPixels(const Entry& e, const TextCommand& cmd) {
  auto fits = [&](int px) {
    TTF_Font* font = fonts_.font(px, cmd.bold);
    // Without a font there is nothing to measure, so the search ends at once with the largest
    // size.
    if (!font) return true;
    auto lines = layoutRuns(cmd, e.wrapWidth, fonts_, px);
    return fitsBox(int(lines.size()), longestOf(lines), anyBroken(lines), px, TTF_FontLineSkip(font), e.fitWidth,
                   e.fitHeight);
  };
  int lo = e.minPixels, hi = e.pixels;
  if (fits(hi)) return hi;
  if (!fits(lo)) return lo;
  // Here lo fits and hi does not, and each step keeps it so until they are neighbours. From 10 and
  // 40 with 22 the largest that fits, the middles are 25, 17, 21, 23 and 22.
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

bool TextTextures::matches(const Entry& e, const TextCommand& cmd, int pixels, int wrapWidth, int fitW, int fitH,
                           int minPixels) const {
  bool isLiteral = cmd.runs == nullptr;
  if (e.isLiteral != isLiteral) return false;
  // Runs are compared by revision alone, so changed runs must come with a new revision; literals
  // are compared by their text.
  if (isLiteral ? e.literal != cmd.literal : e.revision != cmd.revision) return false;
  return e.pixels == pixels && e.wrapWidth == wrapWidth && e.fitWidth == fitW && e.fitHeight == fitH &&
         e.minPixels == minPixels && e.bold == cmd.bold && e.wrap == cmd.wrap &&
         e.color == cmd.color && e.halign == cmd.halign && e.underlineFrom == cmd.underlineFrom;
}

// The returned entry stays in place in the map until endFrame() frees it, but another call for the
// same owner and slot may replace its contents and texture.
const TextTextures::Entry* TextTextures::get(const TextCommand& cmd, float scale) {
  // Sizes beyond any screen's height are clamped rather than given to the rasteriser.
  int pixels = std::max(1, toPixels(cmd.fontSize, scale, float(kMaxPixels)));
  int wrapWidth = cmd.wrap ? toPixels(cmd.box.w, scale, 16384.0f) : 0;
  // Zero means no best fit. The box's size then stays out of the key, so resizing the box does not
  // by itself make an unwrapped text again.
  int minPixels = 0, fitW = 0, fitH = 0;
  if (cmd.minFontSize > 0 && cmd.minFontSize < cmd.fontSize) {
    minPixels = std::clamp(toPixels(cmd.minFontSize, scale, float(kMaxPixels)), 1, pixels);
    fitW = toPixels(cmd.box.w, scale, 16384.0f);
    fitH = toPixels(cmd.box.h, scale, 16384.0f);
  }
  // A fallback font that arrived since (a page fetches them when first needed) draws what
  // the blocks made before showed as boxes.
  if (std::uint64_t fonts = FontLibrary::revision(); fonts != fontsRevision_) {
    fontsRevision_ = fonts;
    // Only marks the blocks; each old texture is destroyed when its block is next requested or
    // aged out.
    for (auto& [key, made] : entries_) made.made = false;
  }
  Entry& e = entries_[{cmd.owner, cmd.slot}];
  e.lastUsed = frame_;
  if (!e.made || !matches(e, cmd, pixels, wrapWidth, fitW, fitH, minPixels)) {
    // Must come before the reset below, which would lose the only pointer to the texture.
    if (e.texture) SDL_DestroyTexture(e.texture);
    e = Entry{};
    e.lastUsed = frame_;
    e.isLiteral = cmd.runs == nullptr;
    e.revision = cmd.revision;
    e.literal = e.isLiteral ? cmd.literal : std::string();
    e.pixels = pixels;
    e.wrapWidth = wrapWidth;
    e.fitWidth = fitW;
    e.fitHeight = fitH;
    e.minPixels = minPixels;
    e.bold = cmd.bold;
    e.wrap = cmd.wrap;
    e.color = cmd.color;
    e.halign = cmd.halign;
    e.underlineFrom = cmd.underlineFrom;
    e.made = true;
    render(e, cmd);
  }
  // The line height stays 0 when no font was found. Empty text still returns an entry, with caret
  // position but a null texture, so callers must check the texture before drawing.
  return e.lineHeight > 0 ? &e : nullptr;
}

bool TextTextures::render(Entry& e, const TextCommand& cmd) {
  e.drawnPixels = e.minPixels > 0 ? bestFitPixels(e, cmd) : e.pixels;
  TTF_Font* font = fonts_.font(std::max(1, e.drawnPixels), cmd.bold);
  if (!font) return false;
  ++renders_;
  int px = std::max(1, e.drawnPixels);
  std::vector<TextLine> lines = layoutRuns(cmd, e.wrapWidth, fonts_, px);
  e.lineHeight = TTF_FontLineSkip(font);
  e.ascent = TTF_FontAscent(font);
  int longest = longestOf(lines);
  e.lines = int(lines.size());
  e.longest = longest;
  e.brokenWord = anyBroken(lines);
  e.width = std::max(1, e.wrapWidth > 0 ? e.wrapWidth : longest);
  e.height = std::max(1, int(lines.size()) * e.lineHeight);
  const TextLine& last = lines.back();
  // The caret goes after the last line's aligned end: a centred line of 50 in a block of 200
  // starts at 75 and ends at 125.
  e.endX = alignedX(cmd.halign, e.width, last.width) + last.width;
  e.endY = (int(lines.size()) - 1) * e.lineHeight;
  if (cmd.underlineFrom != std::string::npos && cmd.runs == nullptr) {
    // The offset counts bytes and must not exceed the literal's length, since substr throws beyond
    // it.
    e.underlineX0 = alignedX(cmd.halign, e.width, last.width) + widthIn(fonts_, px, cmd.bold, cmd.literal.substr(0, cmd.underlineFrom));
    e.underlineX1 = e.endX;
  }
  if (longest == 0) return true;  // only the caret line: nothing to render

  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, e.width, e.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return false;
  SDL_FillRect(block, nullptr, 0);
  int y = 0;
  for (const TextLine& line : lines) {
    int x0 = alignedX(cmd.halign, e.width, line.width);
    for (const TextPiece& piece : line.pieces) {
      // Pieces of spaces alone have no pixels to draw, and skipping them shifts nothing because
      // each piece carries its own x.
      if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
      drawPiece(block, fonts_, px, cmd.bold, piece.text, sdlColor(piece.color.value_or(cmd.color)), x0 + piece.x, y);
    }
    y += e.lineHeight;
  }
  e.texture = SDL_CreateTextureFromSurface(renderer_, block);
  SDL_FreeSurface(block);
  if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  return e.texture != nullptr;
}

void TextTextures::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 10 survives until the counter reaches 611, the first age above
    // 600.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
