/*
 * Pairs a Cairo surface with the context that draws on it and saves the result. Painters return no
 * errors: Cairo remembers the first failure in the context, and writePng checks it before it
 * touches the disk.
 */
#include "Canvas.h"

#include <system_error>

namespace art {

// surface_ is declared before cr_, so it is created first; the context needs it.
Canvas::Canvas(int width, int height, bool opaque)
    : surface_(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                          width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::string Canvas::writePng(const std::filesystem::path& file) {
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        return file.string() + ": drawing failed: " + cairo_status_to_string(cairo_status(cr_));
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        return file.parent_path().string() + ": cannot create folder: " + ec.message();
    // Finishes pending drawing before the pixels are read.
    cairo_surface_flush(surface_);
    cairo_status_t st = cairo_surface_write_to_png(surface_, file.c_str());
    if (st != CAIRO_STATUS_SUCCESS)
        return file.string() + ": cannot write PNG: " + cairo_status_to_string(st) +
               " (is the folder writable?)";
    return {};
}

}  // namespace art
