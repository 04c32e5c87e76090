#pragma once
// Carries out a display list on an SDL renderer: clears the output to black (the bars
// beside a letterboxed canvas), then draws every command inside the canvas viewport.
// Pictures, texts and video pictures are kept as textures between frames (see
// PictureTextures, TextTextures, VideoTextures), so a repeated frame uploads nothing;
// a picture shown at another size than its own is kept at the size shown too, so it is
// copied, not scaled, on every later frame (PictureTextures::sized). Presenting is the
// caller's.
//
// Changed regions. paintChanges() repaints only the damage between the list it is given
// and the list painted last (see Damage.h), for a renderer whose output keeps its pixels
// from frame to frame (SDL's software renderer on a window surface or a memory surface);
// each region is cleared and every command touching it drawn again, clipped to it, so the
// result is the same picture a whole repaint gives. Where an opaque command (a plain fill,
// an opaque picture, a video picture) covers most of a region, what lies under it there is
// not drawn at all: a playing video repaints its own rectangle and what is drawn over it.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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

  // Repaints the whole output.
  void paint(const DisplayList& list, const CanvasView& view);
  // Repaints what differs from the last paint or paintChanges, and returns the regions
  // repainted: empty when nothing differs, the whole output (one rectangle) after another
  // view, on the first call, or when the damage is large.
  std::vector<PixelRect> paintChanges(const DisplayList& list, const CanvasView& view);
  // A whole repaint calling `step(i)` before command i is drawn and `step(list.size())`
  // after the last, each time with everything drawn so far already in the target: a reader
  // of the target's pixels sees the frame being built (what lies behind each command).
  using Step = std::function<void(std::size_t)>;
  void paint(const DisplayList& list, const CanvasView& view, const Step& step);

  // The output pixels each command covers when drawn in `view` (text as laid out, its
  // caret and underline included; a picture fitted inside its box as drawn).
  std::vector<PixelRect> extents(const DisplayList& list, const CanvasView& view);

  // The memory surface fills go straight into (see the constructor); a window's surface
  // changes when the window is resized.
  void setTarget(SDL_Surface* target) { target_ = target; }

  const TextTextures& texts() const { return texts_; }
  const PictureTextures& pictures() const { return pictures_; }
  PictureTextures& pictures() { return pictures_; }
  const VideoTextures& videos() const { return videos_; }

 private:
  struct TextPlacement {
    int x = 0, y = 0, skip = 0, shown = 0, thin = 1;
  };

  PixelRect output() const;
  bool coversOutput(const DisplayList& list);
  // Whether the list's first command paints every pixel of `r` opaquely (no clear needed).
  bool covers(const DisplayList& list, const PixelRect& r);
  // The output pixels `cmd` paints opaquely (within the viewport); none when it blends.
  std::optional<PixelRect> opaqueArea(const DrawCommand& cmd);
  void repaintRegion(const DisplayList& list, const std::vector<PixelRect>& extents, const PixelRect& r);
  void clear(const PixelRect& r);
  // Draws the commands from index `from` on that touch `region`, clipped to it.
  void drawAll(const DisplayList& list, const std::vector<PixelRect>* extents, const PixelRect& region,
               const Step* step = nullptr, std::size_t from = 0);
  void remember(const DisplayList& list, std::vector<PixelRect> extents);
  PixelRect extent(const DrawCommand& cmd);
  Box fitted(const PictureCommand& c, const PictureTextures::Entry& e) const;
  TextPlacement place(const TextCommand& c, const TextTextures::Entry& e) const;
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
  // The last list painted, with its extents, for paintChanges.
  DisplayList last_;
  std::vector<PixelRect> lastExtents_;
  PixelRect lastViewport_;
  float lastScale_ = 0;
  bool haveLast_ = false;
};

}  // namespace engine
