// Coins and gems: flat coins seen edge-on in piles, round coin faces, cut gems.
#include "Draw.h"
#include "Items.h"

#include <algorithm>
#include <numbers>

namespace art {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr Colour kCoinGold = hex(0xf7c531);
}  // namespace

// Every measure is a fraction of r, while the line widths have floors so small coins keep their
// rims: at r = 10 the outline would be 1.0 wide but is drawn at 1.5.
void coinFace(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The axis joins the corners of the bounding square, so the disc only spans offsets of about
    // 0.15 to 0.85 and the end colours never show pure.
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    addStop(p, 0, hex(0xfff3a0));
    addStop(p, 0.5, kCoinGold);
    addStop(p, 1, hex(0xc9841a));
    cairo_set_source(cr, p);
    // Keeps the circle as the current path, so the ink outline follows the same edge.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokePath(cr, kInk, std::max(1.5, r * 0.1));
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
    strokePath(cr, hex(0xd08c1c), std::max(1.0, r * 0.08));
    star(cr, cx, cy + r * 0.04, r * 0.46, r * 0.2, 5);
    fillPath(cr, hex(0xfff6c0));
    gloss(cr, cx, cy, r, 0.55);
}

void gem(cairo_t* cr, double cx, double cy, double r, unsigned rgb) {
    const Colour c = hex(rgb);
    // A brilliant seen from the side: flat table, crown facets, pointed pavilion.
    const double top = cy - r * 0.62, girdle = cy - r * 0.12, tip = cy + r * 0.85;
    // With r = 100 the table is 100 wide, the girdle 200, the crown 50 high and the pavilion 97
    // deep.
    cairo_move_to(cr, cx - r * 0.5, top);
    cairo_line_to(cr, cx + r * 0.5, top);
    cairo_line_to(cr, cx + r, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx - r, girdle);
    cairo_close_path(cr);
    inkedGradient(cr, lighter(c, 0.45), darker(c, 0.15), top, tip, std::max(1.4, r * 0.09));
    cairo_move_to(cr, cx - r, girdle);
    cairo_line_to(cr, cx + r, girdle);
    cairo_move_to(cr, cx - r * 0.5, top);
    cairo_line_to(cr, cx - r * 0.25, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx + r * 0.25, girdle);
    cairo_line_to(cr, cx + r * 0.5, top);
    strokePath(cr, withAlpha(darker(c, 0.45), 0.8), std::max(0.8, r * 0.05));
    // Painted after the facet lines, so this highlight also tints the lines along its edges.
    cairo_move_to(cr, cx - r * 0.5, top);
    cairo_line_to(cr, cx - r * 0.25, girdle);
    cairo_line_to(cr, cx - r, girdle);
    cairo_close_path(cr);
    fillPath(cr, withAlpha(kWhite, 0.55));
    cairo_move_to(cr, cx + r * 0.25, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx + r, girdle);
    cairo_close_path(cr);
    fillPath(cr, withAlpha(darker(c, 0.3), 0.35));
}

}  // namespace art
