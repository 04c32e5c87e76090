/*
 * Supplies the path builders and paint helpers that the pictures are composed from. A typical
 * figure is a builder call followed by a paint call, which uses the path up and leaves it empty
 * for the next shape. Source colour, line width and line join stay set on the context afterwards,
 * and strokePath uses whichever cap and join are current.
 */
#include "Draw.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {
constexpr double kPi = std::numbers::pi;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Starts afresh, so no line is drawn from an earlier point. Cairo itself adds the straight
    // sides between the four corner arcs. r should not exceed half the shorter side, or the
    // corners overlap.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // Restoring before any stroke keeps the pen round; under the scale the outline would be thick
    // on one axis and thin on the other. The path survives the restore. Both radii must be
    // nonzero, since Cairo rejects a zero scale.
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, half a turn divided by `points` apart: 5 points give 10
        // corners at 36 degree steps.
        double a = -kPi / 2 + i * kPi / points;
        double r = (i % 2 == 0) ? rOuter : rInner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void fillPath(cairo_t* cr, Colour fill) {
    setColour(cr, fill);
    cairo_fill(cr);
}

void strokePath(cairo_t* cr, Colour line, double width) {
    setColour(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void inked(cairo_t* cr, Colour fill, double lineWidth) {
    setColour(cr, fill);
    // Preserves the path because strokePath still needs it for the outline.
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokePath(cr, kInk, lineWidth);
}

void inkedGradient(cairo_t* cr, Colour top, Colour bottom, double y0, double y1,
                   double lineWidth) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(p, 0, top);
    addStop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // Drops our own reference; the context keeps the pattern alive while it is the source.
    cairo_pattern_destroy(p);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokePath(cr, kInk, lineWidth);
}

void verticalGradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    // Cairo pads linear gradients by default, so areas above y0 get the top colour and areas below
    // y1 the bottom one.
    addStop(p, 0, top);
    addStop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void glow(cairo_t* cr, double cx, double cy, double r, Colour inner) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(p, 0, inner);
    addStop(p, 1, withAlpha(inner, 0));
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Colour c) {
    // Both control points of a side sit this close to the centre, which pulls the sides inwards
    // and leaves four thin points.
    double w = r * 0.22;
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + w, cy - w, cx + w, cy - w, cx + r, cy);
    cairo_curve_to(cr, cx + w, cy + w, cx + w, cy + w, cx, cy + r);
    cairo_curve_to(cr, cx - w, cy + w, cx - w, cy + w, cx - r, cy);
    cairo_curve_to(cr, cx - w, cy - w, cx - w, cy - w, cx, cy - r);
    cairo_close_path(cr);
    fillPath(cr, c);
}

void gloss(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_save(cr);
    // Runs from about 194 to 292 degrees, the upper left, as y points down. The save keeps the
    // round cap from leaking to the caller.
    cairo_arc(cr, cx, cy, r * 0.82, kPi * 1.08, kPi * 1.62);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokePath(cr, withAlpha(kWhite, alpha), r * 0.16);
    cairo_restore(cr);
}

void centredTextPath(cairo_t* cr, const char* text, double cx, double baselineY, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Centres the visible ink, not the advance width. With cx 64, x_bearing 2 and width 40 the
    // text starts at 42, so its ink spans 44 to 84.
    cairo_move_to(cr, cx - ext.x_bearing - ext.width / 2, baselineY);
    cairo_text_path(cr, text);
}

}  // namespace art
