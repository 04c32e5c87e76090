#pragma once
// The parts of the output that change from one painted frame to the next.
//
// A frame is its display list plus, for each command, the output pixels it covers (its
// extent, see Painter::extents). A pixel outside the damage is covered by the same commands,
// in the same order, with the same content in both frames, so it keeps its colour; a
// repaint of the damage alone (clear, then every command of the new frame that touches it)
// gives the same picture as a repaint of everything.
//
// The lists are matched by their common first and last commands; in between, when both
// frames have the same number of commands they are compared pair by pair (a moving body,
// a new number on a bar), otherwise every command in between counts. Both the old and the
// new extent of a changed command are damage. Rectangles that touch or nearly touch are
// joined; past kMaxRegions, or when they cover more than kWholeShare of `output`, the
// damage is `output` itself.
#include <vector>

#include "engine/platform/CanvasView.h"
#include "engine/platform/DisplayList.h"

namespace engine {

struct PaintedFrame {
  const std::vector<DrawCommand>* commands = nullptr;
  const std::vector<PixelRect>* extents = nullptr;  // one per command
};

inline constexpr int kMaxRegions = 16;
inline constexpr double kWholeShare = 0.5;

// Empty when nothing differs; otherwise rectangles inside `output`.
std::vector<PixelRect> damageBetween(const PaintedFrame& before, const PaintedFrame& after, const PixelRect& output);

// The smallest rectangle holding both; an empty one (w or h <= 0) counts as nothing.
PixelRect unite(const PixelRect& a, const PixelRect& b);
// The common part; w and h are 0 when they do not meet.
PixelRect intersect(const PixelRect& a, const PixelRect& b);

}  // namespace engine
