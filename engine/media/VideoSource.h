#pragma once
// One open video file: its container, its best video stream and a decoder for it.
//
// The decoding itself (FFmpeg) lives in a module of its own, libth_video.so, which
// VideoLibrary loads when the first file is opened: a run that never opens a video maps no
// FFmpeg library at all. FFmpeg types stay out of this header.
//
// Used by VideoClip to read a clip's facts and by VideoDecoder on its worker thread. One
// owner, one thread at a time; nothing here logs, failures come back as text that names
// the fault. The file is a locator (engine/core/AssetFiles.h): the engine opens it through
// openAssetFile and the module reads that SDL_RWops, never the file by its name.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/media/VideoFrame.h"

struct SDL_RWops;

namespace engine {

class VideoSource {
 public:
  // Opens `file` and its decoder; `codecThreads` is the decoder's thread count (1: decode on
  // the calling thread only). Null, with `error` set, for a missing file, a file that is no
  // container FFmpeg knows, one without a video stream, one whose codec is missing, or when
  // the video module cannot be loaded (then `error` names the module and the fault).
  // Thread-safe: the module is loaded once, by whichever call comes first.
  static std::unique_ptr<VideoSource> open(const std::filesystem::path& file, std::string& error,
                                           int codecThreads = 1);
  virtual ~VideoSource() = default;

  enum class Status { Frame, End, Error };
  // Decodes the next picture in display order; on Frame it is held until the next call.
  // End after the last picture (the decoder drained); Error with `error` set on a read or
  // decode failure, after which the source gives nothing more.
  virtual Status next(std::string& error) = 0;
  // Copies the picture held (the last Frame) into `out`: width, height and its Y, U and V
  // planes (VideoFrame.h); a picture in another format is converted to that one first.
  // With a positive `width` and `height` the picture is scaled to that size on the way
  // (bilinear), in the same pass as the copy; 0 x 0 keeps the picture's own size. Index and
  // serial are the caller's. False when there is none or the picture's format cannot be
  // converted.
  virtual bool toPlanes(VideoFrame& out, int width, int height) = 0;

  virtual int width() const = 0;
  virtual int height() const = 0;
  // Frames per second as a fraction; 0/1 when the file does not tell.
  virtual int frameRateNum() const = 0;
  virtual int frameRateDen() const = 0;
  // The frame count the container states; 0 when it states none (Matroska, for one).
  virtual std::int64_t statedFrameCount() const = 0;
  // Reads every packet left in the file and returns how many video packets the file holds
  // in all (those already read by next() included). next() gives nothing after this.
  virtual std::int64_t countPackets() = 0;
};

// The entry points of the video module, looked up by these names. A module whose
// th_video_abi() differs from kVideoModuleAbi is refused (a stale build of the module).
inline constexpr int kVideoModuleAbi = 4;
extern "C" {
using VideoModuleAbiFn = int();
// Reads the video from `input`, which it owns from the call on (closed with the source, or
// before a failure returns); `file` only names it. Returns null with *error set on
// failure; the caller owns the result.
using VideoModuleOpenFn = VideoSource*(const char* file, SDL_RWops* input, std::string* error, int codecThreads);
}

}  // namespace engine
