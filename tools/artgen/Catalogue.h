// The catalogue: every picture the game loads, by the extensionless resource path the
// game asks for ("Image/hero/hero_3" is written as Image/hero/hero_3.png), with the size
// it is shown at and the function that draws it. One table, so that drawing and checking
// can never disagree about what exists.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art {

struct Picture {
    std::string path;   // resource path under the assets folder, no extension
    int width = 0;
    int height = 0;
    bool opaque = false;  // backgrounds have no transparency and are stored as RGB
    std::function<void(cairo_t*)> draw;  // paints onto a cleared surface of width x height
};

const std::vector<Picture>& catalogue();

}  // namespace art
