#pragma once
// One decoded picture of a video clip, as the renderer takes it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct VideoFrame {
  int index = -1;  // the clip's frame index, 0-based, in display order
  int width = 0;
  int height = 0;
  // Changes whenever the picture handed out changes (a new frame, another clip, a restart);
  // unique for the run, so a renderer can keep one texture and re-upload only on change.
  std::uint64_t serial = 0;
  // The picture as the decoder gives it, 8-bit Y, U and V planes with the colour halved in
  // both directions (4:2:0; FFmpeg's yuv420p, SDL_PIXELFORMAT_IYUV), BT.601 limited range:
  // first Y (width x height), then U and V (chromaWidth() x chromaHeight() each), rows top
  // to bottom with no padding. The renderer converts it to RGB where it draws (a GPU does it
  // as it samples), so a frame costs no conversion on the way.
  std::vector<std::uint8_t> planes;

  int chromaWidth() const { return (width + 1) / 2; }
  int chromaHeight() const { return (height + 1) / 2; }
  std::size_t lumaBytes() const { return std::size_t(width) * std::size_t(height); }
  std::size_t chromaBytes() const { return std::size_t(chromaWidth()) * std::size_t(chromaHeight()); }
  // The bytes of `planes` for a picture of this size.
  std::size_t pictureBytes() const { return lumaBytes() + 2 * chromaBytes(); }
  // A picture of a positive size whose planes are all there.
  bool complete() const { return width > 0 && height > 0 && planes.size() >= pictureBytes(); }
  std::uint8_t* y() { return planes.data(); }
  std::uint8_t* u() { return planes.data() + lumaBytes(); }
  std::uint8_t* v() { return planes.data() + lumaBytes() + chromaBytes(); }
  const std::uint8_t* y() const { return planes.data(); }
  const std::uint8_t* u() const { return planes.data() + lumaBytes(); }
  const std::uint8_t* v() const { return planes.data() + lumaBytes() + chromaBytes(); }
};

}  // namespace engine
