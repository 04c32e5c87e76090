// Shoulders, collar and chest details, then neck, ears and head.
#include "Draw.h"
#include "HeroParts.h"

namespace art {

namespace {

// The outline of the shoulders and chest, left as the current path. drawBody paints it and
// drawChestDetails clips to it, so a change here moves both together.
void bodyPath(cairo_t* cr) {
    cairo_move_to(cr, 12, 172);
    cairo_curve_to(cr, 14, 134, 40, 117, 80, 117);
    cairo_curve_to(cr, 120, 117, 146, 134, 148, 172);
    cairo_close_path(cr);
}

void drawCollar(cairo_t* cr, const HeroLook& look) {
    switch (look.collar) {
    case Collar::V:
        cairo_move_to(cr, 63, 117);
        cairo_line_to(cr, 80, 146);
        cairo_line_to(cr, 97, 117);
        cairo_close_path(cr);
        inked(cr, look.inner, 2);
        break;
    case Collar::High:
        roundedRect(cr, 60, 108, 40, 16, 7);
        inked(cr, look.inner, 2);
        break;
    case Collar::Fur:
        for (int i = 0; i < 9; ++i) {
            // Tufts 10.5 apart with radius 9 overlap into one fur edge. Odd ones sit lower, and
            // the middle five are raised by 3: i = 0 gives y 123, i = 1 gives 126 and i = 4 gives
            // 120.
            double x = 38 + i * 10.5, y = 124 + ((i % 2) ? 2 : -1) - (i > 1 && i < 7 ? 3 : 0);
            // 6.3 is slightly more than a full turn, so the circle closes.
            cairo_arc(cr, x, y, 9, 0, 6.3);
            inked(cr, look.inner, 1.6);
        }
        break;
    }
}

void drawChestDetails(cairo_t* cr, const HeroLook& look) {
    cairo_save(cr);
    bodyPath(cr);
    // Bands and strap are drawn wider than the body, and this clip trims them to its edge.
    cairo_clip(cr);
    if (look.bands) {
        // Four bands, at y 134, 145, 156 and 167, with six rivets each from x 30 to 130.
        for (double y = 134; y < 170; y += 11) {
            cairo_move_to(cr, 10, y);
            cairo_curve_to(cr, 50, y - 6, 110, y - 6, 150, y);
            strokePath(cr, darker(look.outfit, 0.35), 2);
            for (double x = 30; x < 140; x += 20) {
                cairo_arc(cr, x, y - 4, 1.6, 0, 6.3);
                fillPath(cr, look.accent);
            }
        }
    }
    if (look.strap) {
        cairo_move_to(cr, 40, 120);
        cairo_line_to(cr, 128, 176);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        strokePath(cr, kInk, 14);
        cairo_move_to(cr, 40, 120);
        cairo_line_to(cr, 128, 176);
        strokePath(cr, look.accent, 10);
    }
    if (look.buttons) {
        // Four rows of two buttons, at y 128, 140, 152 and 164.
        for (double y = 128; y < 165; y += 12) {
            for (double x : {58.0, 102.0}) {
                cairo_arc(cr, x, y, 3.2, 0, 6.3);
                inked(cr, hex(0xf2c14e), 1.2);
            }
        }
    }
    // The clip ends here so that beads reaching past the body's edge stay whole.
    cairo_restore(cr);
    if (look.beads) {
        for (int i = 0; i <= 10; ++i) {
            double t = i / 10.0;
            // A parabola hangs the necklace: t = 0 gives (56, 118), t = 0.5 gives (80, 152) and t
            // = 1 gives (104, 118). The middle bead, i = 5, is the larger pendant.
            double x = 56 + 48 * t, y = 118 + 34 * (1 - (2 * t - 1) * (2 * t - 1));
            cairo_arc(cr, x, y, i == 5 ? 6 : 4, 0, 6.3);
            inked(cr, look.accent, 1.4);
        }
    }
}

void drawPauldrons(cairo_t* cr, const HeroLook& look) {
    for (double x : {30.0, 130.0}) {
        ellipse(cr, x, 136, 24, 17);
        inkedGradient(cr, lighter(look.outfit, 0.35), darker(look.outfit, 0.2), 119, 153);
        gloss(cr, x, 138, 18, 0.5);
    }
}

}  // namespace

// Layers the figure from back to front: the neck first, since the body starting at y 117 must
// cover its lower end at 124, then the collar, the chest details over it, and the pauldrons on
// top.
void drawBody(cairo_t* cr, const HeroLook& look) {
    roundedRect(cr, 69, 96, 22, 28, 7);
    inked(cr, darker(look.skin, 0.1), 2);
    bodyPath(cr);
    inkedGradient(cr, lighter(look.outfit, 0.15), darker(look.outfit, 0.25), 117, 170);
    drawCollar(cr, look);
    drawChestDetails(cr, look);
    if (look.pauldrons) drawPauldrons(cr, look);
}

void drawHead(cairo_t* cr, const HeroLook& look) {
    // The ears are centred on the sides of the head and drawn before it, so the face hides their
    // inner halves.
    for (double x : {kHeadX - kHeadRx, kHeadX + kHeadRx}) {
        ellipse(cr, x, kHeadY + 4, 6, 8);
        inked(cr, look.skin, 2);
    }
    ellipse(cr, kHeadX, kHeadY, kHeadRx, kHeadRy);
    inkedGradient(cr, lighter(look.skin, 0.15), darker(look.skin, 0.06), kHeadY - kHeadRy,
                  kHeadY + kHeadRy);
}

}  // namespace art
