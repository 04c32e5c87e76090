#include "engine/platform/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/SurfaceFill.h"

namespace engine {

namespace {

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Rect sdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

Rect canvasRect(const Box& b) { return {b.x, b.y, b.w, b.h}; }

void modulate(SDL_Texture* t, const Color& c) {
  SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
  SDL_SetTextureAlphaMod(t, channel(c.a));
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, Log& log, SDL_Surface* target, Prepared prepared)
    : renderer_(renderer),
      target_(target),
      fonts_(prepared.fonts ? std::move(prepared.fonts) : std::make_unique<FontLibrary>(log)),
      pictures_(renderer, log),
      texts_(renderer, *fonts_),
      videos_(renderer) {
  if (prepared.pictures) pictures_.setPrefetch(std::move(prepared.pictures));
}

bool Painter::coversOutput(const DisplayList& list) {
  if (list.commands.empty()) return false;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  PixelRect out{0, 0, ow, oh};
  if (view_.viewport() != out) return false;
  auto covers = [&](const Box& b) {
    PixelRect r = view_.toPixels(canvasRect(b));
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= ow && r.y + r.h >= oh;
  };
  const DrawCommand& first = list.commands.front();
  if (auto* f = std::get_if<FillCommand>(&first)) return channel(f->color.a) == 255 && f->radius <= 0 && covers(f->box);
  if (auto* p = std::get_if<PictureCommand>(&first)) {
    const PictureTextures::Entry* e = pictures_.get(p->file);
    return e && e->opaque && channel(p->color.a) == 255 && !p->preserveAspect && covers(p->box);
  }
  return false;
}

void Painter::paint(const DisplayList& list, const CanvasView& view) {
  view_ = view;
  SDL_RenderSetClipRect(renderer_, nullptr);
  // A screen whose first command is an opaque background paints every pixel anyway.
  if (!coversOutput(list)) {
    if (target_) {
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(renderer_, &ow, &oh);
      SDL_RenderFlush(renderer_);
      SDL_Rect all{0, 0, ow, oh};
      blendFillArgb(target_, &all, 1, all, 0, 0, 0, 255);
    } else {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
    }
  }
  clip_ = view.viewport();
  SDL_Rect viewport = sdl(clip_);
  SDL_RenderSetClipRect(renderer_, &viewport);
  for (const DrawCommand& cmd : list.commands) {
    std::visit(
        [this](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, FillCommand>) fill(c);
          else if constexpr (std::is_same_v<T, PictureCommand>) picture(c);
          else if constexpr (std::is_same_v<T, TextCommand>) text(c);
          else video(c);
        },
        cmd);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.endFrame();
  videos_.endFrame();
}

void Painter::fill(const FillCommand& c) {
  fillRounded(view_.toPixels(canvasRect(c.box)), int(std::lround(c.radius * view_.scale())), c.color);
}

// Row by row, so that no pixel is covered twice: a translucent shape stays even.
void Painter::fillRounded(const PixelRect& r, int radius, const Color& color) {
  if (r.w <= 0 || r.h <= 0) return;
  Uint8 a = channel(color.a);
  if (a == 0) return;
  bool direct = target_ != nullptr;
  SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), a);
  radius = std::min({radius, r.w / 2, r.h / 2});
  if (radius <= 0) {
    SDL_Rect full = sdl(r);
    if (direct) fillDirect(&full, 1, color);
    else SDL_RenderFillRect(renderer_, &full);
    return;
  }
  std::vector<SDL_Rect> rows;
  rows.reserve(std::size_t(2 * radius + 1));
  for (int i = 0; i < radius; ++i) {
    float dy = float(radius) - float(i) - 0.5f;
    int inset = int(std::lround(float(radius) - std::sqrt(float(radius * radius) - dy * dy)));
    rows.push_back({r.x + inset, r.y + i, r.w - 2 * inset, 1});
    rows.push_back({r.x + inset, r.y + r.h - 1 - i, r.w - 2 * inset, 1});
  }
  rows.push_back({r.x, r.y + radius, r.w, r.h - 2 * radius});
  if (direct) fillDirect(rows.data(), int(rows.size()), color);
  else SDL_RenderFillRects(renderer_, rows.data(), int(rows.size()));
}

void Painter::fillDirect(const SDL_Rect* rects, int count, const Color& color) {
  // What the renderer has queued must land first.
  SDL_RenderFlush(renderer_);
  blendFillArgb(target_, rects, count, sdl(clip_), channel(color.r), channel(color.g), channel(color.b),
                channel(color.a));
}

void Painter::picture(const PictureCommand& c) {
  const PictureTextures::Entry* e = pictures_.get(c.file);
  if (!e) {
    fillRounded(view_.toPixels(canvasRect(c.box)), 0, c.color);
    return;
  }
  Box box = c.box;
  if (c.preserveAspect && e->width > 0 && e->height > 0 && box.w > 0 && box.h > 0) {
    float k = std::min(box.w / float(e->width), box.h / float(e->height));
    float w = float(e->width) * k, h = float(e->height) * k;
    box = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  }
  SDL_Rect dst = sdl(view_.toPixels(canvasRect(box)));
  modulate(e->texture, c.color);
  bool blend = !e->opaque || channel(c.color.a) != 255;
  SDL_SetTextureBlendMode(e->texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, e->texture, nullptr, &dst);
}

void Painter::text(const TextCommand& c) {
  const TextTextures::Entry* e = texts_.get(c, view_.scale());
  if (!e) return;
  PixelRect box = view_.toPixels(canvasRect(c.box));
  int x = box.x, y = box.y;
  switch (c.halign) {
    case HAlign::Left: break;
    case HAlign::Center: x += (box.w - e->width) / 2; break;
    case HAlign::Right: x += box.w - e->width; break;
  }
  switch (c.valign) {
    case VAlign::Top: break;
    case VAlign::Middle: y += (box.h - e->height) / 2; break;
    case VAlign::Bottom: y += box.h - e->height; break;
  }
  // A field shows as much of its line as fits, its end while it is being typed into.
  int skip = 0, shown = e->width;
  if (c.clip && e->width > box.w) {
    shown = std::max(0, box.w);
    skip = c.caret || c.underlineFrom != std::string::npos ? e->width - shown : 0;
    x = box.x;
  }
  if (e->texture && shown > 0) {
    SDL_Rect src{skip, 0, shown, e->height};
    SDL_Rect dst{x, y, shown, e->height};
    modulate(e->texture, c.tint);
    SDL_RenderCopy(renderer_, e->texture, &src, &dst);
  }
  int thin = std::max(1, int(std::lround(view_.scale() * 1.5f)));
  if (c.underlineFrom != std::string::npos && e->underlineX1 > e->underlineX0) {
    int x0 = std::max(x, x + e->underlineX0 - skip);
    fillRounded({x0, y + e->endY + e->ascent + thin, x + e->underlineX1 - skip - x0, thin}, 0, c.caretColor);
  }
  if (c.caret) fillRounded({x + e->endX - skip, y + e->endY, thin, e->lineHeight}, 0, c.caretColor);
}

void Painter::video(const VideoCommand& c) {
  if (!c.frame) return;
  SDL_Texture* t = videos_.get(c.owner, *c.frame);
  if (!t) return;
  SDL_Rect dst = sdl(view_.toPixels(canvasRect(c.box)));
  modulate(t, c.tint);
  SDL_SetTextureBlendMode(t, channel(c.tint.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

}  // namespace engine
