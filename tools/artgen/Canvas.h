// One picture being drawn: a Cairo image surface and its context, written out as PNG.
// The surface starts fully transparent (or black when opaque).
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

namespace art {

class Canvas {
public:
    Canvas(int width, int height, bool opaque);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* context() { return cr_; }

    // Writes the picture to `file`, creating its folders. Returns an empty string on
    // success, otherwise a message naming the file and what went wrong.
    std::string writePng(const std::filesystem::path& file);

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace art
