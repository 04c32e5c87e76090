// Shape helpers shared by every picture. Path builders (roundedRect, ellipse, star) only
// add to the current path; the paint helpers (inked, fillPath, ...) consume it. All
// coordinates are in the picture's own pixels.
#pragma once

#include "Colour.h"

#include <cairo.h>

#include <initializer_list>  // painters loop over {left, right} lists

namespace art {

struct Point {
    double x = 0, y = 0;
};

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star of `points` tips, the first pointing straight up.
void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points);

// Fills the current path and outlines it with kInk: the cartoon look of every figure.
void inked(cairo_t* cr, Colour fill, double lineWidth = 2.5);
// Same, with a top-to-bottom gradient between y0 and y1.
void inkedGradient(cairo_t* cr, Colour top, Colour bottom, double y0, double y1,
                   double lineWidth = 2.5);
void fillPath(cairo_t* cr, Colour fill);
void strokePath(cairo_t* cr, Colour line, double width);

// Paints the whole clip with a vertical gradient through the given stops.
void verticalGradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom);
// A soft round glow: `inner` at the centre fading to transparent at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Colour inner);
// A four-pointed twinkle, the sparkle on coins, gems and chimes.
void sparkle(cairo_t* cr, double cx, double cy, double r, Colour c);
// A white gloss arc in the upper part of a round shape of radius r.
void gloss(cairo_t* cr, double cx, double cy, double r, double alpha = 0.45);

// Text as a path: centred on (cx, baselineY) in the bold DejaVu face at `size` pixels.
void centredTextPath(cairo_t* cr, const char* text, double cx, double baselineY, double size);

}  // namespace art
