/*
 * Streams raw frames into an ffmpeg child process through a shell pipe. start() builds the command
 * and opens the pipe, write() sends one frame per call, and finish() closes the pipe and turns the
 * exit status into a message. The pipe handle is the shared state: finish() clears it so the
 * destructor does not close it again, and neither write() nor finish() may follow.
 */
#include "FfmpegPipe.h"

#include <bit>
#include <sys/wait.h>

#include "CourseArt.h"

namespace videogen {
namespace {

// Closes the quotes around each apostrophe, so it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

}  // namespace

std::string FfmpegPipe::command(const std::filesystem::path& file) {
  // Cairo's ARGB32 is a native-endian 32-bit word: B, G, R, A in memory on little-endian.
  const char* pixelFormat = std::endian::native == std::endian::little ? "bgra" : "argb";
  return "ffmpeg -hide_banner -loglevel error -y -f rawvideo -pix_fmt " + std::string(pixelFormat) +
         " -video_size " + std::to_string(kWidth) + "x" + std::to_string(kHeight) + " -framerate " +
         std::to_string(kFps) +
         " -i - -an -c:v libx264 -preset slower -tune animation -crf 33 -profile:v main -pix_fmt yuv420p"
         " -g 60 -threads 1 -fflags +bitexact -flags:v +bitexact -map_metadata -1 -movflags +faststart " +
         shellQuoted(file.string());
}

// popen succeeds once the shell starts, so a missing ffmpeg only surfaces in finish(), as exit
// code 127.
std::unique_ptr<FfmpegPipe> FfmpegPipe::start(const std::filesystem::path& file, std::string& error) {
  std::FILE* pipe = ::popen(command(file).c_str(), "w");
  if (!pipe) {
    error = "cannot start ffmpeg for " + file.string() + "; install it (apt-get install ffmpeg)";
    return nullptr;
  }
  return std::unique_ptr<FfmpegPipe>(new FfmpegPipe(pipe));
}

FfmpegPipe::~FfmpegPipe() {
  if (pipe_) ::pclose(pipe_);
}

bool FfmpegPipe::write(const unsigned char* pixels, int stride) {
  // Only the 2560 pixel bytes of each row are sent; any stride padding would shift the picture.
  const std::size_t row = std::size_t(kWidth) * 4;
  for (int y = 0; y < kHeight; ++y)
    if (std::fwrite(pixels + std::size_t(y) * stride, 1, row, pipe_) != row) return false;
  return true;
}

std::string FfmpegPipe::finish() {
  int status = ::pclose(pipe_);
  pipe_ = nullptr;
  if (status == -1) return "lost track of the ffmpeg process";
  if (!WIFEXITED(status)) return "ffmpeg was stopped by a signal";
  if (WEXITSTATUS(status) == 127) return "ffmpeg was not found; install it (apt-get install ffmpeg)";
  if (WEXITSTATUS(status) != 0)
    return "ffmpeg failed with exit code " + std::to_string(WEXITSTATUS(status)) +
           " (its message is above); check that it was built with libx264";
  return {};
}

}  // namespace videogen
