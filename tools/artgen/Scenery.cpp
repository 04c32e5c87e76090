/*
 * Paints the pieces of a landscape onto a cairo context, each as a few flat or gradient shapes
 * stacked from back to front. A piece covers whatever is already there, so callers work from far
 * to near and end with soften, which tones the whole picture. Trees, bushes, grass and the castle
 * take the y of their foot and grow upwards in multiples of s, so one number scales them.
 * Mountains and hills take values from the caller's Rng, so the order of those calls decides the
 * scenery; the other pieces depend on their arguments alone.
 */
#include "Scenery.h"

#include "Draw.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace art {

namespace {
constexpr double kPi = std::numbers::pi;

// Cairo has no quadratic segment; this is the equivalent cubic.
void quadTo(cairo_t* cr, double cx, double cy, double x, double y) {
    // Both control points lie two thirds of the way from an end to the quadratic's control point.
    // From (0, 0) by way of (3, 3) to (6, 0) they are (2, 2) and (4, 2). A current point must
    // already exist, or the curve starts from the origin.
    double x0, y0;
    cairo_get_current_point(cr, &x0, &y0);
    cairo_curve_to(cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0),
                   x + 2.0 / 3 * (cx - x), y + 2.0 / 3 * (cy - y), x, y);
}

// Starts a fresh subpath, because cairo_arc would otherwise draw a line from the previous point.
// That lets several discs be gathered and filled together.
void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}
}  // namespace

void sun(cairo_t* cr, double x, double y, double r, Colour c) {
    glow(cr, x, y, r * 4, withAlpha(c, 0.45));
    disc(cr, x, y, r);
    fillPath(cr, lighter(c, 0.5));
}

void cloud(cairo_t* cr, double x, double y, double s, double alpha) {
    // Each puff is an x offset, a y offset and a radius, in units of s.
    const double puffs[][3] = {{-1.1, 0.15, 0.55}, {-0.45, -0.25, 0.8}, {0.35, -0.15, 0.7},
                               {1.0, 0.2, 0.5}, {0, 0.25, 0.6}};
    // A bluish copy lies 0.08 s lower and shows as a shaded underside. Each set of puffs is one
    // fill, so overlapping translucent discs do not grow denser.
    for (const auto& p : puffs) disc(cr, x + p[0] * s, y + p[1] * s + s * 0.08, p[2] * s);
    fillPath(cr, withAlpha(hex(0xb8c8e0), alpha * 0.6));
    for (const auto& p : puffs) disc(cr, x + p[0] * s, y + p[1] * s, p[2] * s);
    fillPath(cr, withAlpha(kWhite, alpha));
}

void mountains(cairo_t* cr, Rng& rng, double baseY, double lo, double hi, Colour c, bool snow) {
    struct Peak { double x, y, half; };
    std::vector<Peak> peaks;
    // The peaks are stored because they are walked twice, for the outline and for the shading.
    // They start and end beyond the screen so that flanks reach both edges.
    for (double x = -80; x < kScreenW + 160; x += rng.range(140, 240))
        peaks.push_back({x, baseY - rng.range(lo, hi), rng.range(110, 170)});
    for (const Peak& p : peaks) {
        cairo_move_to(cr, p.x - p.half, baseY + 2);
        cairo_line_to(cr, p.x - p.half * 0.2, p.y + 10);
        cairo_line_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x + p.half * 0.15, p.y + 8);
        cairo_line_to(cr, p.x + p.half, baseY + 2);
        cairo_close_path(cr);
    }
    // The slab below the peaks joins the same path, so range and foreground are one fill without a
    // seam.
    cairo_rectangle(cr, -10, baseY, kScreenW + 20, kScreenH - baseY + 10);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, baseY - hi, 0, baseY);
    addStop(g, 0, lighter(c, 0.15));
    addStop(g, 1, darker(c, 0.08));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (const Peak& p : peaks) {
        // The shaded flank faces away from the light in the upper left.
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x + p.half * 0.15, p.y + 8);
        cairo_line_to(cr, p.x + p.half, baseY + 2);
        cairo_line_to(cr, p.x + p.half * 0.1, baseY + 2);
        cairo_close_path(cr);
        fillPath(cr, withAlpha(darker(c, 0.3), 0.3));
        // Only the taller peaks get snow: with lo = 120 and hi = 250 a peak must rise more than
        // 159. The cap's depth follows the height, so a peak of 200 has d = 44 and its longest
        // tongue reaches about 48 down.
        if (snow && baseY - p.y > lo + (hi - lo) * 0.3) {
            double d = (baseY - p.y) * 0.22;
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, p.x + d * 0.7, p.y + d);
            cairo_line_to(cr, p.x + d * 0.25, p.y + d * 0.8);
            cairo_line_to(cr, p.x - d * 0.1, p.y + d * 1.1);
            cairo_line_to(cr, p.x - d * 0.45, p.y + d * 0.8);
            cairo_line_to(cr, p.x - d * 0.8, p.y + d);
            cairo_close_path(cr);
            fillPath(cr, withAlpha(kWhite, 0.85));
        }
    }
}

void hills(cairo_t* cr, Rng& rng, double baseY, double amp, Colour top, Colour bottom) {
    // A long and a short wave with random lengths and phases make the ridge. Their weights, 0.65
    // and 0.35, add up to 1, so it stays within amp of baseY; callers can rely on that when
    // placing things on a hill.
    const double f1 = rng.range(0.004, 0.007), f2 = rng.range(0.011, 0.017);
    const double p1 = rng.range(0, 6.28), p2 = rng.range(0, 6.28);
    cairo_move_to(cr, -10, kScreenH + 10);
    for (double x = -10; x <= kScreenW + 10; x += 8)
        cairo_line_to(cr, x, baseY + amp * (0.65 * std::sin(x * f1 + p1) + 0.35 * std::sin(x * f2 + p2)));
    // The shape closes outside the screen, which keeps its slanted last edge out of sight.
    cairo_line_to(cr, kScreenW + 10, kScreenH + 10);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, baseY - amp, 0, kScreenH);
    addStop(g, 0, top);
    addStop(g, 1, bottom);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Here s is a scale and not the height: the crown tops out at 1.5 s, so a tree with s = 220 is 330
// tall. The crown is drawn after the trunk and hides its upper end.
void roundTree(cairo_t* cr, double x, double groundY, double s, Colour leaf) {
    ellipse(cr, x, groundY, s * 0.55, s * 0.12);
    fillPath(cr, withAlpha(hex(0x1a3a1a), 0.18));
    roundedRect(cr, x - s * 0.09, groundY - s * 0.7, s * 0.18, s * 0.7, s * 0.05);
    fillPath(cr, hex(0x7a5032));
    const double crown[][3] = {{0, -1.05, 0.45}, {-0.3, -0.8, 0.35}, {0.3, -0.78, 0.36}};
    for (const auto& c : crown) disc(cr, x + c[0] * s, groundY + c[1] * s, c[2] * s);
    fillPath(cr, leaf);
    disc(cr, x - s * 0.12, groundY - s * 1.15, s * 0.22);
    fillPath(cr, withAlpha(lighter(leaf, 0.35), 0.6));
}

void pineTree(cairo_t* cr, double x, double groundY, double s, Colour leaf) {
    cairo_rectangle(cr, x - s * 0.06, groundY - s * 0.3, s * 0.12, s * 0.3);
    fillPath(cr, hex(0x6a4530));
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is narrower and higher than the one before and overlaps it, since a tier is
        // 0.55 s tall but the next begins only 0.32 s further up. The last tip is at 1.39 s.
        double w = s * (0.42 - tier * 0.1), base = groundY - s * (0.2 + tier * 0.32);
        cairo_move_to(cr, x - w, base);
        cairo_line_to(cr, x, base - s * 0.55);
        cairo_line_to(cr, x + w, base);
        cairo_close_path(cr);
        fillPath(cr, tier % 2 ? lighter(leaf, 0.06) : leaf);
        cairo_move_to(cr, x, base - s * 0.55);
        cairo_line_to(cr, x + w, base);
        cairo_line_to(cr, x + w * 0.2, base);
        cairo_close_path(cr);
        fillPath(cr, withAlpha(darker(leaf, 0.3), 0.35));
    }
}

void bush(cairo_t* cr, double x, double groundY, double s, Colour leaf) {
    disc(cr, x - s * 0.45, groundY - s * 0.3, s * 0.38);
    disc(cr, x + s * 0.45, groundY - s * 0.28, s * 0.36);
    disc(cr, x, groundY - s * 0.45, s * 0.5);
    // The block fills the gaps between the discs near the ground. The discs still dip up to 0.08 s
    // below groundY, about 9 for s = 110.
    cairo_rectangle(cr, x - s * 0.8, groundY - s * 0.3, s * 1.6, s * 0.3);
    fillPath(cr, leaf);
    disc(cr, x - s * 0.15, groundY - s * 0.62, s * 0.22);
    fillPath(cr, withAlpha(lighter(leaf, 0.35), 0.55));
}

void flower(cairo_t* cr, double x, double y, double s, Colour petal) {
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * kPi / 5;
        // Petal centres are about 1.18 s apart and the radii add up to 1.5 s, so neighbours
        // overlap. The yellow heart then covers the small hole left in the middle.
        disc(cr, x + s * std::cos(a), y + s * std::sin(a), s * 0.75);
    }
    fillPath(cr, petal);
    disc(cr, x, y, s * 0.55);
    fillPath(cr, hex(0xf6c443));
}

void grassTuft(cairo_t* cr, double x, double groundY, double s, Colour c) {
    // Five blades fan out from the middle. The tips spread wider than the roots, and the height
    // falls from 0.9 s at the centre to 0.6 s at the sides.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x + i * s * 0.18 - s * 0.06, groundY);
        quadTo(cr, x + i * s * 0.2, groundY - s * 0.5, x + i * s * 0.32, groundY - s * (0.9 - std::abs(i) * 0.15));
        quadTo(cr, x + i * s * 0.22, groundY - s * 0.45, x + i * s * 0.18 + s * 0.06, groundY);
        cairo_close_path(cr);
    }
    fillPath(cr, c);
}

void castle(cairo_t* cr, double x, double groundY, double s, Colour wall, Colour roof) {
    auto crenels = [&](double left, double top, double width) {
        // Subtracting 1 keeps rounding from adding a tooth at the far end: a wall of 260 with a
        // step of 26 gets exactly ten.
        for (double cx = left; cx < left + width - 1; cx += s * 0.1)
            cairo_rectangle(cr, cx, top - s * 0.06, s * 0.06, s * 0.06);
    };
    // Curtain wall, keep, then the two corner towers with pointed roofs.
    cairo_rectangle(cr, x - s * 0.5, groundY - s * 0.42, s, s * 0.42);
    crenels(x - s * 0.5, groundY - s * 0.42, s);
    cairo_rectangle(cr, x - s * 0.16, groundY - s * 0.8, s * 0.32, s * 0.8);
    crenels(x - s * 0.16, groundY - s * 0.8, s * 0.34);
    fillPath(cr, wall);
    for (double tx : {-0.5, 0.5}) {
        // Each tower is centred on an end of the wall. Its roof overhangs by 0.03 s on both sides.
        double l = x + tx * s - s * 0.1;
        cairo_rectangle(cr, l, groundY - s * 0.62, s * 0.2, s * 0.62);
        fillPath(cr, lighter(wall, 0.08));
        cairo_move_to(cr, l - s * 0.03, groundY - s * 0.62);
        cairo_line_to(cr, l + s * 0.1, groundY - s * 0.92);
        cairo_line_to(cr, l + s * 0.23, groundY - s * 0.62);
        cairo_close_path(cr);
        fillPath(cr, roof);
    }
    cairo_move_to(cr, x, groundY - s * 1.06);
    cairo_line_to(cr, x, groundY - s * 0.86);
    strokePath(cr, darker(wall, 0.3), s * 0.012);
    cairo_move_to(cr, x, groundY - s * 1.06);
    cairo_line_to(cr, x + s * 0.12, groundY - s * 1.02);
    cairo_line_to(cr, x, groundY - s * 0.98);
    fillPath(cr, roof);
    roundedRect(cr, x - s * 0.08, groundY - s * 0.22, s * 0.16, s * 0.22, s * 0.07);
    fillPath(cr, darker(wall, 0.35));
    // The offsets are left edges, so with a width of 0.04 s the two windows are symmetrical about
    // x.
    for (double wx : {-0.07, 0.03})
        cairo_rectangle(cr, x + wx * s, groundY - s * 0.62, s * 0.04, s * 0.08);
    fillPath(cr, hex(0xffe9a0));
}

void soften(cairo_t* cr, double wash, double vignette) {
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    fillPath(cr, withAlpha(kWhite, wash));
    // The centre stays clear and the darkening grows outwards. At 1280 by 720 it begins 324 from
    // the middle and would be full at 960, but the corners are only 734 away, so they get about 64
    // percent of the given strength.
    cairo_pattern_t* v = cairo_pattern_create_radial(kScreenW / 2, kScreenH / 2, kScreenH * 0.45,
                                                     kScreenW / 2, kScreenH / 2, kScreenW * 0.75);
    addStop(v, 0, withAlpha(hex(0x000000), 0));
    addStop(v, 1, withAlpha(hex(0x1a1020), vignette));
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

}  // namespace art
