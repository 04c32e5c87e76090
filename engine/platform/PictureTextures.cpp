#include "engine/platform/PictureTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Whether every pixel of a 32-bit surface has the full alpha of its format's mask.
bool allOpaque32(SDL_Surface* s) {
  const Uint32 mask = s->format->Amask;
  bool opaque = true;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h && opaque; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    Uint32 all = mask;
    for (int x = 0; x < s->w; ++x) all &= row[x];
    opaque = all == mask;
  }
  SDL_UnlockSurface(s);
  return opaque;
}

bool allOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  // A 32-bit picture (what the prefetch hands over) is read as it is, not copied first.
  if (s->format->BytesPerPixel == 4) return allOpaque32(s);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  bool opaque = allOpaque32(argb);
  SDL_FreeSurface(argb);
  return opaque;
}

}  // namespace

PictureTextures::~PictureTextures() {
  for (auto& [key, s] : sized_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  for (auto& [file, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* PictureTextures::sized(const std::string& file, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  const Entry* e = get(file);
  if (!e || (w == e->width && h == e->height)) return nullptr;
  auto key = std::make_tuple(file, w, h);
  if (auto it = sized_.find(key); it != sized_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;  // null: the renderer could not make it, not tried again
  }
  const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
  if (sizedBytes_ + bytes > kMaxSizedBytes) return nullptr;
  Sized& s = sized_[key];
  s.lastUsed = frame_;
  s.texture = makeSized(*e, w, h);
  if (s.texture) {
    sizedBytes_ += bytes;
    ++sizedMade_;
  }
  return s.texture;
}

SDL_Texture* PictureTextures::makeSized(const Entry& e, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{};
  bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  bool ok = SDL_SetRenderTarget(renderer_, t) == 0;
  if (ok) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureColorMod(e.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(e.texture, 255);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
    ok = SDL_RenderCopy(renderer_, e.texture, nullptr, nullptr) == 0;
  }
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  if (!ok) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, e.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return t;
}

void PictureTextures::endFrame() {
  ++frame_;
  for (auto it = sized_.begin(); it != sized_.end();) {
    if (frame_ - it->second.lastUsed > kKeepSizedFrames) {
      if (SDL_Texture* t = it->second.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        sizedBytes_ -= std::min(sizedBytes_, std::size_t(w) * std::size_t(h) * 4);
        SDL_DestroyTexture(t);
      }
      it = sized_.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Texture* PictureTextures::makeTexture(SDL_Surface* surface) {
  // In the renderer's own 32-bit format an opaque picture is copied row by row, with no
  // conversion per pixel (the software renderer draws into ARGB8888). The software
  // renderer's texture is a plain surface: the pixels are converted straight into it, with
  // no copy between (a 1280x720 picture is 3.6 MB). A colour key becomes alpha only in
  // SDL's conversion of a whole surface, so such a picture takes the general way.
  SDL_RendererInfo info{};
  bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  if (software && !SDL_HasColorKey(surface) && !SDL_MUSTLOCK(surface)) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w,
                                       surface->h);
    void* pixels = nullptr;
    int pitch = 0;
    if (t && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
      bool ok = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                                  SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
      SDL_UnlockTexture(t);
      if (ok) return t;
    }
    if (t) SDL_DestroyTexture(t);
  }
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? nullptr
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, argb ? argb : surface);
  if (argb) SDL_FreeSurface(argb);
  return t;
}

const PictureTextures::Entry* PictureTextures::get(const std::string& file) {
  if (auto it = entries_.find(file); it != entries_.end()) return it->second.texture ? &it->second : nullptr;
  Entry& e = entries_[file];
  SDL_Surface* surface = prefetch_ ? prefetch_->take(file) : nullptr;
  std::string error;
  if (!surface) {
    if (SDL_RWops* rw = openAssetFile(file, error)) {
      surface = IMG_Load_RW(rw, 1);
      if (!surface) error = IMG_GetError();
    }
  }
  if (!surface) {
    log_.error("pictures: cannot load " + file + ": " + error + " (drawn as a plain rectangle)");
    return nullptr;
  }
  e.opaque = allOpaque(surface);
  e.texture = makeTexture(surface);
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
