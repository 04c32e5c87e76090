#include "engine/platform/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/FontLibrary.h"
#include "engine/platform/TextLayout.h"

namespace engine {

namespace {

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color sdlColor(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

int alignedX(HAlign a, int blockWidth, int lineWidth) {
  switch (a) {
    case HAlign::Left: return 0;
    case HAlign::Right: return blockWidth - lineWidth;
    case HAlign::Center: break;
  }
  return (blockWidth - lineWidth) / 2;
}

}  // namespace

TextTextures::~TextTextures() {
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

bool TextTextures::matches(const Entry& e, const TextCommand& cmd, int pixels, int wrapWidth) const {
  bool isLiteral = cmd.runs == nullptr;
  if (e.isLiteral != isLiteral) return false;
  if (isLiteral ? e.literal != cmd.literal : e.revision != cmd.revision) return false;
  return e.pixels == pixels && e.wrapWidth == wrapWidth && e.bold == cmd.bold && e.wrap == cmd.wrap &&
         e.color == cmd.color && e.halign == cmd.halign && e.underlineFrom == cmd.underlineFrom;
}

const TextTextures::Entry* TextTextures::get(const TextCommand& cmd, float scale) {
  // Sizes beyond any screen's height are clamped rather than given to the rasteriser.
  float wanted = cmd.fontSize * scale;
  int pixels = std::isfinite(wanted) ? int(std::lround(std::clamp(wanted, 1.0f, float(kMaxPixels)))) : 1;
  float width = cmd.box.w * scale;
  int wrapWidth = cmd.wrap && std::isfinite(width) ? int(std::lround(std::clamp(width, 0.0f, 16384.0f))) : 0;
  Entry& e = entries_[{cmd.owner, cmd.slot}];
  e.lastUsed = frame_;
  if (!e.made || !matches(e, cmd, pixels, wrapWidth)) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    e = Entry{};
    e.lastUsed = frame_;
    e.isLiteral = cmd.runs == nullptr;
    e.revision = cmd.revision;
    e.literal = e.isLiteral ? cmd.literal : std::string();
    e.pixels = pixels;
    e.wrapWidth = wrapWidth;
    e.bold = cmd.bold;
    e.wrap = cmd.wrap;
    e.color = cmd.color;
    e.halign = cmd.halign;
    e.underlineFrom = cmd.underlineFrom;
    e.made = true;
    render(e, cmd);
  }
  return e.lineHeight > 0 ? &e : nullptr;
}

bool TextTextures::render(Entry& e, const TextCommand& cmd) {
  TTF_Font* font = fonts_.font(std::max(1, e.pixels), cmd.bold);
  if (!font) return false;
  ++renders_;
  std::vector<TextRun> own;
  const std::vector<TextRun>& runs = cmd.runs ? *cmd.runs : own;
  if (!cmd.runs) own.push_back(TextRun{cmd.literal, std::nullopt});
  auto measure = [font](std::string_view s) {
    int w = 0, h = 0;
    if (!s.empty()) TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
    return w;
  };
  std::vector<TextLine> lines = TextLayout::layout(runs, e.wrapWidth, measure);
  e.lineHeight = TTF_FontLineSkip(font);
  e.ascent = TTF_FontAscent(font);
  int longest = 0;
  for (auto& l : lines) longest = std::max(longest, l.width);
  e.width = std::max(1, e.wrapWidth > 0 ? e.wrapWidth : longest);
  e.height = std::max(1, int(lines.size()) * e.lineHeight);
  const TextLine& last = lines.back();
  e.endX = alignedX(cmd.halign, e.width, last.width) + last.width;
  e.endY = (int(lines.size()) - 1) * e.lineHeight;
  if (cmd.underlineFrom != std::string::npos && cmd.runs == nullptr) {
    e.underlineX0 = alignedX(cmd.halign, e.width, last.width) + measure(cmd.literal.substr(0, cmd.underlineFrom));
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
      if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, piece.text.c_str(), sdlColor(piece.color.value_or(cmd.color)));
      if (!s) continue;
      // Copied, not blended: blending onto the transparent block would darken the edges.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect at{x0 + piece.x, y, s->w, s->h};
      SDL_BlitSurface(s, nullptr, block, &at);
      SDL_FreeSurface(s);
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
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
