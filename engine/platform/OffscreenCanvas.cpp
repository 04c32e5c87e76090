/*
 * Draws the engine's screen into a memory surface and can save it as PNG. The surface, the
 * software renderer on it and the Painter are made in that order, each resting on the one before,
 * and are released in reverse. A display list, collected from the engine or given by the caller,
 * goes through the Painter, and each paint ends with a flush so that the surface holds the
 * finished pixels before anyone reads them.
 */
#include "engine/platform/OffscreenCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Engine.h"
#include "engine/platform/CanvasView.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/Painter.h"
#include "engine/platform/SceneCollector.h"

namespace engine {

// A failure part way returns null and the half-built canvas cleans up after itself: the destructor
// skips whichever of the renderer and the surface is still null.
std::unique_ptr<OffscreenCanvas> OffscreenCanvas::create(Log& log, std::string& error, int width, int height,
                                                         const std::filesystem::path& fonts) {
  // Software only: without this hint SDL may load the GL stack even for a memory surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::unique_ptr<OffscreenCanvas> c(new OffscreenCanvas());
  c->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!c->surface_) {
    error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
            " surface: " + SDL_GetError();
    return nullptr;
  }
  c->renderer_ = SDL_CreateSoftwareRenderer(c->surface_);
  if (!c->renderer_) {
    error = std::string("cannot make the software renderer: ") + SDL_GetError();
    return nullptr;
  }
  // The surface is passed beside its renderer, so the Painter can write fills and video pixels
  // straight into the memory the renderer draws to.
  c->painter_ = std::make_unique<Painter>(c->renderer_, log, c->surface_,
                                          Painter::Prepared{std::make_unique<FontLibrary>(log, fonts), nullptr});
  return c;
}

OffscreenCanvas::~OffscreenCanvas() {
  // The Painter goes first because it works with the renderer and the surface, and the renderer
  // goes before the surface it draws into.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::render(Engine& engine) { paint(SceneCollector::collect(engine)); }

void OffscreenCanvas::paint(const DisplayList& list) {
  painter_->paint(list, CanvasView(surface_->w, surface_->h));
  SDL_RenderFlush(renderer_);
}

void OffscreenCanvas::paint(const DisplayList& list, const Painter::Step& step) {
  painter_->paint(list, CanvasView(surface_->w, surface_->h), step);
  SDL_RenderFlush(renderer_);
}

std::vector<PixelRect> OffscreenCanvas::paintChanges(const DisplayList& list) {
  auto regions = painter_->paintChanges(list, CanvasView(surface_->w, surface_->h));
  SDL_RenderFlush(renderer_);
  return regions;
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file, std::string& error) const {
  // The file is closed here, not by SDL_image, so that an error of the last buffered write
  // (a full disk) is reported rather than lost.
  SDL_RWops* out = SDL_RWFromFile(file.string().c_str(), "wb");
  if (!out) {
    error = "cannot write " + file.string() + ": " + SDL_GetError() + " (does its folder exist and can it be written?)";
    return false;
  }
  bool saved = IMG_SavePNG_RW(surface_, out, 0) == 0;
  std::string why = saved ? "" : IMG_GetError();
  // Closing can fail after a successful encode, and then the close error is the reason given. If
  // the encode failed already, its own message is kept.
  if (SDL_RWclose(out) != 0 && saved) {
    saved = false;
    why = SDL_GetError();
  }
  if (!saved) error = "cannot write " + file.string() + ": " + why;
  return saved;
}

bool renderScreenshot(Engine& engine, const std::filesystem::path& file, std::string& error) {
  auto canvas = OffscreenCanvas::create(engine.log(), error, int(kCanvasWidth), int(kCanvasHeight),
                                        engine.resources().fileOf(FontLibrary::kAssetFolder));
  if (!canvas) return false;
  canvas->render(engine);
  return canvas->savePng(file, error);
}

}  // namespace engine
