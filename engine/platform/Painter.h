#pragma once
// Carries out a display list on an SDL renderer: clears the output to black (the bars
// beside a letterboxed canvas), then draws every command inside the canvas viewport.
// Pictures, texts and video pictures are kept as textures between frames (see
// PictureTextures, TextTextures, VideoTextures), so a repeated frame uploads nothing.
// Presenting is the caller's.
#include <memory>

#include "engine/platform/CanvasView.h"
#include "engine/platform/DisplayList.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/PictureTextures.h"
#include "engine/platform/TextTextures.h"
#include "engine/platform/VideoTextures.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

namespace engine {

class Log;

class Painter {
 public:
  // Work started before the renderer existed: a font library made early (its fonts were
  // found meanwhile) and pictures being decoded. Either may be null.
  struct Prepared {
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<PicturePrefetch> pictures;
  };

  // `target`: the memory surface a software renderer draws into, when there is one;
  // translucent fills then go straight into it (see SurfaceFill.h).
  Painter(SDL_Renderer* renderer, Log& log, SDL_Surface* target = nullptr, Prepared prepared = {});
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void paint(const DisplayList& list, const CanvasView& view);

  const TextTextures& texts() const { return texts_; }
  const VideoTextures& videos() const { return videos_; }

 private:
  bool coversOutput(const DisplayList& list);
  void fill(const FillCommand& c);
  void picture(const PictureCommand& c);
  void text(const TextCommand& c);
  void video(const VideoCommand& c);
  void fillRounded(const PixelRect& r, int radius, const Color& color);
  void fillDirect(const SDL_Rect* rects, int count, const Color& color);

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  std::unique_ptr<FontLibrary> fonts_;
  PictureTextures pictures_;
  TextTextures texts_;
  VideoTextures videos_;
  CanvasView view_;
  PixelRect clip_;
};

}  // namespace engine
