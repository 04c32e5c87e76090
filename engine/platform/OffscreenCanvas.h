#pragma once
// A 1280x720 picture of the screen, drawn by SDL's software renderer into memory: no
// display, no video driver, no GL. Screenshots and the drawing benchmark use it.
//
// render() draws the engine's current screen (reading the tree only). Drawing the same
// state twice gives the same pixels; textures are kept between renders.
#include <filesystem>
#include <memory>
#include <string>

#include <vector>

#include "engine/platform/CanvasView.h"
#include "engine/platform/DisplayList.h"
#include "engine/platform/Painter.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Engine;
class Log;

class OffscreenCanvas {
 public:
  // Null with `error` set when the surface or the renderer cannot be made. `fonts` is the
  // folder (a locator) that may hold the game's own font files (FontLibrary).
  static std::unique_ptr<OffscreenCanvas> create(Log& log, std::string& error, int width = int(kCanvasWidth),
                                                 int height = int(kCanvasHeight),
                                                 const std::filesystem::path& fonts = {});
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  void render(Engine& engine);
  void paint(const DisplayList& list);
  // Repaints only what differs from the last paint (Painter::paintChanges); the regions
  // repainted, empty when nothing changed.
  std::vector<PixelRect> paintChanges(const DisplayList& list);
  // A whole repaint that calls `step(i)` before command i (see Painter::paint with a step).
  void paint(const DisplayList& list, const Painter::Step& step);
  // The pixels, SDL_PIXELFORMAT_ARGB8888.
  SDL_Surface* surface() const { return surface_; }
  const Painter& painter() const { return *painter_; }
  Painter& painter() { return *painter_; }
  // Writes the pixels as PNG; false with `error` naming the file and the reason.
  bool savePng(const std::filesystem::path& file, std::string& error) const;

 private:
  OffscreenCanvas() = default;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
};

}  // namespace engine
