// th_videogen: makes the training course videos TrainVideo1.mp4 to TrainVideo3.mp4.
//
//   th_videogen OUT_DIR [COURSE...]            encode the courses (all three by default)
//   th_videogen --png FRAME OUT_DIR [COURSE...] write one frame of each course as a PNG
//
// Exit code 0 when every file was written, 1 otherwise (each failure is named on stderr).
#include <cairo.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CourseArt.h"
#include "FfmpegPipe.h"
#include "RoadPainter.h"

namespace fs = std::filesystem;
using namespace videogen;

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: th_videogen [--png FRAME] OUT_DIR [COURSE...]\n"
               "  makes OUT_DIR/TrainVideoN.mp4 for each course N in 1..3 (all by default);\n"
               "  with --png, writes OUT_DIR/TrainVideoN_FRAME.png instead\n");
}

// Returns an empty string on success and the error text otherwise. The course number is 1-based
// and must already be in range, since it indexes kCourses directly: course 1 reads entry 0. One
// surface serves all frames because each paint covers it completely.
std::string encodeCourse(int course, const fs::path& file) {
  std::string error;
  auto pipe = FfmpegPipe::start(file, error);
  if (!pipe) return error;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  RoadPainter painter(kCourses[course - 1]);
  bool sent = true;
  for (int frame = 0; frame < kFrames && sent; ++frame) {
    painter.paint(cr, frame);
    // Cairo may still hold pending drawing, so the surface is flushed before its pixels are read
    // directly.
    cairo_surface_flush(surface);
    // The stride goes along because cairo chooses the row length in bytes, which may include
    // padding.
    sent = pipe->write(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface));
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  // Runs after a failed write too; its own message wins, and the general one below is used only
  // when it reports nothing.
  error = pipe->finish();
  if (error.empty() && !sent) error = "ffmpeg stopped reading frames";
  return error;
}

std::string writePng(int course, int frame, const fs::path& file) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  RoadPainter(kCourses[course - 1]).paint(cr, frame);
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  return status == CAIRO_STATUS_SUCCESS ? "" : cairo_status_to_string(status);
}

}  // namespace

int main(int argc, char** argv) {
  // A dead ffmpeg must show up as a failed write, not kill the generator.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  // -1 selects video output; a value from 0 up selects a single PNG frame.
  int pngFrame = -1;
  if (args.size() >= 2 && args[0] == "--png") {
    pngFrame = std::atoi(args[1].c_str());
    args.erase(args.begin(), args.begin() + 2);
    if (pngFrame < 0 || pngFrame >= kFrames) {
      std::fprintf(stderr, "th_videogen: --png wants a frame from 0 to %d\n", kFrames - 1);
      return 1;
    }
  }
  if (args.empty()) {
    usage();
    return 1;
  }
  const fs::path out = args[0];
  std::vector<int> courses;
  for (std::size_t i = 1; i < args.size(); ++i) {
    int n = std::atoi(args[i].c_str());
    // atoi gives 0 for text that is not a number, so "abc" is refused here along with 0 and 4.
    // Every course is checked before the first file is started.
    if (n < 1 || n > int(kCourses.size())) {
      std::fprintf(stderr, "th_videogen: no course \"%s\"; courses are 1 to %zu\n", args[i].c_str(), kCourses.size());
      return 1;
    }
    courses.push_back(n);
  }
  if (courses.empty()) courses = {1, 2, 3};

  std::error_code ec;
  // With an error_code argument a failure to create the folder does not throw.
  fs::create_directories(out, ec);
  int failures = 0;
  for (int course : courses) {
    std::string name = "TrainVideo" + std::to_string(course);
    // Course 2 gives TrainVideo2.mp4, or TrainVideo2_0.png when frame 0 was asked for.
    fs::path file = pngFrame < 0 ? out / (name + ".mp4") : out / (name + "_" + std::to_string(pngFrame) + ".png");
    std::string error = pngFrame < 0 ? encodeCourse(course, file) : writePng(course, pngFrame, file);
    // A failed course is counted and the rest still run; one failure is enough for exit code 1.
    if (!error.empty()) {
      std::fprintf(stderr, "th_videogen: %s: %s\n", file.c_str(), error.c_str());
      ++failures;
    } else {
      std::printf("wrote %s\n", file.c_str());
    }
  }
  return failures == 0 ? 0 : 1;
}
