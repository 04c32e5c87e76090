/*
 * Turns display lists into pixels, either as a whole repaint or as the regions that differ from
 * the last one. Each paint sets the view, measures every command's pixel extent, clears what no
 * opaque first command covers, draws the commands in list order under a clip, and then remembers
 * the list and extents for the next comparison. With a target surface, fills and some videos are
 * written straight into its memory while the rest goes through the renderer's queue, so the queue
 * is flushed before each direct write to keep the drawing order.
 */
#include "engine/platform/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/platform/Damage.h"
#include "engine/platform/SurfaceFill.h"

namespace engine {

namespace {

// Clamps and rounds to the nearest step: 0.5 gives 128, and 0.999 already gives 255. Opacity is
// tested on this result, so the test agrees with the alpha that is really drawn.
Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Rect sdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

Rect canvasRect(const Box& b) { return {b.x, b.y, b.w, b.h}; }

// Colour and alpha modulation stay on a texture until they are changed, so they are set before
// each copy; otherwise a texture drawn twice would keep the earlier tint.
void modulate(SDL_Texture* t, const Color& c) {
  SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
  SDL_SetTextureAlphaMod(t, channel(c.a));
}

}  // namespace

// Without a prepared font library one is made here. The text textures take a reference to it, so
// fonts_ has to be declared before texts_: members are initialised in declaration order.
Painter::Painter(SDL_Renderer* renderer, Log& log, SDL_Surface* target, Prepared prepared)
    : renderer_(renderer),
      target_(target),
      fonts_(prepared.fonts ? std::move(prepared.fonts) : std::make_unique<FontLibrary>(log)),
      pictures_(renderer, log),
      texts_(renderer, *fonts_),
      videos_(renderer, target ? target->format->format : 0) {
  if (prepared.pictures) pictures_.setPrefetch(std::move(prepared.pictures));
}

PixelRect Painter::output() const {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  return {0, 0, ow, oh};
}

bool Painter::coversOutput(const DisplayList& list) { return covers(list, output()); }

// Looks at the first command alone, so false can also mean that several later commands cover the
// area together. The cost of that is an unneeded clear, not a wrong picture.
bool Painter::covers(const DisplayList& list, const PixelRect& r) {
  if (list.commands.empty()) return false;
  PixelRect inside = intersect(r, view_.viewport());
  if (inside != r) return false;  // a bar beside the canvas is in it
  std::optional<PixelRect> o = opaqueArea(list.commands.front());
  return o && intersect(*o, r) == r;
}

// The pixels a command is sure to overwrite completely, or nullopt when something below might show
// through. Rounded fills are refused for their corners, and aspect-preserving pictures because
// they may leave part of their box unpainted.
std::optional<PixelRect> Painter::opaqueArea(const DrawCommand& cmd) {
  auto area = [&](const Box& b) { return intersect(view_.toPixels(canvasRect(b)), view_.viewport()); };
  if (auto* f = std::get_if<FillCommand>(&cmd)) {
    if (channel(f->color.a) == 255 && f->radius <= 0) return area(f->box);
  } else if (auto* p = std::get_if<PictureCommand>(&cmd)) {
    const PictureTextures::Entry* e = pictures_.get(p->file);
    if (e && e->opaque && channel(p->color.a) == 255 && !p->preserveAspect) return area(p->box);
  } else if (auto* v = std::get_if<VideoCommand>(&cmd)) {
    if (v->frame && v->frame->complete() && channel(v->tint.a) == 255) return area(v->box);
  }
  return std::nullopt;
}

namespace {

// Widened before multiplying so that large rectangles do not overflow int; an empty or inverted
// rectangle counts as 0.
long long areaOf(const PixelRect& r) { return r.w > 0 && r.h > 0 ? (long long)r.w * r.h : 0; }

// `r` less `hole` (which lies inside it): up to four bands, above, below, left and right.
std::vector<PixelRect> around(const PixelRect& r, const PixelRect& hole) {
  // For r = {0, 0, 100, 100} and hole = {10, 20, 50, 40} the bands are {0, 0, 100, 20}, {0, 60,
  // 100, 40}, {0, 20, 10, 40} and {60, 20, 40, 40}. They do not overlap, so translucent commands
  // blend once per pixel.
  std::vector<PixelRect> out;
  auto add = [&](PixelRect b) {
    if (b.w > 0 && b.h > 0) out.push_back(b);
  };
  add({r.x, r.y, r.w, hole.y - r.y});
  add({r.x, hole.y + hole.h, r.w, r.y + r.h - hole.y - hole.h});
  add({r.x, hole.y, hole.x - r.x, hole.h});
  add({hole.x + hole.w, hole.y, r.x + r.w - hole.x - hole.w, hole.h});
  return out;
}

}  // namespace

void Painter::repaintRegion(const DisplayList& list, const std::vector<PixelRect>& extents, const PixelRect& r) {
  // The topmost opaque command over most of the region hides everything drawn before it
  // there (a playing video, a panel): that part is drawn from it on, the rest as usual.
  for (std::size_t i = list.commands.size(); i-- > 0;) {
    std::optional<PixelRect> o = opaqueArea(list.commands[i]);
    if (!o) continue;
    PixelRect hidden = intersect(*o, intersect(r, view_.viewport()));
    // Less than half the region is not worth splitting for. In a 100x100 region a 100x60 panel
    // qualifies (12000 against 10000), while a 100x40 one is passed over and the search goes on to
    // lower commands.
    if (areaOf(hidden) * 2 < areaOf(r)) continue;
    drawAll(list, &extents, hidden, nullptr, i);
    for (const PixelRect& band : around(r, hidden)) {
      if (!covers(list, band)) clear(band);
      drawAll(list, &extents, band);
    }
    return;
  }
  // Old pixels must go first, or translucent commands would blend over the previous frame and any
  // bar beside the canvas would keep its old content.
  if (!covers(list, r)) clear(r);
  drawAll(list, &extents, r);
}

void Painter::clear(const PixelRect& r) {
  SDL_Rect rect = sdl(r);
  if (target_) {
    // The fill below writes to memory at once. Drawing still queued in the renderer would
    // otherwise land later, on top of the cleared area.
    SDL_RenderFlush(renderer_);
    blendFillArgb(target_, &rect, 1, rect, 0, 0, 0, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &rect);
  }
}

// Draws the commands from index `from` on, cut to the region and the viewport. With `extents`,
// which must run parallel to the commands, those that miss the clip are skipped. The clip is also
// kept in clip_, because direct writes to the target bypass the renderer's own clip rectangle.
void Painter::drawAll(const DisplayList& list, const std::vector<PixelRect>* extents, const PixelRect& region,
                      const Step* step, std::size_t from) {
  clip_ = intersect(region, view_.viewport());
  if (clip_.w <= 0 || clip_.h <= 0) return;
  SDL_Rect clip = sdl(clip_);
  SDL_RenderSetClipRect(renderer_, &clip);
  for (std::size_t i = from; i < list.commands.size(); ++i) {
    if (step) {
      // Flushed so that the callback finds the pixels of all earlier commands in place. After the
      // loop it is called once more with the command count, when the last command has landed.
      SDL_RenderFlush(renderer_);
      (*step)(i);
    }
    if (extents) {
      PixelRect hit = intersect((*extents)[i], clip_);
      if (hit.w <= 0 || hit.h <= 0) continue;
    }
    std::visit(
        [this](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, FillCommand>) fill(c);
          else if constexpr (std::is_same_v<T, PictureCommand>) picture(c);
          else if constexpr (std::is_same_v<T, TextCommand>) text(c);
          else video(c);
        },
        list.commands[i]);
  }
  if (step) {
    SDL_RenderFlush(renderer_);
    (*step)(list.commands.size());
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Must come after the drawing and the comparison, since it replaces the list and extents that the
// next paintChanges compares with. The viewport and scale are kept because extents are in pixels
// and mean nothing under another view.
void Painter::remember(const DisplayList& list, std::vector<PixelRect> extents) {
  last_ = list;
  lastExtents_ = std::move(extents);
  lastViewport_ = view_.viewport();
  lastScale_ = view_.scale();
  haveLast_ = true;
  texts_.endFrame();
  videos_.endFrame();
  pictures_.endFrame();
}

void Painter::paint(const DisplayList& list, const CanvasView& view) {
  view_ = view;
  SDL_RenderSetClipRect(renderer_, nullptr);
  // A screen whose first command is an opaque background paints every pixel anyway.
  if (!coversOutput(list)) clear(output());
  // A whole repaint does not need the extents for drawing; they are measured for the paintChanges
  // that may follow.
  std::vector<PixelRect> ext = extents(list, view);
  drawAll(list, nullptr, view.viewport());
  remember(list, std::move(ext));
}

void Painter::paint(const DisplayList& list, const CanvasView& view, const Step& step) {
  view_ = view;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!coversOutput(list)) clear(output());
  std::vector<PixelRect> ext = extents(list, view);
  drawAll(list, nullptr, view.viewport(), &step);
  remember(list, std::move(ext));
}

std::vector<PixelRect> Painter::paintChanges(const DisplayList& list, const CanvasView& view) {
  PixelRect out = output();
  // With no earlier paint, or with a moved or rescaled view, old and new extents cannot be
  // compared, so everything is repainted. paint() does its own remembering, hence the early
  // return.
  if (!haveLast_ || view.viewport() != lastViewport_ || view.scale() != lastScale_) {
    paint(list, view);
    return {out};
  }
  view_ = view;
  std::vector<PixelRect> ext = extents(list, view);
  std::vector<PixelRect> regions = damageBetween({&last_.commands, &lastExtents_}, {&list.commands, &ext}, out);
  // When the damage is the whole output, the per-region search for a hiding command and the extent
  // tests are skipped.
  if (regions.size() == 1 && regions.front() == out) {
    if (!coversOutput(list)) clear(out);
    drawAll(list, nullptr, view.viewport());
  } else {
    for (const PixelRect& r : regions) repaintRegion(list, ext, r);
  }
  remember(list, std::move(ext));
  return regions;
}

std::vector<PixelRect> Painter::extents(const DisplayList& list, const CanvasView& view) {
  view_ = view;
  std::vector<PixelRect> out;
  out.reserve(list.commands.size());
  for (const DrawCommand& c : list.commands) {
    PixelRect r = extent(c);
    // A pixel of margin: edges rounded one way in one frame and the other in the next. A
    // video picture fills exactly the rectangle it is drawn in, rounded as it is drawn:
    // without a margin a new picture repaints that rectangle and nothing around it.
    if (r.w > 0 && r.h > 0 && !std::holds_alternative<VideoCommand>(c)) r = {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
    out.push_back(r);
  }
  return out;
}

// Has to enclose whatever the matching draw method paints, or changes would leave stale pixels
// behind. A picture that is not available takes its full box, as picture() fills that box instead;
// text or video with nothing to show gives an empty rectangle.
PixelRect Painter::extent(const DrawCommand& cmd) {
  if (auto* f = std::get_if<FillCommand>(&cmd)) return view_.toPixels(canvasRect(f->box));
  if (auto* p = std::get_if<PictureCommand>(&cmd)) {
    const PictureTextures::Entry* e = pictures_.get(p->file);
    return view_.toPixels(canvasRect(e ? fitted(*p, *e) : p->box));
  }
  if (auto* v = std::get_if<VideoCommand>(&cmd)) return v->frame ? view_.toPixels(canvasRect(v->box)) : PixelRect{};
  const auto& t = std::get<TextCommand>(cmd);
  const TextTextures::Entry* e = texts_.get(t, view_.scale());
  if (!e) return {};
  TextPlacement p = place(t, *e);
  PixelRect r{p.x, p.y, p.shown, e->height};
  // The underline is drawn `thin` pixels below the baseline and is `thin` high, so 2 * thin + 1
  // rows from the baseline contain it.
  if (t.underlineFrom != std::string::npos) r = unite(r, {p.x, p.y + e->endY + e->ascent, e->width, 2 * p.thin + 1});
  if (t.caret) r = unite(r, {p.x + e->endX - p.skip, p.y + e->endY, p.thin, e->lineHeight});
  return r;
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
  // Limited to half of each side so that the top and bottom rows cannot overlap: a 20x10 box with
  // radius 8 is drawn with radius 5.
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
    // Measured at the middle of the pixel row. With radius 4 the outermost row has dy = 3.5 and is
    // inset by 2 pixels; the fourth has dy = 0.5 and an inset of 0.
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

Box Painter::fitted(const PictureCommand& c, const PictureTextures::Entry& e) const {
  Box box = c.box;
  if (c.preserveAspect && e.width > 0 && e.height > 0 && box.w > 0 && box.h > 0) {
    // The smaller ratio makes the whole picture fit: a 100x100 picture in a 200x100 box gets k = 1
    // and is centred with 50 units free on either side.
    float k = std::min(box.w / float(e.width), box.h / float(e.height));
    float w = float(e.width) * k, h = float(e.height) * k;
    box = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  }
  return box;
}

void Painter::picture(const PictureCommand& c) {
  const PictureTextures::Entry* e = pictures_.get(c.file);
  if (!e) {
    fillRounded(view_.toPixels(canvasRect(c.box)), 0, c.color);
    return;
  }
  SDL_Rect dst = sdl(view_.toPixels(canvasRect(fitted(c, *e))));
  // A texture for exactly this pixel size is preferred; when there is none, the entry's own
  // texture is scaled by the copy.
  SDL_Texture* texture = pictures_.sized(c.file, dst.w, dst.h);
  if (!texture) texture = e->texture;
  modulate(texture, c.color);
  bool blend = !e->opaque || channel(c.color.a) != 255;
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture, nullptr, &dst);
}

Painter::TextPlacement Painter::place(const TextCommand& c, const TextTextures::Entry& e) const {
  PixelRect box = view_.toPixels(canvasRect(c.box));
  TextPlacement p;
  p.x = box.x;
  p.y = box.y;
  switch (c.halign) {
    case HAlign::Left: break;
    case HAlign::Center: p.x += (box.w - e.width) / 2; break;
    case HAlign::Right: p.x += box.w - e.width; break;
  }
  switch (c.valign) {
    case VAlign::Top: break;
    case VAlign::Middle: p.y += (box.h - e.height) / 2; break;
    case VAlign::Bottom: p.y += box.h - e.height; break;
  }
  // A field shows as much of its line as fits, its end while it is being typed into.
  p.shown = e.width;
  if (c.clip && e.width > box.w) {
    p.shown = std::max(0, box.w);
    // A 300 pixel line in a 200 pixel box shows 200 pixels. With a caret or a composition
    // underline the first 100 are skipped so that the end is visible; otherwise the beginning is
    // shown. x returns to the box edge, since centring would have put it 50 pixels to the left.
    p.skip = c.caret || c.underlineFrom != std::string::npos ? e.width - p.shown : 0;
    p.x = box.x;
  }
  p.thin = std::max(1, int(std::lround(view_.scale() * 1.5f)));
  return p;
}

void Painter::text(const TextCommand& c) {
  const TextTextures::Entry* e = texts_.get(c, view_.scale());
  if (!e) return;
  TextPlacement p = place(c, *e);
  if (e->texture && p.shown > 0) {
    SDL_Rect src{p.skip, 0, p.shown, e->height};
    SDL_Rect dst{p.x, p.y, p.shown, e->height};
    modulate(e->texture, c.tint);
    SDL_RenderCopy(renderer_, e->texture, &src, &dst);
  }
  if (c.underlineFrom != std::string::npos && e->underlineX1 > e->underlineX0) {
    // If the underline starts in the skipped part, it is cut at the left edge of the shown text.
    // Should it lie wholly in that part, the width is not positive and fillRounded draws nothing.
    int x0 = std::max(p.x, p.x + e->underlineX0 - p.skip);
    fillRounded({x0, p.y + e->endY + e->ascent + p.thin, p.x + e->underlineX1 - p.skip - x0, p.thin}, 0, c.caretColor);
  }
  if (c.caret) fillRounded({p.x + e->endX - p.skip, p.y + e->endY, p.thin, e->lineHeight}, 0, c.caretColor);
}

void Painter::video(const VideoCommand& c) {
  if (!c.frame) return;
  const PixelRect at = view_.toPixels(canvasRect(c.box));
  const PixelRect shown = intersect(clip_, at);
  // Its extent's margin may touch a region the picture itself does not reach.
  if (shown.w <= 0 || shown.h <= 0) return;
  SDL_Rect dst = sdl(at);
  // Opaque, untinted and not cut by the clip: converted straight into the target, which
  // spares a copy of every pixel. What is drawn over it is drawn after it, as ever.
  const bool plain = channel(c.tint.r) == 255 && channel(c.tint.g) == 255 && channel(c.tint.b) == 255 &&
                     channel(c.tint.a) == 255;
  if (target_ && plain && shown == at) {
    SDL_RenderFlush(renderer_);
    // When the direct conversion reports false, the frame is drawn through a texture below.
    if (videos_.convertInto(c.owner, *c.frame, target_, dst)) return;
  }
  SDL_Texture* t = videos_.get(c.owner, *c.frame);
  if (!t) return;
  modulate(t, c.tint);
  SDL_SetTextureBlendMode(t, channel(c.tint.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

}  // namespace engine
