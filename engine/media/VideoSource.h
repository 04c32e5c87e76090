#pragma once
// One open video file: its container, its best video stream and a decoder for it (FFmpeg).
//
// Used by VideoClip to read a clip's facts and by VideoDecoder on its worker thread. One
// owner, one thread at a time; nothing here logs, failures come back as text that names the
// file and the fault. FFmpeg types stay out of this header.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace engine {

class VideoSource {
 public:
  // Opens `file` and its decoder; `codecThreads` is the decoder's thread count (1: decode on
  // the calling thread only). Null, with `error` set, for a missing file, a file that is no
  // container FFmpeg knows, one without a video stream, or one whose codec is missing.
  static std::unique_ptr<VideoSource> open(const std::filesystem::path& file, std::string& error,
                                           int codecThreads = 1);
  ~VideoSource();
  VideoSource(const VideoSource&) = delete;
  VideoSource& operator=(const VideoSource&) = delete;

  enum class Status { Frame, End, Error };
  // Decodes the next picture in display order; on Frame it is in frame() until the next call.
  // End after the last picture (the decoder drained); Error with `error` set on a read or
  // decode failure, after which the source gives nothing more.
  Status next(std::string& error);
  const AVFrame* frame() const { return frame_; }

  int width() const;
  int height() const;
  // Frames per second as a fraction; 0/1 when the file does not tell.
  int frameRateNum() const { return rateNum_; }
  int frameRateDen() const { return rateDen_; }
  // The frame count the container states; 0 when it states none (Matroska, for one).
  std::int64_t statedFrameCount() const;
  // Reads every packet left in the file and returns how many video packets the file holds
  // in all (those already read by next() included). next() gives nothing after this.
  std::int64_t countPackets();

 private:
  VideoSource() = default;
  bool readPacket(std::string& error);

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  int stream_ = -1;
  int rateNum_ = 0, rateDen_ = 1;
  std::int64_t packetsRead_ = 0;
  bool draining_ = false;
  bool broken_ = false;
  std::string file_;
};

}  // namespace engine
