/*
 * Helpers shared by the portrait pieces. aimAt and mirrorX change the current matrix and leave it
 * changed, so a caller has to put cairo_save and cairo_restore around them; pole restores the
 * state itself.
 */
#include "Draw.h"
#include "HeroParts.h"

#include <cmath>

namespace art {

void pole(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Colour c) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    strokePath(cr, kInk, width + 4);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    strokePath(cr, c, width);
    // A thin light edge gives the shaft some roundness.
    double len = std::hypot(x1 - x0, y1 - y0);
    // A vector at right angles to the shaft, 0.22 of its width long; the two ends must differ, or
    // len is zero.
    double nx = -(y1 - y0) / len * width * 0.22, ny = (x1 - x0) / len * width * 0.22;
    cairo_move_to(cr, x0 + nx, y0 + ny);
    cairo_line_to(cr, x1 + nx, y1 + ny);
    strokePath(cr, withAlpha(kWhite, 0.35), width * 0.25);
    cairo_restore(cr);
}

double aimAt(cairo_t* cr, double x, double y, double tx, double ty) {
    cairo_translate(cr, x, y);
    cairo_rotate(cr, std::atan2(tx - x, -(ty - y)));
    return std::hypot(tx - x, ty - y);
}

void mirrorX(cairo_t* cr) {
    cairo_translate(cr, 160, 0);
    cairo_scale(cr, -1, 1);
}

}  // namespace art
