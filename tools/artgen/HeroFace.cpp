// Eyes, brows, mouth and cheeks; hair behind and in front of the head; beards.
#include "Draw.h"
#include "HeroParts.h"

#include <numbers>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;
// With the head at (80, 74) the eyes sit at y = 79 and x = 68 and 92. Brows, cheeks and nose take
// their height from kEyeY too, so they follow when it changes; the mouth is placed from kHeadY and
// does not.
constexpr double kEyeY = kHeadY + 5, kEyeDx = 12;

// Layers go back to front: white, iris, pupil, highlight. `height` is the vertical radius of the
// white, and the iris gets 1.3 less, so 7 gives an iris of 5.7 and 5.4 one of 4.1. The pupil keeps
// its size, so a low height reads as a narrowed eye.
void openEye(cairo_t* cr, double x, Colour iris, double height) {
    ellipse(cr, x, kEyeY, 5.8, height);
    inked(cr, kWhite, 1.6);
    ellipse(cr, x + 0.5, kEyeY + 0.6, 4.3, height - 1.3);
    fillPath(cr, iris);
    cairo_arc(cr, x + 0.5, kEyeY + 0.8, 2.1, 0, 2 * kPi);
    fillPath(cr, kInk);
    // The highlight is up and to the left in both eyes, as neither eye is mirrored; the light then
    // seems to come from one side.
    cairo_arc(cr, x - 1.2, kEyeY - 2, 1.6, 0, 2 * kPi);
    fillPath(cr, kWhite);
}

void closedEye(cairo_t* cr, double x) {
    // Cairo's y axis points down, so angles between pi and 2 pi lie above the centre: the lid
    // arches upward, with its top at y = 76 and its ends near 79.5.
    cairo_arc(cr, x, kEyeY + 2, 5, kPi * 1.1, kPi * 1.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokePath(cr, kInk, 2.2);
}

void brow(cairo_t* cr, double x, double tilt, Colour c) {
    // tilt > 0 lowers the inner end: a frown.
    double dir = x < kHeadX ? 1 : -1;
    // The stroke runs from the outer end to the nose end: 62 to 74 for the brow at x = 68, and 98
    // to 86 for the one at 92. Tilt therefore lands on the inner end of both; a tilt of 4 puts it
    // at y = 72 against 68 outside.
    cairo_move_to(cr, x - 6 * dir, kEyeY - 11);
    cairo_line_to(cr, x + 6 * dir, kEyeY - 11 + tilt);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokePath(cr, c, 2.6);
}

void cheeks(cairo_t* cr) {
    for (double x : {kHeadX - 19, kHeadX + 19}) {
        ellipse(cr, x, kEyeY + 9, 5, 3);
        fillPath(cr, withAlpha(hex(0xff6f7f), 0.35));
    }
}

void mouth(cairo_t* cr, Face face) {
    const double y = kHeadY + 20;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (face) {
    case Face::Bright:
        cairo_move_to(cr, kHeadX - 6, y - 1);
        cairo_curve_to(cr, kHeadX - 3, y + 4, kHeadX + 3, y + 4, kHeadX + 6, y - 1);
        cairo_close_path(cr);
        inked(cr, hex(0xd9485a), 1.6);
        break;
    case Face::Serene:
        cairo_arc(cr, kHeadX, y - 4, 4, kPi * 0.2, kPi * 0.8);
        strokePath(cr, kInk, 1.8);
        break;
    case Face::Stern:
        cairo_move_to(cr, kHeadX - 5, y);
        cairo_line_to(cr, kHeadX + 5, y - 0.5);
        strokePath(cr, kInk, 2);
        break;
    case Face::Eyepatch:
        cairo_move_to(cr, kHeadX - 6, y);
        cairo_curve_to(cr, kHeadX - 2, y + 2, kHeadX + 3, y + 1, kHeadX + 7, y - 3);
        strokePath(cr, kInk, 2);
        break;
    // drawFace returns before it gets here for a glowing face; the case keeps the switch complete.
    case Face::Glowing:
        break;
    }
}

void shadowFace(cairo_t* cr, Colour eyes) {
    ellipse(cr, kHeadX, kHeadY, kHeadRx, kHeadRy);
    // The inner circle sits 10 lower than the outer one, so the lighter tone falls low on the
    // face. The outer radius of 34 exceeds both head radii, so the gradient reaches past the
    // ellipse.
    cairo_pattern_t* p = cairo_pattern_create_radial(kHeadX, kHeadY + 10, 4, kHeadX, kHeadY, 34);
    addStop(p, 0, hex(0x2a2438));
    addStop(p, 1, hex(0x0c0a12));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source took its own reference, so this only gives up the one from the create call.
    cairo_pattern_destroy(p);
    for (double dir : {-1.0, 1.0}) {
        double x = kHeadX + dir * kEyeDx;
        glow(cr, x, kEyeY, 14, withAlpha(eyes, 0.55));
        // Multiplying by dir mirrors the eye. For dir = -1 the corners are (74, 76), (62, 80) and
        // (72, 82): wide at the nose, pointed at the temple.
        cairo_move_to(cr, x - 6 * dir, kEyeY - 3);
        cairo_line_to(cr, x + 6 * dir, kEyeY + 1);
        cairo_line_to(cr, x - 4 * dir, kEyeY + 3);
        cairo_close_path(cr);
        fillPath(cr, lighter(eyes, 0.5));
    }
}

void eyepatch(cairo_t* cr, Colour iris) {
    // The clip ends the strap at the outline of the head. It narrows the clip already set for the
    // card, and the restore below brings that one back.
    cairo_save(cr);
    ellipse(cr, kHeadX, kHeadY, kHeadRx, kHeadRy);
    cairo_clip(cr);
    cairo_move_to(cr, kHeadX - 34, kEyeY - 20);
    cairo_line_to(cr, kHeadX + 34, kEyeY + 2);
    strokePath(cr, kInk, 2.5);
    cairo_restore(cr);
    ellipse(cr, kHeadX - kEyeDx, kEyeY, 7.5, 7);
    inked(cr, hex(0x1e1a22), 1.5);
    // This has to come after the strap, which passes x = 92 at about y = 74, while the open eye
    // starts at 72.5; the eye covers that stretch.
    openEye(cr, kHeadX + kEyeDx, iris, 6.5);
}

Colour browColour(const HeroLook& look) {
    // Brows on very pale hair get a fixed grey so that they still show on the skin. With channels
    // from 0 to 1, white hair 0xf6f2ea sums to about 2.83 and turns grey, blond 0xe8c35a to 2.03
    // and is merely darkened. Pink 0xff9ccb, at 2.41, just passes the limit.
    return look.hair.r + look.hair.g + look.hair.b > 2.4 ? hex(0xb8b0a8) : darker(look.hair, 0.2);
}

void hairCap(cairo_t* cr, Colour c) {
    cairo_arc(cr, kHeadX, kHeadY - 2, 34, kPi * 1.0, kPi * 2.0);
    // The arc ends at the right, at (114, 72), so these points run from right to left; in the
    // other order the outline would cross itself. Larger y values are the tips of the fringe,
    // smaller ones the gaps between them.
    const double bangs[][2] = {{113, 80}, {106, 62}, {98, 70}, {90, 56}, {82, 66},
                               {72, 56}, {64, 68}, {56, 60}, {50, 72}, {46, 82}};
    for (const auto& p : bangs) cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
    inkedGradient(cr, lighter(c, 0.2), darker(c, 0.15), kHeadY - 36, kHeadY);
    cairo_arc(cr, kHeadX - 4, kHeadY - 4, 26, kPi * 1.25, kPi * 1.55);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokePath(cr, withAlpha(kWhite, 0.45), 3);
}

void sideLocks(cairo_t* cr, Colour c) {
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        // Mirroring maps x to 160 - x, so the lock that starts at 47 also appears at 113. The save
        // and restore around each side keep the flip from leaking into later drawing.
        if (side == 1) mirrorX(cr);
        cairo_move_to(cr, 47, 66);
        cairo_curve_to(cr, 42, 86, 40, 104, 44, 118);
        cairo_curve_to(cr, 50, 110, 54, 96, 56, 72);
        cairo_close_path(cr);
        inked(cr, c, 2);
        cairo_restore(cr);
    }
}

}  // namespace

void drawFace(cairo_t* cr, const HeroLook& look) {
    Colour browC = browColour(look);
    switch (look.face) {
    case Face::Glowing:
        shadowFace(cr, look.eyes);
        // A shadowed face has no brows, nose, cheeks or mouth, so nothing after the switch may
        // run.
        return;
    case Face::Eyepatch:
        eyepatch(cr, look.eyes);
        // Only the uncovered eye gets a brow.
        brow(cr, kHeadX + kEyeDx, 2, browC);
        break;
    case Face::Serene:
        closedEye(cr, kHeadX - kEyeDx);
        closedEye(cr, kHeadX + kEyeDx);
        brow(cr, kHeadX - kEyeDx, -1.5, browC);
        brow(cr, kHeadX + kEyeDx, -1.5, browC);
        break;
    case Face::Stern:
    case Face::Bright: {
        bool stern = look.face == Face::Stern;
        for (double dir : {-1.0, 1.0}) {
            openEye(cr, kHeadX + dir * kEyeDx, look.eyes, stern ? 5.4 : 7);
            brow(cr, kHeadX + dir * kEyeDx, stern ? 4 : -1, browC);
        }
        break;
    }
    }
    cairo_move_to(cr, kHeadX, kEyeY + 6);
    cairo_line_to(cr, kHeadX - 1.5, kEyeY + 10);
    strokePath(cr, withAlpha(darker(look.skin, 0.4), 0.8), 1.5);
    if (look.face != Face::Stern) cheeks(cr);
    mouth(cr, look.face);
}

void drawHairBehind(cairo_t* cr, const HeroLook& look) {
    if (look.hairStyle == Hair::Long) {
        // One closed outline: over the head from (38, 76) to (122, 76), down the right side, back
        // along the wavy hem from right to left, and up the left side. The radius of 42 leaves 11
        // showing beyond the head's 31.
        cairo_arc(cr, kHeadX, kHeadY + 2, 42, kPi, 2 * kPi);
        cairo_curve_to(cr, 126, 112, 130, 138, 122, 156);
        const double wave[][2] = {{108, 146}, {96, 158}, {80, 148}, {64, 158}, {52, 146}, {38, 156}};
        for (const auto& p : wave) cairo_line_to(cr, p[0], p[1]);
        cairo_curve_to(cr, 30, 138, 34, 112, 38, kHeadY + 2);
        cairo_close_path(cr);
        inkedGradient(cr, look.hair, darker(look.hair, 0.2), kHeadY - 40, 160);
    } else if (look.hairStyle == Hair::Ponytail) {
        cairo_move_to(cr, 104, 56);
        cairo_curve_to(cr, 134, 58, 146, 88, 138, 126);
        cairo_curve_to(cr, 132, 104, 122, 84, 108, 76);
        cairo_close_path(cr);
        inked(cr, look.hair, 2);
        // The hair tie is painted last so that it wraps over the root of the tail.
        roundedRect(cr, 112, 58, 10, 12, 3);
        inked(cr, hex(0xb8322e), 1.5);
    }
}

void drawHairInFront(cairo_t* cr, const HeroLook& look) {
    if (look.hairStyle == Hair::None) return;
    // Side locks go first, so that the cap overlaps their roots.
    if (look.hairStyle == Hair::Long) sideLocks(cr, look.hair);
    hairCap(cr, look.hair);
}

void drawBeard(cairo_t* cr, const HeroLook& look) {
    if (!look.beard) return;
    // The hat decides the length of the beard: under a wizard hat it reaches y = 156, the lower
    // edge of the card, otherwise 130 with braids added below.
    const bool longBeard = look.headgear == Headgear::WizardHat;
    const double tip = longBeard ? 156 : 130;
    cairo_move_to(cr, 48, kHeadY + 2);
    cairo_curve_to(cr, 46, kHeadY + 36, 62, tip - 10, 80, tip);
    cairo_curve_to(cr, 98, tip - 10, 114, kHeadY + 36, 112, kHeadY + 2);
    cairo_curve_to(cr, 106, kHeadY + 14, 100, kHeadY + 16, 96, kHeadY + 16);
    // The upper edge dips to about y = 97.5 in the middle, which leaves the mouth line at 94 clear
    // of the beard itself.
    cairo_curve_to(cr, 90, kHeadY + 26, 70, kHeadY + 26, 64, kHeadY + 16);
    cairo_curve_to(cr, 60, kHeadY + 16, 54, kHeadY + 14, 48, kHeadY + 2);
    cairo_close_path(cr);
    inkedGradient(cr, lighter(look.hair, 0.1), darker(look.hair, 0.12), kHeadY, tip);
    // Moustache over the mouth.
    for (double dir : {-1.0, 1.0}) {
        cairo_move_to(cr, kHeadX, kHeadY + 15);
        cairo_curve_to(cr, kHeadX + dir * 6, kHeadY + 11, kHeadX + dir * 16, kHeadY + 14,
                       kHeadX + dir * 18, kHeadY + 22);
        cairo_curve_to(cr, kHeadX + dir * 10, kHeadY + 18, kHeadX + dir * 4, kHeadY + 20,
                       kHeadX, kHeadY + 19);
        cairo_close_path(cr);
        inked(cr, lighter(look.hair, 0.15), 1.6);
    }
    if (!longBeard) {
        // Two braids with metal rings.
        for (double x : {70.0, 90.0}) {
            // With the tip at 130 a braid spans y = 120 to 144, starting inside the beard so that
            // no gap shows. The ring, at 136 to 141, is 1 wider on each side and is painted over
            // it.
            roundedRect(cr, x - 4, tip - 10, 8, 24, 4);
            inked(cr, look.hair, 1.6);
            roundedRect(cr, x - 5, tip + 6, 10, 5, 2);
            inked(cr, look.accent, 1.4);
        }
    }
}

}  // namespace art
