#include "engine/platform/PicturePrefetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/AssetFiles.h"
#include "engine/core/WorkerLaunch.h"

namespace engine {

namespace {
SDL_Surface* decode(const std::string& file) {
  std::string error;
  SDL_RWops* rw = openAssetFile(file, error);
  return rw ? IMG_Load_RW(rw, 1) : nullptr;
}
}  // namespace

PicturePrefetch::~PicturePrefetch() {
  for (auto& [file, f] : pending_)
    if (SDL_Surface* s = f.get()) SDL_FreeSurface(s);
}

void PicturePrefetch::start(const std::vector<std::string>& files) {
  // SDL_image sets its PNG decoder up on first use, without a lock: do it here, before
  // several workers could race to.
  IMG_Init(IMG_INIT_PNG);
  for (const std::string& file : files)
    if (!file.empty() && !pending_.count(file)) pending_.emplace(file, std::async(kWorkerLaunch, decode, file));
}

SDL_Surface* PicturePrefetch::take(const std::string& file) {
  auto it = pending_.find(file);
  if (it == pending_.end()) return nullptr;
  SDL_Surface* s = it->second.get();
  pending_.erase(it);
  return s;
}

}  // namespace engine
