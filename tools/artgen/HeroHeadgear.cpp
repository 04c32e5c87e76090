// Hoods, helmets, hats, crowns and ears. Pieces that stick out behind the head (plumes,
// horns, ears, neck guards) are painted before the body; the rest after the face.
#include "Draw.h"
#include "HeroParts.h"

#include <numbers>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Colour kGold = hex(0xf2c14e);
constexpr Colour kIvory = hex(0xf4ecd6);

// Both halves of a symmetric piece: `half` draws the left one.
template <class F> void bothSides(cairo_t* cr, F half) {
    half();
    cairo_save(cr);
    mirrorX(cr);
    half();
    cairo_restore(cr);
}

// Leaves the upper half of an ellipse as the current path for the caller to paint, flat side at
// cy; cy = 66 with ry = 32 puts the top at 34. The scale is undone before any stroke, so the
// outline keeps an even width, while the points already added keep their place.
void halfDome(cairo_t* cr, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, kHeadX, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void ninjaHood(cairo_t* cr, const HeroLook& l) {
    // Under the even-odd rule the rounded rectangle inside the ellipse becomes a hole, the slit
    // from y = 66 to 90 through which the eyes at 79 show. The rule is cairo state, so it is set
    // back to winding afterwards; otherwise overlapping shapes in later paths would turn into
    // holes too.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, kHeadX, kHeadY, 35, 36);
    roundedRect(cr, 51, 66, 58, 24, 11);
    inkedGradient(cr, lighter(l.gear, 0.2), darker(l.gear, 0.2), 38, 110);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_save(cr);
    ellipse(cr, kHeadX, kHeadY, 35, 36);
    cairo_clip(cr);
    // The band is wider than the hood, 40 to 120 against 45 to 115, so the clip cuts off its
    // straight ends and it seems to wrap around the head.
    cairo_rectangle(cr, 40, 54, 80, 11);
    inked(cr, darker(l.gear, 0.45), 1.6);
    cairo_restore(cr);
    roundedRect(cr, 65, 52, 30, 14, 3);
    inkedGradient(cr, lighter(l.accent, 0.3), darker(l.accent, 0.2), 52, 66, 1.8);
    cairo_arc(cr, kHeadX, 59, 3.5, 0, 2 * kPi);
    strokePath(cr, kInk, 1.5);
    cairo_move_to(cr, 72, 100);
    cairo_curve_to(cr, 76, 103, 84, 103, 88, 100);
    strokePath(cr, darker(l.gear, 0.4), 1.6);
}

void ninjaTails(cairo_t* cr, const HeroLook& l) {
    // The same shade as the forehead band in ninjaHood, so that the tails read as its loose ends;
    // change both together.
    Colour c = darker(l.gear, 0.45);
    cairo_move_to(cr, 104, 54);
    cairo_curve_to(cr, 124, 48, 136, 58, 152, 48);
    cairo_line_to(cr, 150, 60);
    cairo_curve_to(cr, 136, 68, 124, 62, 106, 64);
    cairo_close_path(cr);
    inked(cr, c, 2);
    cairo_move_to(cr, 106, 60);
    cairo_curve_to(cr, 124, 68, 130, 82, 146, 88);
    cairo_line_to(cr, 138, 96);
    cairo_curve_to(cr, 124, 88, 116, 76, 106, 68);
    cairo_close_path(cr);
    inked(cr, c, 2);
}

void knightPlume(cairo_t* cr, const HeroLook& l) {
    // Feathers arching back from the crest: one outline around the union of the tufts.
    const double tufts[][3] = {{84, 34, 9}, {97, 25, 10}, {112, 23, 10}, {126, 28, 10},
                               {137, 39, 9}, {144, 52, 7}, {147, 63, 5}};
    // The first pass strokes every circle in ink, and the second fills them all on top. The fill
    // hides the inner half of each line and all lines inside the cluster, leaving about 2.5 of ink
    // around the whole.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : tufts) {
            // Without a new sub-path cairo_arc would draw a line from the end of the previous
            // circle to the start of this one.
            cairo_new_sub_path(cr);
            cairo_arc(cr, t[0], t[1], t[2], 0, 2 * kPi);
        }
        if (pass == 0)
            strokePath(cr, kInk, 5);
        else
            inkedGradient(cr, lighter(l.accent, 0.35), darker(l.accent, 0.15), 12, 66, 0);
    }
    // The highlights come after the fill and are stroked one by one, which brings back a hint of
    // the separate tufts.
    for (const auto& t : tufts) {
        cairo_arc(cr, t[0], t[1], t[2] * 0.6, kPi * 1.1, kPi * 1.6);
        strokePath(cr, withAlpha(kWhite, 0.45), 1.6);
    }
}

void knightHelm(cairo_t* cr, const HeroLook& l) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, kHeadX, kHeadY - 2, 37, 39);
    // The second shape is cut out by the even-odd rule and leaves the face visible from y = 60
    // down.
    roundedRect(cr, 55, 60, 50, 50, 16);
    inkedGradient(cr, lighter(l.gear, 0.35), darker(l.gear, 0.3), 34, 112);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_move_to(cr, kHeadX, 36);
    cairo_line_to(cr, kHeadX, 56);
    strokePath(cr, darker(l.gear, 0.35), 2);
    // The brow band covers y = 53 to 62, hiding both the lower end of the ridge, at 56, and the
    // upper edge of the face opening, at 60.
    roundedRect(cr, 48, 53, 64, 9, 4);
    inked(cr, lighter(l.gear, 0.2), 2);
    for (double x : {50.0, 110.0}) {
        cairo_arc(cr, x, 88, 2.4, 0, 2 * kPi);
        inked(cr, kGold, 1.2);
    }
    gloss(cr, kHeadX, kHeadY - 4, 34, 0.55);
}

void archerHood(cairo_t* cr, const HeroLook& l) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, kHeadX, kHeadY - 2, 38, 40);
    // The opening is centred 10 lower than the hood, so the cloth is 21 thick at the top (y = 32
    // to 53) and 1 at the chin (111 to 112). The fringe from hairCap, already painted, hangs below
    // 53 and stays in view.
    ellipse(cr, kHeadX, kHeadY + 8, 28, 29);
    inkedGradient(cr, lighter(l.gear, 0.25), darker(l.gear, 0.25), 32, 114);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A crease concentric with the opening, 3 to 4 outside its rim.
    cairo_arc(cr, kHeadX, kHeadY + 8, 32, kPi * 1.15, kPi * 1.85);
    strokePath(cr, withAlpha(darker(l.gear, 0.4), 0.7), 1.5);
}

void wizardHat(cairo_t* cr, const HeroLook& l) {
    // Curls of hair at the temples, needed because a hero without a hair style gets none from
    // drawHairInFront. They are painted before the brim, which covers the top of the upper ones.
    bothSides(cr, [&] {
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 48 - i * 1.5, 62 + i * 9, 7, 0, 2 * kPi);
            inked(cr, l.hair, 1.6);
        }
    });
    ellipse(cr, kHeadX, 54, 54, 12);
    inked(cr, darker(l.gear, 0.15), 2.2);
    cairo_move_to(cr, 54, 52);
    cairo_curve_to(cr, 58, 32, 70, 12, 92, 4);
    cairo_curve_to(cr, 104, 0, 120, 4, 130, 14);
    cairo_curve_to(cr, 116, 12, 106, 16, 102, 24);
    cairo_curve_to(cr, 104, 34, 106, 44, 106, 52);
    // The hat band below ends in the same curve, with control points at y = 58; change both
    // together so the band stays flush with the base of the cone.
    cairo_curve_to(cr, 90, 58, 70, 58, 54, 52);
    cairo_close_path(cr);
    inkedGradient(cr, lighter(l.gear, 0.3), l.gear, 2, 56);
    cairo_move_to(cr, 55, 44);
    cairo_curve_to(cr, 70, 50, 92, 50, 106, 44);
    cairo_line_to(cr, 106, 52);
    cairo_curve_to(cr, 90, 58, 70, 58, 55, 52);
    cairo_close_path(cr);
    inked(cr, l.accent, 1.8);
    star(cr, 74, 30, 6, 2.5, 5);
    fillPath(cr, l.accent);
    star(cr, 94, 16, 4.5, 1.8, 5);
    fillPath(cr, l.accent);
    star(cr, 90, 36, 3.5, 1.4, 5);
    fillPath(cr, lighter(l.accent, 0.4));
}

// There is no hat here, just a shine on the scalp and a forehead mark. The look is not needed, but
// the signature matches the other pieces.
void monkHead(cairo_t* cr, const HeroLook&) {
    ellipse(cr, 70, 52, 9, 5);
    fillPath(cr, withAlpha(kWhite, 0.45));
    cairo_arc(cr, kHeadX, 60, 2.8, 0, 2 * kPi);
    fillPath(cr, hex(0xd8342a));
}

void kabutoGuard(cairo_t* cr, const HeroLook& l) {
    bothSides(cr, [&] {
        cairo_move_to(cr, 48, 62);
        cairo_curve_to(cr, 38, 78, 28, 94, 20, 108);
        cairo_line_to(cr, 48, 114);
        cairo_curve_to(cr, 46, 96, 48, 80, 54, 70);
        cairo_close_path(cr);
        inked(cr, l.gear, 2.2);
        // t runs down the plate from top to bottom, and each line joins a point on the outer edge
        // to one on the inner edge. For t = 0.35 it goes from (39.6, 78.1) to (51.9, 85.4).
        for (double t : {0.35, 0.65}) {
            cairo_move_to(cr, 48 - 24 * t, 62 + 46 * t);
            cairo_line_to(cr, 54 - 6 * t, 70 + 44 * t);
            strokePath(cr, l.accent, 1.6);
        }
    });
}

void kabuto(cairo_t* cr, const HeroLook& l) {
    halfDome(cr, 66, 37, 32);
    inkedGradient(cr, lighter(l.gear, 0.3), darker(l.gear, 0.2), 34, 66);
    // The rim spans y = 60 to 70 and covers the flat base of the dome at 66.
    roundedRect(cr, 40, 60, 80, 10, 4);
    inked(cr, darker(l.gear, 0.25), 2);
    bothSides(cr, [&] {
        cairo_move_to(cr, 76, 56);
        cairo_curve_to(cr, 66, 40, 52, 24, 42, 4);
        cairo_curve_to(cr, 58, 16, 72, 32, 84, 50);
        cairo_close_path(cr);
        inkedGradient(cr, lighter(l.accent, 0.3), darker(l.accent, 0.2), 4, 56, 2);
    });
    // The disc hides where the two horns cross: their base corners, (76, 56) and (84, 50), both
    // lie within 7 of its centre.
    cairo_arc(cr, kHeadX, 54, 7, 0, 2 * kPi);
    inked(cr, l.outfit, 2);
    gloss(cr, kHeadX, 64, 30, 0.4);
}

void iceCrown(cairo_t* cr, const HeroLook& l) {
    for (int i = -2; i <= 2; ++i) {
        // Height falls by 5 per step from the middle: 22, 17, 12, so the tips are at y = 26, 31
        // and 36. Spikes stand 11 apart but are 12 wide, so neighbours overlap by 1 and leave no
        // gap.
        double x = kHeadX + i * 11, h = 22 - (i < 0 ? -i : i) * 5;
        cairo_move_to(cr, x - 6, 48);
        cairo_line_to(cr, x, 48 - h);
        cairo_line_to(cr, x + 6, 48);
        cairo_close_path(cr);
        inkedGradient(cr, kWhite, l.accent, 48 - h, 48, 1.6);
    }
    cairo_arc(cr, kHeadX, 82, 36, kPi * 1.28, kPi * 1.72);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokePath(cr, kInk, 7);
    // Stroking clears the path, so the arc is built again. The 4 wide colour over the 7 wide ink
    // leaves an edge of 1.5 on either side.
    cairo_arc(cr, kHeadX, 82, 36, kPi * 1.28, kPi * 1.72);
    strokePath(cr, lighter(l.accent, 0.2), 4);
}

void vikingHorns(cairo_t* cr, const HeroLook&) {
    // Painted ahead of vikingHelm, whose dome and band then overlap the lower part of the horn
    // roots.
    bothSides(cr, [&] {
        cairo_move_to(cr, 54, 54);
        cairo_curve_to(cr, 38, 52, 22, 44, 18, 14);
        cairo_curve_to(cr, 30, 30, 46, 34, 60, 38);
        cairo_close_path(cr);
        inkedGradient(cr, kWhite, darker(kIvory, 0.15), 14, 54, 2.2);
    });
}

void vikingHelm(cairo_t* cr, const HeroLook& l) {
    halfDome(cr, 66, 36, 30);
    inkedGradient(cr, lighter(l.gear, 0.35), darker(l.gear, 0.25), 36, 66);
    cairo_move_to(cr, kHeadX, 37);
    cairo_line_to(cr, kHeadX, 60);
    strokePath(cr, l.accent, 4);
    roundedRect(cr, 42, 58, 76, 10, 4);
    inked(cr, l.accent, 2);
    // Seven rivets, at x = 48 to 108. The steps are whole numbers, so counting in a double is
    // exact here.
    for (double x = 48; x < 116; x += 10) {
        cairo_arc(cr, x, 63, 1.6, 0, 2 * kPi);
        fillPath(cr, darker(l.accent, 0.4));
    }
    // The nose guard starts inside the band, which ends at y = 68, and reaches 86, passing between
    // the eyes.
    roundedRect(cr, 76, 64, 8, 22, 3);
    inked(cr, l.gear, 1.8);
    gloss(cr, kHeadX, 64, 28, 0.5);
}

void shadowHood(cairo_t* cr, const HeroLook& l) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_move_to(cr, kHeadX, 22);
    cairo_curve_to(cr, 106, 30, 120, 50, 120, 78);
    cairo_curve_to(cr, 120, 102, 104, 116, kHeadX, 116);
    cairo_curve_to(cr, 56, 116, 40, 102, 40, 78);
    cairo_curve_to(cr, 40, 50, 54, 30, kHeadX, 22);
    cairo_close_path(cr);
    // The hole spans x = 54 to 106 and y = 52 to 108, enough to show the glowing eyes from
    // shadowFace, whose outer points are at 62 and 98.
    ellipse(cr, kHeadX, kHeadY + 6, 26, 28);
    inkedGradient(cr, lighter(l.gear, 0.2), darker(l.gear, 0.3), 22, 116);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_move_to(cr, 60, 38);
    cairo_curve_to(cr, 66, 30, 74, 26, kHeadX, 24);
    strokePath(cr, withAlpha(kWhite, 0.25), 2);
}

void tiara(cairo_t* cr, const HeroLook& l) {
    cairo_arc(cr, kHeadX, 84, 36, kPi * 1.25, kPi * 1.75);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokePath(cr, kInk, 7);
    cairo_arc(cr, kHeadX, 84, 36, kPi * 1.25, kPi * 1.75);
    strokePath(cr, l.gear, 4);
    for (double dx : {-14.0, 14.0}) {
        // At 14 from the centre the band runs at about y = 50.8, so the stars sit on it. Moving
        // the arc means moving them.
        star(cr, kHeadX + dx, 51, 4, 1.8, 4);
        inked(cr, lighter(l.gear, 0.3), 1.2);
    }
    cairo_move_to(cr, kHeadX, 34);
    cairo_line_to(cr, kHeadX + 7, 46);
    cairo_line_to(cr, kHeadX, 56);
    cairo_line_to(cr, kHeadX - 7, 46);
    cairo_close_path(cr);
    inkedGradient(cr, lighter(l.accent, 0.4), darker(l.accent, 0.1), 34, 56, 1.8);
    sparkle(cr, kHeadX - 2, 42, 4, withAlpha(kWhite, 0.9));
}

void foxEars(cairo_t* cr, const HeroLook& l) {
    // Both base corners of the ear, (50, 60) and (78, 46), fall inside the shape of hairCap, which
    // is painted later and makes the ears grow out of the hair. Without a hair style the bases
    // would not be covered that way.
    bothSides(cr, [&] {
        cairo_move_to(cr, 50, 60);
        cairo_curve_to(cr, 42, 42, 42, 24, 48, 8);
        cairo_curve_to(cr, 62, 18, 74, 32, 78, 46);
        cairo_close_path(cr);
        inked(cr, l.gear, 2.2);
        cairo_move_to(cr, 54, 52);
        cairo_curve_to(cr, 50, 40, 50, 28, 52, 18);
        cairo_curve_to(cr, 60, 26, 68, 36, 70, 46);
        cairo_close_path(cr);
        fillPath(cr, hex(0xfff0d8));
    });
}

void foxMarks(cairo_t* cr, const HeroLook& l) {
    bothSides(cr, [&] {
        for (double dy : {0.0, 6.0}) {
            cairo_move_to(cr, 53, 86 + dy);
            // The factor 0.8 makes the lower mark flatter: it drops 0.8 towards the nose, the
            // upper one 2.
            cairo_line_to(cr, 62, 88 + dy * 0.8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            strokePath(cr, l.accent, 2.2);
        }
    });
}

void tricorn(cairo_t* cr, const HeroLook& l) {
    cairo_move_to(cr, 26, 48);
    cairo_curve_to(cr, 44, 60, 62, 66, kHeadX, 70);
    cairo_curve_to(cr, 98, 66, 116, 60, 134, 48);
    cairo_curve_to(cr, 120, 44, 112, 40, 108, 28);
    cairo_curve_to(cr, 98, 14, 62, 14, 52, 28);
    cairo_curve_to(cr, 48, 40, 40, 44, 26, 48);
    cairo_close_path(cr);
    inkedGradient(cr, lighter(l.gear, 0.2), l.gear, 16, 70, 2.4);
    // The trim follows the lower edge of the brim about 2 above it, so the two sets of curves need
    // to change together.
    cairo_move_to(cr, 28, 49);
    cairo_curve_to(cr, 44, 58, 62, 64, kHeadX, 68);
    cairo_curve_to(cr, 98, 64, 116, 58, 132, 49);
    strokePath(cr, l.accent, 3);
    // Skull badge.
    cairo_arc(cr, kHeadX, 40, 7.5, 0, 2 * kPi);
    fillPath(cr, kIvory);
    // The jaw overlaps the skull in the same colour and neither has an outline, so they merge into
    // one shape. The eye sockets use the hat's colour and look like holes.
    roundedRect(cr, kHeadX - 4.5, 43, 9, 7, 2);
    fillPath(cr, kIvory);
    for (double dx : {-3.0, 3.0}) {
        cairo_arc(cr, kHeadX + dx, 40, 2, 0, 2 * kPi);
        fillPath(cr, l.gear);
    }
}

}  // namespace

// Headgear handled here also has a front part in drawHeadgearInFront; a new piece with two parts
// needs an entry in both switches.
void drawHeadgearBehind(cairo_t* cr, const HeroLook& look) {
    switch (look.headgear) {
    case Headgear::NinjaHood: ninjaTails(cr, look); break;
    case Headgear::KnightHelm: knightPlume(cr, look); break;
    case Headgear::Kabuto: kabutoGuard(cr, look); break;
    case Headgear::VikingHelm: vikingHorns(cr, look); break;
    case Headgear::FoxEars: foxEars(cr, look); break;
    default: break;
    }
}

void drawHeadgearInFront(cairo_t* cr, const HeroLook& look) {
    // Every enumerator is listed and there is no default, so a compiler that warns about unhandled
    // values can point out a new one.
    switch (look.headgear) {
    case Headgear::NinjaHood: ninjaHood(cr, look); break;
    case Headgear::KnightHelm: knightHelm(cr, look); break;
    case Headgear::ArcherHood: archerHood(cr, look); break;
    case Headgear::WizardHat: wizardHat(cr, look); break;
    case Headgear::Bald: monkHead(cr, look); break;
    case Headgear::Kabuto: kabuto(cr, look); break;
    case Headgear::IceCrown: iceCrown(cr, look); break;
    case Headgear::VikingHelm: vikingHelm(cr, look); break;
    case Headgear::ShadowHood: shadowHood(cr, look); break;
    case Headgear::Tiara: tiara(cr, look); break;
    case Headgear::FoxEars: foxMarks(cr, look); break;
    case Headgear::Tricorn: tricorn(cr, look); break;
    }
}

}  // namespace art
