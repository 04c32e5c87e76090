// Pictures decoded ahead are handed over once and look as if loaded on the spot.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "DemoWorld.h"
#include "engine/platform/OffscreenCanvas.h"
#include "engine/platform/Painter.h"
#include "engine/platform/PicturePrefetch.h"
#include "engine/platform/PictureTextures.h"
#include "engine/platform/SceneCollector.h"

// Asks for a good picture twice and a broken one once. The duplicate must not give a second
// surface, and a file that can't be decoded looks to the caller like one that was never asked for:
// null in both cases.
TEST(PicturePrefetch, HandsEachAskedForPictureOverOnceAndNothingElse) {
  testsupport::TempFolder temp;
  std::string good = testsupport::writeTestPicture(temp.path).string();
  std::string broken = (temp.path / "broken.png").string();
  std::ofstream(broken) << "not a picture";
  engine::PicturePrefetch prefetch;
  prefetch.start({good, broken, good});
  // Taken straight after start, so take must deliver the finished picture even if decoding has
  // only just begun.
  SDL_Surface* s = prefetch.take(good);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 64);
  EXPECT_EQ(s->h, 64);
  // A surface that was taken belongs to the caller, who has to free it.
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

  // The bytes are compared directly at the end, so this surface needs the same size, pixel format
  // and row length as the canvas.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    engine::Painter::Prepared prepared;
    prepared.pictures = std::make_unique<engine::PicturePrefetch>();
    // The path is taken from the scene's own picture, so the painter asks for the very string that
    // was decoded ahead.
    prepared.pictures->start({w.get<engine::Image>("Canvas/Pic")->picture.file.string()});
    // The painter lives in an inner block so that it is gone before the renderer it draws with is
    // destroyed.
    engine::Painter painter(renderer, w.engine.log(), surface, std::move(prepared));
    painter.paint(list, engine::CanvasView(1280, 720));
    // SDL may queue drawing commands; the flush makes the software renderer write them to the
    // surface before its pixels are read.
    SDL_RenderFlush(renderer);
  }
  SDL_Surface* a = plain->surface();
  EXPECT_EQ(std::memcmp(a->pixels, surface->pixels, std::size_t(a->h * a->pitch)), 0);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(PicturePrefetch, PicturesAreOpaqueOnlyWhenEveryPixelIsDecodedAheadOrNot) {
  testsupport::TempFolder temp;
  struct Case {
    const char* name;
    Uint32 format;
    int translucentAlpha;  // of one pixel; 255: none
    bool opaque;
  };
  // An alpha of 254 is the nearest miss to opaque, and having an alpha channel alone must not make
  // a picture translucent.
  const Case cases[] = {{"rgb.png", SDL_PIXELFORMAT_RGB24, 255, true},
                        {"rgba-full.png", SDL_PIXELFORMAT_RGBA32, 255, true},
                        {"rgba-one.png", SDL_PIXELFORMAT_RGBA32, 254, false},
                        {"rgba-clear.png", SDL_PIXELFORMAT_RGBA32, 0, false}};
  for (const Case& k : cases) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 33, 9, 32, k.format);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    // The last pixel of the 33 by 9 picture, at column 32 of row 8. A scan that stops early or
    // leaves out the end of a row would miss it.
    SDL_Rect one{32, 8, 1, 1};
    // SDL_FillRect writes the colour as it is, without blending, so the chosen alpha ends up in
    // the file.
    if (k.translucentAlpha != 255) SDL_FillRect(s, &one, SDL_MapRGBA(s->format, 10, 200, 30, Uint8(k.translucentAlpha)));
    ASSERT_EQ(IMG_SavePNG(s, (temp.path / k.name).string().c_str()), 0);
    SDL_FreeSurface(s);
  }
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  engine::Log log;
  for (bool ahead : {false, true}) {
    // New textures in each round; entries kept from the first would hide what the pictures decoded
    // ahead give.
    engine::PictureTextures pictures(renderer, log);
    if (ahead) {
      auto prefetch = std::make_unique<engine::PicturePrefetch>();
      std::vector<std::string> files;
      for (const Case& k : cases) files.push_back((temp.path / k.name).string());
      prefetch->start(files);
      // Has to come before the first get, so that the lookups below can use the pictures decoded
      // ahead.
      pictures.setPrefetch(std::move(prefetch));
    }
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.name) + (ahead ? ", decoded ahead" : ""));
      const engine::PictureTextures::Entry* e = pictures.get((temp.path / k.name).string());
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->opaque, k.opaque);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
