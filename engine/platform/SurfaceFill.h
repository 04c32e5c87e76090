#pragma once
// Plain rectangles drawn straight into an ARGB8888 memory surface. SDL's software renderer
// blends a plain colour at several nanoseconds a pixel; this blend, on SIMD lanes, is
// several times faster, and translucent panels are what the game's screens are made of.
// Used by Painter when it draws into a known memory surface.
struct SDL_Rect;
struct SDL_Surface;

namespace engine {

// Blends colour (r, g, b) at alpha `a` (0..255) over the pixels of `rects` inside `clip`
// (alpha 255 just sets them). The surface must be SDL_PIXELFORMAT_ARGB8888, or RGB888 (the
// same bytes, the top one unused: a window's surface on X11); other formats are left
// untouched.
void blendFillArgb(SDL_Surface* surface, const SDL_Rect* rects, int count, const SDL_Rect& clip, unsigned char r,
                   unsigned char g, unsigned char b, unsigned char a);

}  // namespace engine
