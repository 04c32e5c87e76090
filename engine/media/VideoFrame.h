#pragma once
// One decoded picture of a video clip, as the renderer takes it.
#include <cstdint>
#include <vector>

namespace engine {

struct VideoFrame {
  int index = -1;  // the clip's frame index, 0-based, in display order
  int width = 0;
  int height = 0;
  int stride = 0;  // bytes per row: width * 4
  // Changes whenever the picture handed out changes (a new frame, another clip, a restart);
  // unique for the run, so a renderer can keep one texture and re-upload only on change.
  std::uint64_t serial = 0;
  // R, G, B, A bytes (A always 255), rows top to bottom: SDL_PIXELFORMAT_RGBA32.
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
