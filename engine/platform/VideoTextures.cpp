/*
 * Gives each video owner's picture to SDL, either as a streaming texture from get() or converted
 * straight into a surface by convertInto(). Both stamp the owner's entry with the shared frame
 * counter, which endFrame() advances and then uses to drop entries that have gone unused. The
 * texture format is fixed at construction and decides which upload path is taken.
 */
#include "engine/platform/VideoTextures.h"

#include <SDL.h>

namespace engine {

VideoTextures::VideoTextures(SDL_Renderer* renderer, std::uint32_t surfaceFormat) : renderer_(renderer) {
  SDL_RendererInfo info{};
  bool planar = false;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) planar = planar || info.texture_formats[i] == SDL_PIXELFORMAT_IYUV;
  // A zero surface format also selects IYUV, so format_ always names a usable texture format.
  format_ = planar || surfaceFormat == 0 ? std::uint32_t(SDL_PIXELFORMAT_IYUV) : surfaceFormat;
}

// SDL frees a renderer's textures along with it, so this object must be destroyed before its
// renderer.
VideoTextures::~VideoTextures() {
  for (auto& [owner, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* VideoTextures::get(std::int64_t owner, const VideoFrame& frame) {
  if (!frame.complete()) return nullptr;
  Entry& e = entries_[owner];
  e.lastUsed = frame_;
  if (e.texture && (e.width != frame.width || e.height != frame.height)) {
    SDL_DestroyTexture(e.texture);
    // The reset also clears `converted`, so the next convertInto() for this owner counts as an
    // upload again.
    e = Entry{};
    e.lastUsed = frame_;
  }
  if (!e.texture) {
    e.texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
    if (!e.texture) return nullptr;
    e.width = frame.width;
    e.height = frame.height;
    e.serial = frame.serial + 1;  // forces the first upload
  }
  if (e.serial != frame.serial) {
    if (!upload(e.texture, frame)) return nullptr;
    e.serial = frame.serial;
    ++uploads_;
  }
  return e.texture;
}

bool VideoTextures::convertInto(std::int64_t owner, const VideoFrame& frame, SDL_Surface* surface, const SDL_Rect& at) {
  // SDL_ConvertPixels neither scales nor clips, so the target must match the picture's size and
  // lie wholly on the surface.
  if (!converts() || !surface || surface->format->format != format_ || SDL_MUSTLOCK(surface) || !frame.complete() ||
      at.w != frame.width || at.h != frame.height || at.x < 0 || at.y < 0 || at.x + at.w > surface->w ||
      at.y + at.h > surface->h)
    return false;
  // With a pitch of 5120 and 4 bytes per pixel, a target at x 10, y 2 starts 2 * 5120 + 10 * 4 =
  // 10280 bytes in.
  auto* pixels = static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t(at.y) * surface->pitch +
                 std::ptrdiff_t(at.x) * surface->format->BytesPerPixel;
  if (SDL_ConvertPixels(frame.width, frame.height, SDL_PIXELFORMAT_IYUV, frame.planes.data(), frame.width, format_,
                        pixels, surface->pitch) != 0)
    return false;
  Entry& e = entries_[owner];
  e.lastUsed = frame_;
  // The pixels are written on each call, since the surface may have been redrawn; only the count
  // skips a repeated serial.
  if (e.converted != frame.serial) ++uploads_;
  e.converted = frame.serial;
  return true;
}

bool VideoTextures::upload(SDL_Texture* texture, const VideoFrame& frame) {
  if (format_ == SDL_PIXELFORMAT_IYUV)
    return SDL_UpdateYUVTexture(texture, nullptr, frame.y(), frame.width, frame.u(), frame.chromaWidth(), frame.v(),
                                frame.chromaWidth()) == 0;
  // SDL's IYUV layout is the picture's own: Y, then U, then V, each tightly packed.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  int rc = SDL_ConvertPixels(frame.width, frame.height, SDL_PIXELFORMAT_IYUV, frame.planes.data(), frame.width, format_,
                             pixels, pitch);
  // Unlocking must happen even when the conversion failed, so the result is kept and tested
  // afterwards.
  SDL_UnlockTexture(texture);
  return rc == 0;
}

bool VideoTextures::converts() const { return format_ != SDL_PIXELFORMAT_IYUV; }

void VideoTextures::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used at frame 10 survives while the counter is at most 130 and goes when it
    // reaches 131. Entries that hold no texture, made by convertInto(), age the same way.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
