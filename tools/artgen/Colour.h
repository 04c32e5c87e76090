// Colours for the art generator: straight (not premultiplied) RGBA in 0..1, built from
// 0xRRGGBB literals so palettes read like a paint program's swatches.
#pragma once

#include <cairo.h>

namespace art {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Colour hex(unsigned rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
            alpha};
}

constexpr Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

constexpr Colour withAlpha(Colour c, double alpha) { return {c.r, c.g, c.b, alpha}; }
constexpr Colour lighter(Colour c, double t) { return mix(c, hex(0xffffff, c.a), t); }
constexpr Colour darker(Colour c, double t) { return mix(c, hex(0x000000, c.a), t); }

// The outline colour of every cartoon shape: a warm near-black reads softer than black.
inline constexpr Colour kInk = hex(0x2a1c2c);
inline constexpr Colour kWhite = hex(0xffffff);

inline void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

inline void addStop(cairo_pattern_t* p, double offset, Colour c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

}  // namespace art
