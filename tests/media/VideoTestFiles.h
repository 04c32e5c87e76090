#pragma once
// Files for the video tests: the committed course videos and a scratch folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/FileBytes.h"

namespace videotest {

inline std::filesystem::path courseVideo(int course) {
  return std::filesystem::path(TH_SOURCE_DIR) / "assets" / "Texture" / ("TrainVideo" + std::to_string(course) + ".mp4");
}

// A fresh folder under the test temp dir, removed with the object.
class ScratchDir {
 public:
  ScratchDir() {
    path_ = std::filesystem::path(testing::TempDir()) /
            ("video-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path write(const std::string& name, const std::string& bytes) const {
    auto file = path_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path_;
};

using ::readBytes;

inline bool haveFfmpegCommand() { return std::system("ffmpeg -version > /dev/null 2>&1") == 0; }

}  // namespace videotest
