// The direct blend into memory surfaces gives what src-over blending would, to the rounding
// of one step, at every width (the SIMD body and the tail), and only inside the clip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "DemoWorld.h"
#include "engine/platform/SurfaceFill.h"

using testsupport::pixelAt;

namespace {

struct Surface {
  SDL_Surface* s;
  Surface(int w, int h, std::uint32_t seed) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = rng();
  }
  ~Surface() { SDL_FreeSurface(s); }
};

int channelOf(Uint32 p, int shift) { return int(p >> shift & 255); }

}  // namespace

TEST(SurfaceFill, BlendMatchesSourceOverInsideTheClipAndLeavesTheRestAlone) {
  struct Case {
    SDL_Rect rect, clip;
    Uint8 r, g, b, a;
  } cases[] = {
      {{0, 0, 37, 5}, {0, 0, 64, 16}, 200, 10, 90, 153},    // a width that is no multiple of 4
      {{3, 2, 1, 1}, {0, 0, 64, 16}, 255, 255, 255, 1},     // one pixel, almost transparent
      {{-5, -5, 100, 100}, {10, 4, 13, 7}, 0, 0, 0, 254},   // clipped on every side
      {{8, 8, 16, 4}, {0, 0, 64, 16}, 30, 60, 90, 255},     // opaque: just set
      {{0, 0, 64, 16}, {0, 0, 64, 16}, 9, 9, 9, 0},         // transparent: nothing
  };
  for (auto& k : cases) {
    Surface before(64, 16, 7), after(64, 16, 7);
    engine::blendFillArgb(after.s, &k.rect, 1, k.clip, k.r, k.g, k.b, k.a);
    SDL_Rect inside;
    SDL_IntersectRect(&k.rect, &k.clip, &inside);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 64; ++x) {
        Uint32 was = pixelAt(before.s, x, y), now = pixelAt(after.s, x, y);
        SDL_Point p{x, y};
        if (!SDL_PointInRect(&p, &inside) || k.a == 0) {
          ASSERT_EQ(now, was) << x << "," << y;
          continue;
        }
        double a = k.a / 255.0;
        auto expect = [&](int src, int shift) { return src * a + channelOf(was, shift) * (1 - a); };
        ASSERT_NEAR(channelOf(now, 16), expect(k.r, 16), 0.51) << x << "," << y;
        ASSERT_NEAR(channelOf(now, 8), expect(k.g, 8), 0.51) << x << "," << y;
        ASSERT_NEAR(channelOf(now, 0), expect(k.b, 0), 0.51) << x << "," << y;
        ASSERT_NEAR(channelOf(now, 24), expect(255, 24), 0.51) << x << "," << y;
      }
  }
}
