#pragma once
// The size, in screen points, that the game's window opens at.
//
// The canvas size when the usable area of the screen (the screen less its panels and docks)
// has room for it; otherwise the largest size inside that area that keeps the canvas's
// shape exactly, a whole multiple of its smallest step (16x9 for 1280x720), so the canvas
// is drawn at one scale with no bars at the sides. An unknown area (zero or negative)
// gives the canvas size; an area smaller than one step gives one step.
namespace engine {

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

WindowSize initialWindowSize(WindowSize canvas, WindowSize usable);

}  // namespace engine
