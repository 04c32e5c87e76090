// Each hero's weapon, placed behind a shoulder so the face is never covered; fox fire
// floats in front because it is light, not an object held.
#include "Blades.h"
#include "Draw.h"
#include "HeroParts.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {

// Angles are in radians, as cairo expects, so a full circle is 2 * kPi.
constexpr double kPi = std::numbers::pi;

// Runs draw between a save and a restore, so the transform aimAt puts on the context ends with the
// call and later shapes stay in picture coordinates. The callback receives the length aimAt
// returns, though the callers here ignore it.
void aimed(cairo_t* cr, double x, double y, double tx, double ty, auto draw) {
    cairo_save(cr);
    double len = aimAt(cr, x, y, tx, ty);
    draw(len);
    cairo_restore(cr);
}

void orb(cairo_t* cr, double x, double y, double r, Colour c) {
    glow(cr, x, y, r * 2.6, withAlpha(c, 0.6));
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    // The small inner circle sits up and to the left, which puts the highlight there. It must lie
    // inside the outer one for the shading to cover the whole ball: at r = 10 it is about 4.2 from
    // the centre with radius 1, well within.
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 1, x, y, r);
    addStop(p, 0, kWhite);
    addStop(p, 0.4, lighter(c, 0.3));
    addStop(p, 1, darker(c, 0.2));
    cairo_set_source(cr, p);
    // Keeps the arc as the current path for the ink outline below. The pattern can be destroyed at
    // once because the context holds its own reference.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokePath(cr, kInk, 2);
}

void snowflake(cairo_t* cr, double x, double y, double r, Colour c) {
    glow(cr, x, y, r * 1.9, withAlpha(c, 0.55));
    // All six arms are stroked dark before any is stroked pale, so the ink of one arm cannot cut
    // across the pale core of another. Widths 5.5 and 2.5 leave an ink rim of 1.5 on each side.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 6; ++i) {
            double a = i * kPi / 3, ca = std::cos(a), sa = std::sin(a);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + ca * r, y + sa * r);
            // Two barbs fork off each arm at 0.55 r, about 34 degrees to either side; at r = 15
            // they start 8.25 from the centre and are 5.25 long.
            for (double s : {-1.0, 1.0}) {
                double b = a + s * 0.6;
                cairo_move_to(cr, x + ca * r * 0.55, y + sa * r * 0.55);
                cairo_line_to(cr, x + ca * r * 0.55 + std::cos(b) * r * 0.35,
                              y + sa * r * 0.55 + std::sin(b) * r * 0.35);
            }
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokePath(cr, pass == 0 ? kInk : lighter(c, 0.6), pass == 0 ? 5.5 : 2.5);
    }
}

// A flickering tongue of fox fire with its tip blown to one side.
void flame(cairo_t* cr, double x, double y, double s, Colour c) {
    glow(cr, x, y, s * 2.2, withAlpha(c, 0.5));
    // The outer tongue is full size and the pale core half size, lowered by 0.35 s to sit near the
    // base. With s = 11 and y = 68 the outer tip is at y 48.2 and the core's at about 62.
    for (int layer = 0; layer < 2; ++layer) {
        double k = layer == 0 ? 1.0 : 0.5, yy = y + (layer == 0 ? 0 : s * 0.35);
        cairo_move_to(cr, x + s * 0.5 * k, yy - s * 1.8 * k);
        cairo_curve_to(cr, x + s * 0.3 * k, yy - s * 1.0 * k, x + s * 1.1 * k, yy - s * 0.6 * k,
                       x + s * 0.9 * k, yy + s * 0.3 * k);
        cairo_curve_to(cr, x + s * 0.8 * k, yy + s * 1.1 * k, x - s * 0.8 * k, yy + s * 1.1 * k,
                       x - s * 0.9 * k, yy + s * 0.3 * k);
        cairo_curve_to(cr, x - s * 1.0 * k, yy - s * 0.3 * k, x - s * 0.7 * k, yy - s * 0.6 * k,
                       x - s * 0.8 * k, yy - s * 1.2 * k);
        cairo_curve_to(cr, x - s * 0.3 * k, yy - s * 0.7 * k, x - s * 0.1 * k, yy - s * 1.0 * k,
                       x + s * 0.5 * k, yy - s * 1.8 * k);
        cairo_close_path(cr);
        if (layer == 0)
            inkedGradient(cr, lighter(c, 0.35), c, y - s * 1.8, y + s, 1.8);
        else
            fillPath(cr, withAlpha(kWhite, 0.85));
    }
}

// Draws three arrows without a case, each 9 right and 4 below the last. The feathers are aimed at
// the point opposite the shaft's lower end, so they continue its line; changing the 14 or the 70
// in one place only would bend the arrow.
void quiver(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        double x = 110 + i * 9, y = 34 + i * 4;
        pole(cr, x - 14, y + 70, x, y, 2.5, kWood);
        cairo_save(cr);
        aimAt(cr, x, y, x + 14, y - 70);
        cairo_move_to(cr, 0, 2);
        cairo_line_to(cr, -5, -2);
        cairo_line_to(cr, -5, -12);
        cairo_line_to(cr, 0, -8);
        cairo_line_to(cr, 5, -12);
        cairo_line_to(cr, 5, -2);
        cairo_close_path(cr);
        inked(cr, i == 1 ? kWhite : hex(0xd8342a), 1.4);
        cairo_restore(cr);
    }
}

// A bearded single-bit axe head facing right, its eye at (x, y).
void axeHead(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x + 2, y - 8);
    cairo_curve_to(cr, x + 12, y - 10, x + 18, y - 20, x + 22, y - 26);
    cairo_curve_to(cr, x + 30, y - 10, x + 30, y + 14, x + 22, y + 30);
    cairo_curve_to(cr, x + 18, y + 20, x + 12, y + 10, x + 2, y + 8);
    cairo_close_path(cr);
    inkedGradient(cr, lighter(kSteel, 0.2), darker(kSteel, 0.35), y - 26, y + 30, 2.2);
    // A pale line just inside the cutting edge reads as the ground bevel.
    cairo_move_to(cr, x + 23, y - 22);
    cairo_curve_to(cr, x + 29, y - 8, x + 29, y + 12, x + 22, y + 26);
    strokePath(cr, withAlpha(kWhite, 0.8), 2);
    // The socket comes last to cover the blade's root, which starts at x + 2, inside the box.
    roundedRect(cr, x - 6, y - 10, 12, 20, 3);
    inked(cr, darker(kSteel, 0.45), 2);
}

}  // namespace

// Paint this before the hero and drawWeaponInFront after, since later cairo drawing covers
// earlier. Positions are fixed picture coordinates. The switch has no default, so a weapon without
// a case draws nothing.
void drawWeaponBehind(cairo_t* cr, const HeroLook& look) {
    switch (look.weapon) {
    case Weapon::Katana:
        aimed(cr, 122, 50, 30, 150, [&](double) { katana(cr, 120); });
        break;
    case Weapon::Longsword:
        cairo_save(cr);
        cairo_translate(cr, 134, 112);
        straightSword(cr, 96, 13, kGoldTrim, look.accent);
        cairo_restore(cr);
        break;
    case Weapon::Bow:
        quiver(cr);
        cairo_save(cr);
        cairo_translate(cr, 30, 86);
        bow(cr, 130, 18, kWood);
        cairo_restore(cr);
        break;
    case Weapon::OrbStaff:
        pole(cr, 132, 170, 132, 40, 7, kWood);
        // The two prongs mirror each other about x 132, each stroked in ink and again in a thinner
        // accent. The orb follows, filling the fork from y 18 to 38.
        for (double dir : {-1.0, 1.0}) {
            cairo_move_to(cr, 132, 46);
            cairo_curve_to(cr, 132 + dir * 14, 40, 132 + dir * 14, 24, 132 + dir * 4, 14);
            strokePath(cr, kInk, 5);
            cairo_move_to(cr, 132, 46);
            cairo_curve_to(cr, 132 + dir * 14, 40, 132 + dir * 14, 24, 132 + dir * 4, 14);
            strokePath(cr, look.accent, 2.5);
        }
        orb(cr, 132, 28, 10, hex(0x5fd3f5));
        break;
    case Weapon::BoStaff:
        pole(cr, 10, 150, 150, 20, 8, hex(0xa0522d));
        // Gold bands at 6 and 94 percent of the staff, the first at about (18, 142). They are 9
        // wide against the staff's 8, so they wrap over its edges.
        for (double t : {0.06, 0.94}) {
            double x = 10 + 140 * t, y = 150 - 130 * t;
            pole(cr, x - 4, y + 4, x + 4, y - 4, 9, kGoldTrim);
        }
        break;
    case Weapon::Naginata:
        pole(cr, 24, 170, 130, 36, 6, hex(0x3a2418));
        aimed(cr, 130, 36, 150, 6, [&](double) {
            // Coordinates are local here: the blade rises from the shaft's end towards negative y,
            // and its gradient runs along it. The collar is drawn afterwards to hide the joint.
            cairo_move_to(cr, -5, 0);
            cairo_curve_to(cr, -8, -18, -2, -32, 10, -44);
            cairo_curve_to(cr, 10, -28, 8, -12, 5, 0);
            cairo_close_path(cr);
            inkedGradient(cr, lighter(kSteel, 0.5), darker(kSteel, 0.2), -44, 0, 2);
            roundedRect(cr, -6, -2, 12, 7, 2);
            inked(cr, look.accent, 1.8);
        });
        break;
    case Weapon::SnowWand:
        pole(cr, 134, 160, 134, 50, 5, hex(0xd8f0ff));
        snowflake(cr, 134, 36, 15, look.accent);
        break;
    case Weapon::Axe:
        pole(cr, 126, 170, 128, 62, 7, kWood);
        // The blade's upper corner is 26 above the eye, at y 62, level with the top of the haft.
        axeHead(cr, 128, 88);
        break;
    case Weapon::Daggers:
        for (double dir : {-1.0, 1.0}) {
            double x = 80 + dir * 46;
            // The daggers start at x 34 and 126 and aim at 120 and 40, so their lines cross. The
            // half turn reverses each dagger along its line.
            aimed(cr, x, 54, 80 - dir * 40, 150, [&](double) {
                cairo_rotate(cr, kPi);
                dagger(cr, 44, look.accent);
            });
        }
        break;
    case Weapon::HolyStaff:
        pole(cr, 134, 170, 134, 46, 5, kGoldTrim);
        glow(cr, 134, 30, 30, withAlpha(kWhite, 0.7));
        // The ring's lower edge reaches about y 46, where the staff begins.
        cairo_arc(cr, 134, 30, 13, 0, 2 * kPi);
        strokePath(cr, kInk, 7);
        cairo_arc(cr, 134, 30, 13, 0, 2 * kPi);
        strokePath(cr, kGoldTrim, 4);
        star(cr, 134, 30, 9, 3.5, 4);
        inked(cr, look.accent, 1.6);
        break;
    case Weapon::Cutlass:
        cairo_save(cr);
        cairo_translate(cr, 130, 114);
        cairo_rotate(cr, 0.12);
        cutlass(cr, 92);
        cairo_restore(cr);
        break;
    case Weapon::FoxFire:
        break;
    }
}

// Returns at once for other weapons, so it can be called for every hero.
void drawWeaponInFront(cairo_t* cr, const HeroLook& look) {
    if (look.weapon != Weapon::FoxFire) return;
    flame(cr, 26, 68, 11, hex(0x6a6cff));
    flame(cr, 136, 98, 9, hex(0x6a6cff));
    flame(cr, 138, 44, 6, hex(0x9a8cff));
}

}  // namespace art
