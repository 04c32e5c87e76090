#pragma once
// Picture files (PNG and the other formats of SDL2_image) as textures of one renderer,
// loaded once per file and kept for the cache's life.
//
// A file that cannot be loaded is logged once (the file and the reason) and gives null
// from then on; the caller draws the image as a plain rectangle instead.
// `opaque` says that every pixel has full alpha, so the picture can be copied without
// blending, which the software renderer does several times faster.
//
// Sized copies. A picture shown at another size than its own (a window smaller than the
// canvas, a picture stretched over its box) would be scaled on every draw, which on the
// software renderer costs several times a plain copy, and a draw clipped to a part of it
// can round differently from the whole. sized() makes a copy at the size shown, by the
// renderer, the first time that size is asked for, and every later draw at that size
// copies it 1:1. Copies not asked for during kKeepSizedFrames frames are freed (a picture
// whose size animates leaves a copy per frame behind for that long), and no more are made
// while they hold kMaxSizedBytes: the picture is then scaled as it is drawn.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/platform/PicturePrefetch.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Log;

class PictureTextures {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;
  };

  PictureTextures(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}
  // Pictures decoded ahead (see PicturePrefetch) are taken from there first.
  void setPrefetch(std::unique_ptr<PicturePrefetch> prefetch) { prefetch_ = std::move(prefetch); }
  ~PictureTextures();
  PictureTextures(const PictureTextures&) = delete;
  PictureTextures& operator=(const PictureTextures&) = delete;

  static constexpr std::uint64_t kKeepSizedFrames = 120;
  static constexpr std::size_t kMaxSizedBytes = std::size_t(32) << 20;

  const Entry* get(const std::string& file);
  // The picture at exactly `w` x `h` pixels, or null: its own size, no room left, a file
  // that cannot be loaded, or a renderer that cannot draw into textures. Keeps the
  // renderer's target and clip rectangle as they were.
  SDL_Texture* sized(const std::string& file, int w, int h);
  // Call once per painted frame: ages and frees sized copies.
  void endFrame();
  // Sized copies made since the cache was made, and their bytes now (tests, benchmarks).
  std::uint64_t sizedMade() const { return sizedMade_; }
  std::size_t sizedBytes() const { return sizedBytes_; }

 private:
  struct Sized {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
  };
  SDL_Texture* makeSized(const Entry& e, int w, int h);
  SDL_Texture* makeTexture(SDL_Surface* surface);

  SDL_Renderer* renderer_;
  Log& log_;
  std::unique_ptr<PicturePrefetch> prefetch_;
  std::map<std::string, Entry> entries_;
  std::map<std::tuple<std::string, int, int>, Sized> sized_;
  std::uint64_t frame_ = 0, sizedMade_ = 0;
  std::size_t sizedBytes_ = 0;
};

}  // namespace engine
