#include "engine/platform/PictureTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool allOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  bool opaque = true;
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h && opaque; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return opaque;
}

}  // namespace

PictureTextures::~PictureTextures() {
  for (auto& [file, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

const PictureTextures::Entry* PictureTextures::get(const std::string& file) {
  if (auto it = entries_.find(file); it != entries_.end()) return it->second.texture ? &it->second : nullptr;
  Entry& e = entries_[file];
  SDL_Surface* surface = prefetch_ ? prefetch_->take(file) : nullptr;
  if (!surface) surface = IMG_Load(file.c_str());
  if (!surface) {
    log_.error("pictures: cannot load " + file + ": " + IMG_GetError() + " (drawn as a plain rectangle)");
    return nullptr;
  }
  e.opaque = allOpaque(surface);
  // In the renderer's own 32-bit format an opaque picture is copied row by row, with no
  // conversion per pixel (the software renderer draws into ARGB8888).
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
      SDL_FreeSurface(surface);
      surface = argb;
    }
  }
  e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  e.width = surface->w;
  e.height = surface->h;
  SDL_FreeSurface(surface);
  if (!e.texture) {
    log_.error("pictures: cannot make a texture of " + file + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  return &e;
}

}  // namespace engine
