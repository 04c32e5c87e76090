/*
 * Works out where the window opens and keeps that place in a JSON file between runs. placeWindow()
 * starts from the saved rectangle or from a size derived from the canvas, and both ways end in
 * keepInside(). readWindowState() checks only that the stored values are plausible; whether they
 * suit the screens now present is left to placeWindow().
 */
#include "engine/platform/WindowPlacement.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The right and bottom edges are excluded, so where one screen ends at x 1920 and the next begins
// there, a point at 1920 belongs to the second alone.
bool holds(const WindowRect& area, int x, int y) {
  return x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height;
}

// Moves `r` so that it and its frame lie inside `area`; when they cannot, to its top left.
WindowRect keepInside(WindowRect r, const WindowRect& area, FrameBorders f) {
  // The largest x that still leaves room for the frame: an area 1920 wide from 0, a right border
  // of 1 and a window 1280 wide give 639.
  int right = area.x + area.width - f.right - r.width;
  int bottom = area.y + area.height - f.bottom - r.height;
  // The outer max wins when the window is too large, which keeps its top left corner and title bar
  // on the screen.
  r.x = std::max(area.x + f.left, std::min(r.x, right));
  r.y = std::max(area.y + f.top, std::min(r.y, bottom));
  return r;
}

WindowSize inside(const WindowRect& area, FrameBorders f) {
  // At least 1 each way, even if the borders use up the whole area.
  return {std::max(1, area.width - f.left - f.right), std::max(1, area.height - f.top - f.bottom)};
}

}  // namespace

WindowRect placeWindow(const std::optional<WindowRect>& saved, const std::vector<WindowRect>& screens,
                       FrameBorders frame, WindowSize canvas, WindowSize minimum) {
  if (screens.empty()) return {0, 0, canvas.width, canvas.height};
  // A saved rectangle below the minimum in either direction is dropped entirely, its position
  // included.
  bool whole = saved && saved->width >= minimum.width && saved->height >= minimum.height;
  if (!whole) {
    const WindowRect& area = screens.front();
    WindowSize size = initialWindowSize(canvas, inside(area, frame));
    // The window is centred with its frame, then shifted to its inside. For a 1280x720 window
    // under a 30 point title bar on a 1920x1080 area, y is (1080 - 750) / 2 + 30 = 195.
    int outerW = size.width + frame.left + frame.right, outerH = size.height + frame.top + frame.bottom;
    WindowRect r{area.x + (area.width - outerW) / 2 + frame.left, area.y + (area.height - outerH) / 2 + frame.top,
                 size.width, size.height};
    return keepInside(r, area, frame);
  }
  WindowRect r = *saved;
  const WindowRect* area = &screens.front();
  for (const auto& s : screens)
    if (holds(s, r.x + r.width / 2, r.y + r.height / 2)) {
      area = &s;
      break;
    }
  WindowSize room = inside(*area, frame);
  // One side too large replaces both, so the size comes from the canvas instead of being clipped
  // on one axis.
  if (r.width > room.width || r.height > room.height) {
    WindowSize size = initialWindowSize(canvas, room);
    r.width = size.width;
    r.height = size.height;
  }
  return keepInside(r, *area, frame);
}

std::optional<WindowState> readWindowState(const std::filesystem::path& file, Log& log) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  auto fail = [&](const std::string& why) {
    log.warn("window: cannot use " + file.string() + " (" + why + "); the window opens at its default place");
    return std::nullopt;
  };
  // The last argument turns parse exceptions off; bad text yields a discarded value instead.
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
  WindowState state;
  const std::pair<const char*, int*> numbers[] = {{"x", &state.windowed.x},
                                                  {"y", &state.windowed.y},
                                                  {"width", &state.windowed.width},
                                                  {"height", &state.windowed.height}};
  for (const auto& [name, into] : numbers) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) return fail(std::string("no whole number \"") + name + "\"");
    long long v = it->get<long long>();
    // Checked before narrowing to int; the limit also keeps the sums in placeWindow() far from
    // overflow.
    if (v < -1000000 || v > 1000000) return fail(std::string("\"") + name + "\" out of range");
    *into = int(v);
  }
  if (state.windowed.width < 1 || state.windowed.height < 1) return fail("a size below 1");
  auto full = j.find("fullscreen");
  if (full == j.end() || !full->is_boolean()) return fail("no true or false \"fullscreen\"");
  state.fullscreen = full->get<bool>();
  return state;
}

void writeWindowState(const std::filesystem::path& file, const WindowState& state, Log& log) {
  nlohmann::json j{{"x", state.windowed.x},
                   {"y", state.windowed.y},
                   {"width", state.windowed.width},
                   {"height", state.windowed.height},
                   {"fullscreen", state.fullscreen}};
  std::filesystem::path temp = file;
  // The temporary file sits beside the real one, so the rename stays within one directory.
  temp += ".new";
  {
    // The inner scope closes the stream before the rename, as Windows may refuse to rename an open
    // file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << j.dump() << '\n';
    // Output is buffered, so a write error may show only at the flush.
    if (!out.flush()) {
      log.warn("window: cannot write " + temp.string() + "; the window's place is not kept");
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) log.warn("window: cannot write " + file.string() + " (" + ec.message() + "); the window's place is not kept");
}

}  // namespace engine
