#pragma once
// Where the game's window goes on the desktop, as plain arithmetic (no SDL), and the small
// file that keeps the window's place for the next start.
//
// Rectangles are the window's inside (what SDL calls the window: its position and size, in
// screen points); the frame the window manager draws round it (title bar, edges) is
// `FrameBorders`, and a placement always keeps inside plus frame within one screen's usable
// area (the screen less its panels and docks).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/InitialWindowSize.h"

namespace engine {

class Log;

struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowRect&) const = default;
};

struct FrameBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The window's place: a saved one when it is whole (at least `minimum`), moved and, when its
// frame is larger than the area, shrunk (initialWindowSize of the canvas) to lie inside the
// usable area of the screen that holds its centre (else the first screen); without one,
// initialWindowSize for the first screen's area less the frame, centred on it. `screens` are
// the usable areas of the screens present; when there is none the canvas size at 0,0.
WindowRect placeWindow(const std::optional<WindowRect>& saved, const std::vector<WindowRect>& screens,
                       FrameBorders frame, WindowSize canvas, WindowSize minimum);

// What is kept of the window between two runs: its place when not full screen, and whether it
// was full screen.
struct WindowState {
  WindowRect windowed;
  bool fullscreen = false;
  bool operator==(const WindowState&) const = default;
};

// A JSON file {"x":..,"y":..,"width":..,"height":..,"fullscreen":..}. Reading a missing file
// gives nothing; a file that cannot be read or makes no sense (not JSON, a field missing or of
// the wrong type, a size below 1) gives nothing and one warning naming the file, and the
// window opens at its default place. Writing goes through a temporary file renamed over the
// old one, so a crash leaves the old state or the new, never half; a failure is a warning.
std::optional<WindowState> readWindowState(const std::filesystem::path& file, Log& log);
void writeWindowState(const std::filesystem::path& file, const WindowState& state, Log& log);

}  // namespace engine
