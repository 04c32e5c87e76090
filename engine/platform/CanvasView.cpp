/*
 * Fits the canvas into an output with one scale and two offsets, set once by the constructor, and
 * converts points and rectangles with them.
 */
#include "engine/platform/CanvasView.h"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasView::CanvasView(int width, int height) {
  if (width <= 0 || height <= 0) return;
  // The tighter side sets the scale: 1920x1200 gives min(1.5, 1.67) = 1.5, so the picture is 1080
  // high and offsetY_ is 60.
  scale_ = std::min(float(width) / kCanvasWidth, float(height) / kCanvasHeight);
  offsetX_ = (float(width) - kCanvasWidth * scale_) / 2;
  offsetY_ = (float(height) - kCanvasHeight * scale_) / 2;
}

PixelRect CanvasView::viewport() const {
  return toPixels(Rect{-kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasWidth, kCanvasHeight});
}

Vec2 CanvasView::toPixels(Vec2 c) const {
  return {offsetX_ + (c.x + kCanvasWidth / 2) * scale_, offsetY_ + (kCanvasHeight / 2 - c.y) * scale_};
}

Vec2 CanvasView::toCanvas(Vec2 p) const {
  // An empty view has scale 0; every pixel then maps to the canvas origin instead of dividing by
  // zero.
  if (scale_ <= 0) return {};
  return {(p.x - offsetX_) / scale_ - kCanvasWidth / 2, kCanvasHeight / 2 - (p.y - offsetY_) / scale_};
}

PixelRect CanvasView::toPixels(const Rect& r) const {
  Vec2 topLeft = toPixels(Vec2{r.x, r.y + r.h});
  Vec2 bottomRight = toPixels(Vec2{r.x + r.w, r.y});
  int x0 = int(std::lround(topLeft.x)), y0 = int(std::lround(topLeft.y));
  int x1 = int(std::lround(bottomRight.x)), y1 = int(std::lround(bottomRight.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace engine
