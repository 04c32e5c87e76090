#pragma once
// One streaming texture per video owner, refilled from the picture only when its serial
// changes. Textures of owners not drawn during kKeepFrames frames are freed.
//
// The textures take the picture's planes as they are (SDL_PIXELFORMAT_IYUV, filled with
// SDL_UpdateYUVTexture): a GL renderer converts to RGB as it draws, SDL's software renderer
// once per upload. So a display frame whose picture did not change converts nothing.
#include <cstdint>
#include <map>

#include "engine/media/VideoFrame.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class VideoTextures {
 public:
  static constexpr std::uint64_t kKeepFrames = 120;

  explicit VideoTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~VideoTextures();
  VideoTextures(const VideoTextures&) = delete;
  VideoTextures& operator=(const VideoTextures&) = delete;

  // The texture showing `frame` for `owner`; null for an empty or malformed picture.
  SDL_Texture* get(std::int64_t owner, const VideoFrame& frame);
  void endFrame();
  std::uint64_t uploads() const { return uploads_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t serial = 0;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::map<std::int64_t, Entry> entries_;
  std::uint64_t frame_ = 0, uploads_ = 0;
};

}  // namespace engine
