#pragma once
// Decodes picture files on worker threads ahead of their first drawing, so that the first
// frame of a window does not wait for PNG decoding after the display is set up.
//
// start() is called once with the files a screen will show; take() hands over the decoded
// surface of a file (waiting for it if need be) and forgets it, or gives null for a file
// that was not asked for or could not be decoded (the caller then loads it itself and
// reports the failure). Surfaces left untaken are freed with the object.
#include <future>
#include <map>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class PicturePrefetch {
 public:
  PicturePrefetch() = default;
  ~PicturePrefetch();
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  void start(const std::vector<std::string>& files);
  // The caller owns the surface, in the format SDL2_image decoded it to (the texture it
  // becomes is converted once, straight from it: PictureTextures).
  SDL_Surface* take(const std::string& file);

 private:
  std::map<std::string, std::future<SDL_Surface*>> pending_;
};

}  // namespace engine
