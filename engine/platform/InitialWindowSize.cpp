/*
 * Counts whole aspect-ratio steps in integer arithmetic, so no rounding can bend the shape.
 */
#include "engine/platform/InitialWindowSize.h"

#include <algorithm>
#include <numeric>

namespace engine {

WindowSize initialWindowSize(WindowSize canvas, WindowSize usable) {
  canvas = {std::max(1, canvas.width), std::max(1, canvas.height)};
  if (usable.width <= 0 || usable.height <= 0) return canvas;
  if (usable.width >= canvas.width && usable.height >= canvas.height) return canvas;
  int steps = std::gcd(canvas.width, canvas.height);
  WindowSize step{canvas.width / steps, canvas.height / steps};
  // For 1280x720 in 1366x700 the gcd is 80 and n = min(85, 77) = 77, giving 1232x693.
  int n = std::max(1, std::min(usable.width / step.width, usable.height / step.height));
  return {step.width * n, step.height * n};
}

}  // namespace engine
