#include "engine/platform/VideoTextures.h"

#include <SDL.h>

namespace engine {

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
    e = Entry{};
    e.lastUsed = frame_;
  }
  if (!e.texture) {
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                  frame.height);
    if (!e.texture) return nullptr;
    e.width = frame.width;
    e.height = frame.height;
    e.serial = frame.serial + 1;  // forces the first upload
  }
  if (e.serial != frame.serial) {
    SDL_UpdateYUVTexture(e.texture, nullptr, frame.y(), frame.width, frame.u(), frame.chromaWidth(), frame.v(),
                         frame.chromaWidth());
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
