/*
 * Builds each weapon from cairo paths around the origin, so callers place and turn it through the
 * context's transform. Nearly all sizes derive from the length or height given, which keeps the
 * proportions at portrait and at equipment size. Parts are painted in overlapping order, with
 * later ones hiding the joints of earlier ones. The three steel blades share steelFill, while the
 * dagger takes its own colour and the bow is built from strokes.
 */
#include "Blades.h"

#include "Draw.h"

#include <numbers>

namespace art {

namespace {

// Fills and outlines the path already on the context, which should be centred on x = 0. The stops
// at 0.5 and 0.51 nearly coincide, so the light left half meets the dark right half in a sharp
// ridge. A curved tip that reaches past w keeps the last, darkest colour, because cairo extends
// gradients that way by default.
void steelFill(cairo_t* cr, double w, double lineWidth) {
    cairo_pattern_t* p = cairo_pattern_create_linear(-w, 0, w, 0);
    addStop(p, 0, lighter(kSteel, 0.6));
    addStop(p, 0.5, kSteel);
    addStop(p, 0.51, darker(kSteel, 0.18));
    addStop(p, 1, darker(kSteel, 0.3));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokePath(cr, kInk, lineWidth);
}

// Small weapons get a thinner outline so that the ink doesn't swallow them; a length of exactly 80
// still counts as small.
double lineFor(double length) { return length > 80 ? 2.6 : 1.8; }

}  // namespace

void straightSword(cairo_t* cr, double length, double width, Colour guard, Colour grip) {
    // For length 100 and width 10, w is 5: the edges run up to y = -89 and meet at -100, the grip
    // is 24 long, and the pommel is centred at 26.25.
    const double w = width / 2, lw = lineFor(length);
    cairo_move_to(cr, -w, 0);
    cairo_line_to(cr, -w, -length + w * 2.2);
    cairo_line_to(cr, 0, -length);
    cairo_line_to(cr, w, -length + w * 2.2);
    cairo_line_to(cr, w, 0);
    cairo_close_path(cr);
    steelFill(cr, w, lw);
    cairo_move_to(cr, 0, -4);
    cairo_line_to(cr, 0, -length + w * 3);
    strokePath(cr, withAlpha(darker(kSteel, 0.45), 0.7), w * 0.25);
    const double gripLen = length * 0.24;
    roundedRect(cr, -w * 0.55, 0, w * 1.1, gripLen, w * 0.4);
    inked(cr, grip, lw);
    // Slanted wrap lines at each quarter of the grip: a grip of 24 gets them at 6, 12 and 18, and
    // none at its end.
    for (double y = gripLen * 0.25; y < gripLen; y += gripLen * 0.25) {
        cairo_move_to(cr, -w * 0.55, y);
        cairo_line_to(cr, w * 0.55, y - w * 0.3);
        strokePath(cr, darker(grip, 0.35), lw * 0.6);
    }
    roundedRect(cr, -w * 2.6, -w * 0.45, w * 5.2, w * 0.9 + 1, w * 0.4);
    inkedGradient(cr, lighter(guard, 0.35), darker(guard, 0.2), -w * 0.45, w * 0.45, lw);
    cairo_arc(cr, 0, gripLen + w * 0.45, w * 0.75, 0, 2 * std::numbers::pi);
    inked(cr, guard, lw);
}

void katana(cairo_t* cr, double length) {
    // The added 1 keeps a very short blade from shrinking to a hairline. The tip leans right to
    // 1.6 * w, which makes the curve.
    const double w = length * 0.045 + 1, lw = lineFor(length);
    cairo_move_to(cr, -w, 0);
    cairo_curve_to(cr, -w, -length * 0.5, -w * 0.2, -length * 0.85, w * 1.6, -length);
    cairo_curve_to(cr, w * 1.2, -length * 0.8, w, -length * 0.5, w, 0);
    cairo_close_path(cr);
    steelFill(cr, w, lw);
    ellipse(cr, 0, 0, w * 2.6, w * 1.1);
    inked(cr, kGoldTrim, lw);
    const double gripLen = length * 0.28;
    roundedRect(cr, -w, w, w * 2, gripLen, w * 0.6);
    inked(cr, hex(0x2a2230), lw);
    // For length 100, w is 5.5 and the grip 28, so diamonds sit at 13.75 and 25.85. As y stays
    // below gripLen, the lowest corner stays above the grip's end at gripLen + w.
    for (double y = w * 2.5; y < gripLen; y += w * 2.2) {
        cairo_move_to(cr, 0, y - w * 0.8);
        cairo_line_to(cr, w * 0.7, y);
        cairo_line_to(cr, 0, y + w * 0.8);
        cairo_line_to(cr, -w * 0.7, y);
        cairo_close_path(cr);
        fillPath(cr, hex(0xe8e0d0));
    }
}

void cutlass(cairo_t* cr, double length) {
    const double w = length * 0.06 + 1, lw = lineFor(length);
    cairo_move_to(cr, -w, 0);
    cairo_curve_to(cr, -w * 1.2, -length * 0.45, w * 0.2, -length * 0.8, w * 3.4, -length);
    cairo_curve_to(cr, w * 2.6, -length * 0.7, w * 1.4, -length * 0.4, w, 0);
    cairo_close_path(cr);
    steelFill(cr, w, lw);
    // The knuckle guard is stroked twice, the ink 3 wider than the gold, for an outline of 1.5 on
    // each side. It comes before the cross guard and the grip because they cover its two ends.
    cairo_move_to(cr, -w * 1.6, 0);
    cairo_curve_to(cr, -w * 3, w * 2, -w * 2, w * 5, 0, w * 5.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokePath(cr, kInk, w * 0.9 + 3);
    cairo_move_to(cr, -w * 1.6, 0);
    cairo_curve_to(cr, -w * 3, w * 2, -w * 2, w * 5, 0, w * 5.4);
    strokePath(cr, kGoldTrim, w * 0.9);
    roundedRect(cr, -w * 2, -w * 0.5, w * 4, w, w * 0.4);
    inked(cr, kGoldTrim, lw);
    roundedRect(cr, -w * 0.6, w * 0.5, w * 1.2, w * 5, w * 0.4);
    inked(cr, hex(0x5a3620), lw);
}

void dagger(cairo_t* cr, double length, Colour blade) {
    const double w = length * 0.1 + 1, lw = lineFor(length);
    cairo_move_to(cr, -w, 0);
    cairo_curve_to(cr, -w * 1.6, -length * 0.4, -w * 0.6, -length * 0.8, 0, -length);
    cairo_curve_to(cr, w * 0.6, -length * 0.8, w * 1.6, -length * 0.4, w, 0);
    cairo_close_path(cr);
    // Unlike the steel blades, the shading runs along the length, from a light tip to the full
    // colour at the guard.
    inkedGradient(cr, lighter(blade, 0.5), blade, -length, 0, lw);
    roundedRect(cr, -w * 2, -w * 0.4, w * 4, w * 0.8 + 1, w * 0.4);
    inked(cr, hex(0x4a4658), lw);
    roundedRect(cr, -w * 0.55, w * 0.4, w * 1.1, length * 0.3, w * 0.4);
    inked(cr, hex(0x2a2230), lw);
}

void bow(cairo_t* cr, double height, double depth, Colour wood) {
    const double h = height / 2, lw = lineFor(height);
    auto limb = [&] {
        cairo_move_to(cr, depth * 0.55, -h);
        cairo_curve_to(cr, -depth * 0.2, -h * 0.85, -depth, -h * 0.45, -depth * 0.9, 0);
        cairo_curve_to(cr, -depth, h * 0.45, -depth * 0.2, h * 0.85, depth * 0.55, h);
    };
    // The string goes first so that the limbs, laid over it three times as ink, wood and a thin
    // light streak, cover its ends.
    cairo_move_to(cr, depth * 0.45, -h + 2);
    cairo_line_to(cr, depth * 0.45, h - 2);
    strokePath(cr, hex(0xf4f0e8), lw * 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    limb();
    strokePath(cr, kInk, height * 0.07 + 4);
    limb();
    strokePath(cr, wood, height * 0.07);
    limb();
    strokePath(cr, withAlpha(kWhite, 0.3), height * 0.015);
    // The grip is centred on x = -0.9 * depth, where the two limbs meet.
    roundedRect(cr, -depth * 0.9 - height * 0.04, -height * 0.08, height * 0.08, height * 0.16,
                height * 0.02);
    inked(cr, hex(0xc8903a), lw);
}

}  // namespace art
