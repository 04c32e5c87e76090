#pragma once
// Picture files (PNG and the other formats of SDL2_image) as textures of one renderer,
// loaded once per file and kept for the cache's life.
//
// A file that cannot be loaded is logged once (the file and the reason) and gives null
// from then on; the caller draws the image as a plain rectangle instead.
// `opaque` says that every pixel has full alpha, so the picture can be copied without
// blending, which the software renderer does several times faster.
#include <map>
#include <memory>
#include <string>

#include "engine/platform/PicturePrefetch.h"

struct SDL_Renderer;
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

  const Entry* get(const std::string& file);

 private:
  SDL_Renderer* renderer_;
  Log& log_;
  std::unique_ptr<PicturePrefetch> prefetch_;
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
