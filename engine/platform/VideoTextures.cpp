#include "engine/platform/VideoTextures.h"

#include <SDL.h>

namespace engine {

VideoTextures::~VideoTextures() {
  for (auto& [owner, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* VideoTextures::get(std::int64_t owner, const VideoFrame& frame) {
  if (frame.width <= 0 || frame.height <= 0 || frame.stride < frame.width * 4 ||
      frame.pixels.size() < std::size_t(frame.stride) * std::size_t(frame.height))
    return nullptr;
  Entry& e = entries_[owner];
  e.lastUsed = frame_;
  if (e.texture && (e.width != frame.width || e.height != frame.height)) {
    SDL_DestroyTexture(e.texture);
    e = Entry{};
    e.lastUsed = frame_;
  }
  if (!e.texture) {
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                  frame.height);
    if (!e.texture) return nullptr;
    e.width = frame.width;
    e.height = frame.height;
    e.serial = frame.serial + 1;  // forces the first upload
  }
  if (e.serial != frame.serial) {
    SDL_UpdateTexture(e.texture, nullptr, frame.pixels.data(), frame.stride);
    e.serial = frame.serial;
    ++uploads_;
  }
  return e.texture;
}

void VideoTextures::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
