#pragma once
// One streaming texture per video owner, refilled from the picture only when its serial
// changes. Textures of owners not drawn during kKeepFrames frames are freed.
//
// Where the renderer takes planar YUV textures (GL), they get the picture's planes as they
// are (SDL_PIXELFORMAT_IYUV, SDL_UpdateYUVTexture) and the GPU converts to RGB as it draws.
// Elsewhere (SDL's software renderer) the picture is converted once per upload, straight
// into a texture of the format of the surface drawn on, so that drawing it is one copy,
// scaled only where the picture is not the size it is drawn at (the window asks the video
// players for pictures of that size: see converts()). Either way a display frame whose
// picture did not change converts nothing.
#include <cstdint>
#include <map>

#include "engine/media/VideoFrame.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class VideoTextures {
 public:
  static constexpr std::uint64_t kKeepFrames = 120;

  // `surfaceFormat`: the pixel format of the memory surface a software renderer draws on
  // (0 for none); used where the renderer takes no planar YUV textures.
  explicit VideoTextures(SDL_Renderer* renderer, std::uint32_t surfaceFormat = 0);
  ~VideoTextures();
  VideoTextures(const VideoTextures&) = delete;
  VideoTextures& operator=(const VideoTextures&) = delete;

  // The texture showing `frame` for `owner`; null for an empty or malformed picture.
  SDL_Texture* get(std::int64_t owner, const VideoFrame& frame);
  // Converts `frame` for `owner` straight into `surface` at `at`, with no texture between:
  // for a software renderer's target, where the picture is drawn at its own size, opaque and
  // untinted, and nothing clips it. False, drawing nothing, where that cannot be done (a
  // planar renderer, another size or pixel format, `at` not wholly on the surface); the
  // caller then draws get()'s texture.
  bool convertInto(std::int64_t owner, const VideoFrame& frame, SDL_Surface* surface, const SDL_Rect& at);
  void endFrame();
  // True where pictures are converted on the CPU (no planar textures): a picture the size
  // it is drawn at then spares the renderer a scaled copy (SceneCollector's pictureView).
  bool converts() const;
  // Pictures converted for showing: texture uploads, and pictures converted into a surface
  // that were not converted before.
  std::uint64_t uploads() const { return uploads_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t serial = 0;     // of the picture in the texture
    std::uint64_t converted = 0;  // of the picture convertInto drew last
    std::uint64_t lastUsed = 0;
  };
  bool upload(SDL_Texture* texture, const VideoFrame& frame);

  SDL_Renderer* renderer_;
  std::uint32_t format_;  // of the textures
  std::map<std::int64_t, Entry> entries_;
  std::uint64_t frame_ = 0, uploads_ = 0;
};

}  // namespace engine
