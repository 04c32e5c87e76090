#pragma once
// Where the 1280x720 canvas lies in an output of some pixel size: scaled to fit, keeping
// the aspect, centred, with bars on the two sides that are too long (letterboxing).
//
// Canvas coordinates have their origin at the centre and y up (see RectTransform); output
// pixels have theirs at the top-left corner and y down. A 1280x720 output maps canvas
// (x, y) to pixel (x + 640, 360 - y).
#include "engine/scene/RectTransform.h"

namespace engine {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class CanvasView {
 public:
  CanvasView() = default;
  // An output of `width` x `height` pixels (non-positive sizes give an empty view).
  CanvasView(int width, int height);

  float scale() const { return scale_; }  // output pixels per canvas unit
  // The part of the output the canvas covers.
  PixelRect viewport() const;

  Vec2 toPixels(Vec2 canvas) const;
  Vec2 toCanvas(Vec2 pixels) const;
  // A canvas rectangle as output pixels, edges rounded to the nearest pixel so that
  // neighbouring rectangles neither overlap nor leave gaps.
  PixelRect toPixels(const Rect& canvas) const;

 private:
  float scale_ = 0, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace engine
