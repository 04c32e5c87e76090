// Pictures decoded ahead are handed over once and look as if loaded on the spot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "DemoWorld.h"
#include "engine/platform/OffscreenCanvas.h"
#include "engine/platform/Painter.h"
#include "engine/platform/PicturePrefetch.h"
#include "engine/platform/SceneCollector.h"

TEST(PicturePrefetch, HandsEachAskedForPictureOverOnceAndNothingElse) {
  testsupport::TempFolder temp;
  std::string good = testsupport::writeTestPicture(temp.path).string();
  std::string broken = (temp.path / "broken.png").string();
  std::ofstream(broken) << "not a picture";
  engine::PicturePrefetch prefetch;
  prefetch.start({good, broken, good});
  SDL_Surface* s = prefetch.take(good);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 64);
  EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
  SDL_FreeSurface(s);
  EXPECT_EQ(prefetch.take(good), nullptr) << "handed over once";
  EXPECT_EQ(prefetch.take(broken), nullptr);
  EXPECT_EQ(prefetch.take(temp.path.string() + "/never-asked.png"), nullptr);
}

TEST(PicturePrefetch, APainterWithPicturesDecodedAheadDrawsTheSamePixels) {
  testsupport::DemoWorld w;
  engine::DisplayList list = engine::SceneCollector::collect(w.engine);
  std::string error;
  auto plain = engine::OffscreenCanvas::create(w.engine.log(), error);
  ASSERT_TRUE(plain) << error;
  plain->paint(list);

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    engine::Painter::Prepared prepared;
    prepared.pictures = std::make_unique<engine::PicturePrefetch>();
    prepared.pictures->start({w.get<engine::Image>("Canvas/Pic")->picture.file.string()});
    engine::Painter painter(renderer, w.engine.log(), surface, std::move(prepared));
    painter.paint(list, engine::CanvasView(1280, 720));
    SDL_RenderFlush(renderer);
  }
  SDL_Surface* a = plain->surface();
  EXPECT_EQ(std::memcmp(a->pixels, surface->pixels, std::size_t(a->h * a->pitch)), 0);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
