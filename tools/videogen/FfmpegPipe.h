// Encodes frames into an H.264 MP4 by piping raw pixels to the `ffmpeg` command line tool.
//
// Frames are Cairo ARGB32 pictures of kWidth x kHeight; the file is yuv420p H.264 (main
// profile, a key frame every two seconds) at kFps, made to be small and to come out the same
// byte for byte on every run with the same ffmpeg.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace videogen {

class FfmpegPipe {
 public:
  // Starts ffmpeg writing `file` (replaced if it exists). Null, with `error` set, when the
  // command cannot be started.
  static std::unique_ptr<FfmpegPipe> start(const std::filesystem::path& file, std::string& error);
  ~FfmpegPipe();
  FfmpegPipe(const FfmpegPipe&) = delete;
  FfmpegPipe& operator=(const FfmpegPipe&) = delete;

  // Sends one frame of `stride` bytes per row. False once ffmpeg has stopped reading.
  bool write(const unsigned char* pixels, int stride);

  // Ends the input and waits for ffmpeg. Empty on success, otherwise what went wrong.
  std::string finish();

  // The command that start() runs for `file`, for messages and the README.
  static std::string command(const std::filesystem::path& file);

 private:
  explicit FfmpegPipe(std::FILE* pipe) : pipe_(pipe) {}
  std::FILE* pipe_;
};

}  // namespace videogen
