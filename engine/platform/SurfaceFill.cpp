#include "engine/platform/SurfaceFill.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// x / 255, rounded, exact for 0 <= x <= 255 * 255.
inline std::uint32_t div255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Four ARGB8888 pixels as bytes, and the same widened to 16-bit lanes. The compiler's vector
// types make the blend run on SIMD registers at any optimisation level, on any target.
typedef std::uint8_t Bytes16 __attribute__((vector_size(16)));
typedef std::uint16_t Lanes16 __attribute__((vector_size(32)));

inline std::uint32_t blendOne(std::uint32_t p, const std::uint32_t src[4], std::uint32_t ia) {
  std::uint32_t nb = div255(src[0] + (p & 255u) * ia);
  std::uint32_t ng = div255(src[1] + ((p >> 8) & 255u) * ia);
  std::uint32_t nr = div255(src[2] + ((p >> 16) & 255u) * ia);
  std::uint32_t na = div255(src[3] + (p >> 24) * ia);
  return (na << 24) | (nr << 16) | (ng << 8) | nb;
}

struct Span {
  int x0, y0, x1, y1;
};

Span clipped(const SDL_Surface* s, const SDL_Rect& q, const SDL_Rect& clip) {
  return {std::max({0, clip.x, q.x}), std::max({0, clip.y, q.y}), std::min({s->w, clip.x + clip.w, q.x + q.w}),
          std::min({s->h, clip.y + clip.h, q.y + q.h})};
}

std::uint32_t* rowOf(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

void setRects(SDL_Surface* s, const SDL_Rect* rects, int count, const SDL_Rect& clip, std::uint32_t pixel) {
  for (int i = 0; i < count; ++i) {
    Span c = clipped(s, rects[i], clip);
    SDL_Rect r{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
    // SDL's fill is the fastest way to set pixels; only the clipping is ours.
    if (r.w > 0 && r.h > 0) SDL_FillRect(s, &r, pixel);
  }
}

}  // namespace

void blendFillArgb(SDL_Surface* s, const SDL_Rect* rects, int count, const SDL_Rect& clip, unsigned char r,
                   unsigned char g, unsigned char b, unsigned char a) {
  if (!s || (s->format->format != SDL_PIXELFORMAT_ARGB8888 && s->format->format != SDL_PIXELFORMAT_RGB888) || a == 0)
    return;
  if (a == 255) {
    setRects(s, rects, count, clip, 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b);
    return;
  }
  const std::uint32_t ia = 255u - a;
  // In memory a pixel is B, G, R, A (little-endian 0xAARRGGBB); alpha blends towards 255.
  const std::uint32_t src[4] = {std::uint32_t(b) * a, std::uint32_t(g) * a, std::uint32_t(r) * a, 255u * a};
  Lanes16 srcLanes, iaLanes;
  for (int i = 0; i < 16; ++i) {
    srcLanes[i] = std::uint16_t(src[i % 4]);
    iaLanes[i] = std::uint16_t(ia);
  }
  for (int i = 0; i < count; ++i) {
    Span c = clipped(s, rects[i], clip);
    for (int y = c.y0; y < c.y1; ++y) {
      std::uint32_t* row = rowOf(s, y);
      int x = c.x0;
      for (; x + 4 <= c.x1; x += 4) {
        Bytes16 px;
        std::memcpy(&px, row + x, sizeof px);
        // 255 * 255 + 128 + 255 still fits 16 bits: no lane overflows.
        Lanes16 t = __builtin_convertvector(px, Lanes16) * iaLanes + srcLanes + 128;
        t = (t + (t >> 8)) >> 8;
        Bytes16 out = __builtin_convertvector(t, Bytes16);
        std::memcpy(row + x, &out, sizeof out);
      }
      for (; x < c.x1; ++x) row[x] = blendOne(row[x], src, ia);
    }
  }
}

}  // namespace engine
