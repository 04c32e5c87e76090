#pragma once
// A video clip: the facts of one video file (frame rate, exact frame count, picture size).
//
// Opening reads the container and decodes the first picture, so a clip that opens is one
// whose video can be decoded; the pictures themselves are decoded later, on demand, by a
// VideoDecoder. A clip is immutable and may be shared between threads.
#include <filesystem>
#include <memory>

namespace engine {

class Log;

class VideoClip {
 public:
  struct Info {
    std::filesystem::path file;
    int frameRateNum = 30;  // frames per second = frameRateNum / frameRateDen
    int frameRateDen = 1;
    int frameCount = 0;
    int readableFrames = -1;  // frames whose data the file holds; -1: all of frameCount
    int width = 0;
    int height = 0;
  };

  // Opens `file`. Returns null after one error line on `log` naming the file, the fault and
  // the fix, when the file is missing or is not a video FFmpeg can decode. The frame count is
  // the container's when it states one, otherwise the file's video packets are counted.
  // The packets are counted either way (without decoding them): a file that ends before its
  // stated count (cut short) opens, and readableFrames() says how far it goes.
  // Blocking: reads the file's header, its first picture and every packet.
  static std::shared_ptr<VideoClip> open(const std::filesystem::path& file, Log& log);

  // A clip described without opening anything, for tests of the playback logic; decoding
  // it reads `info.file`.
  explicit VideoClip(Info info) : info_(std::move(info)) {}

  const std::filesystem::path& file() const { return info_.file; }
  int frameRateNum() const { return info_.frameRateNum; }
  int frameRateDen() const { return info_.frameRateDen; }
  double frameRate() const { return double(info_.frameRateNum) / info_.frameRateDen; }
  int frameCount() const { return info_.frameCount; }
  // Frames 0 .. readableFrames() - 1 have their data in the file; at most frameCount().
  int readableFrames() const {
    return info_.readableFrames < 0 || info_.readableFrames > info_.frameCount ? info_.frameCount : info_.readableFrames;
  }
  int width() const { return info_.width; }
  int height() const { return info_.height; }
  // The playing time: frameCount / frameRate.
  double seconds() const { return info_.frameCount / frameRate(); }

 private:
  Info info_;
};

}  // namespace engine
