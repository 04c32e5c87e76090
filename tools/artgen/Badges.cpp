// Level badge, map marker, currency icons and road arrows.
#include "Draw.h"
#include "Items.h"
#include "UiArt.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {
constexpr double kPi = std::numbers::pi;
}

// Twelve beads sit 30 degrees apart at radius 44, about midway in the gold band between the face
// (37) and the rim (50). The fills preserve their path so that the same circle can be outlined.
void drawLevelIcon(cairo_t* cr) {
    const double cx = 56, cy = 54;
    ellipse(cr, cx, 104, 40, 6);
    fillPath(cr, withAlpha(hex(0x000000), 0.22));
    cairo_arc(cr, cx, cy, 50, 0, 2 * kPi);
    cairo_pattern_t* ring = cairo_pattern_create_linear(0, cy - 50, 0, cy + 50);
    addStop(ring, 0, hex(0xfff0a8));
    addStop(ring, 0.5, hex(0xeab23a));
    addStop(ring, 1, hex(0xa8681a));
    cairo_set_source(cr, ring);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ring);
    strokePath(cr, kInk, 3);
    for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6;
        cairo_arc(cr, cx + 44 * std::cos(a), cy + 44 * std::sin(a), 2.6, 0, 2 * kPi);
        fillPath(cr, hex(0xfff6d0));
    }
    // The face stays light and plain: the layout writes the level number on it, and the
    // map's pale tint of a won level keeps the number readable.
    cairo_arc(cr, cx, cy, 37, 0, 2 * kPi);
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - 8, cy - 10, 4, cx, cy, 40);
    addStop(face, 0, hex(0xfffbea));
    addStop(face, 1, hex(0xf4d38a));
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    strokePath(cr, hex(0x8a5a14), 2.5);
    gloss(cr, cx, cy, 46, 0.5);
}

// The shadow lies at the tip, the spot the marker points to, not under its round head.
void drawMarker(cairo_t* cr) {
    const double cx = 32, cy = 27, r = 23, tip = 76;
    ellipse(cr, cx, tip, 11, 3.5);
    fillPath(cr, withAlpha(hex(0x000000), 0.3));
    // Teardrop: the lines from the tip touch the circle where they meet it at a right angle.
    const double b = std::acos(r / (tip - cy));
    // With r = 23 and the tip 49 below the centre, b is about 62 degrees. Angles grow clockwise on
    // screen and 90 points down, so the arc runs from 152 over the top to 388 degrees, and closing
    // the path draws the second side. The tip must lie further from the centre than r, or acos has
    // no valid result.
    cairo_move_to(cr, cx, tip);
    cairo_arc(cr, cx, cy, r, kPi / 2 + b, kPi / 2 - b + 2 * kPi);
    cairo_close_path(cr);
    inkedGradient(cr, hex(0xff6a5a), hex(0xb81e2a), cy - r, tip, 3);
    cairo_arc(cr, cx, cy, 12, 0, 2 * kPi);
    inked(cr, hex(0xfff6e0), 2);
    star(cr, cx, cy + 0.5, 8, 3.4, 5);
    fillPath(cr, hex(0xf2a81e));
    gloss(cr, cx, cy, r, 0.5);
}

void drawCoinIcon(cairo_t* cr) { coinFace(cr, 24, 24, 21); }

void drawDiamondIcon(cairo_t* cr) {
    gem(cr, 24, 25, 21, 0x3fc8f0);
    sparkle(cr, 36, 10, 6, withAlpha(kWhite, 0.95));
}

// The left arrow is the right one mirrored by x -> 160 - x, so the tip at 144 lands on 16. The
// mirror is not undone here: a caller that draws more on the same context has to save and restore
// it.
void drawRoadArrow(cairo_t* cr, bool pointsLeft) {
    if (pointsLeft) {
        cairo_translate(cr, 160, 0);
        cairo_scale(cr, -1, 1);
    }
    auto arrow = [&] {
        cairo_move_to(cr, 18, 60);
        cairo_line_to(cr, 84, 60);
        cairo_line_to(cr, 84, 30);
        cairo_line_to(cr, 144, 82);
        cairo_line_to(cr, 84, 134);
        cairo_line_to(cr, 84, 104);
        cairo_line_to(cr, 18, 104);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_save(cr);
    cairo_translate(cr, 3, 6);
    // The outline is laid again for each layer. Strokes are centred on it, so 16 wide ink and 9
    // wide white reach 8 and 4.5 pixels outwards, leaving 3.5 of ink around the white; the
    // gradient fill then covers their inner halves.
    arrow();
    strokePath(cr, withAlpha(hex(0x000000), 0.3), 16);
    cairo_restore(cr);
    arrow();
    strokePath(cr, kInk, 16);
    arrow();
    strokePath(cr, kWhite, 9);
    arrow();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 30, 0, 134);
    addStop(p, 0, hex(0xfff07a));
    addStop(p, 0.5, hex(0xffc42e));
    addStop(p, 1, hex(0xf0801e));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_move_to(cr, 26, 70);
    cairo_line_to(cr, 90, 70);
    cairo_line_to(cr, 90, 48);
    strokePath(cr, withAlpha(kWhite, 0.55), 5);
}

}  // namespace art
