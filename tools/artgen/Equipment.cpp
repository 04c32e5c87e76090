// The four equipment pieces, each large on a soft glow: sword, bow, helmet, shield.
#include "Blades.h"
#include "Draw.h"
#include "Items.h"

#include <numbers>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

void sword(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 40, 90);
    // An eighth of a turn, clockwise on screen because y points down, lays the sword along a
    // diagonal.
    cairo_rotate(cr, kPi / 4);
    straightSword(cr, 98, 18, kGoldTrim, hex(0x2f5db8));
    cairo_restore(cr);
}

void bowAndArrow(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 64, 62);
    // After this 135 degree turn the negative x axis points to the upper right. The arrow is laid
    // out along that axis, and its tip at -62 lands near (108, 18).
    cairo_rotate(cr, 3 * kPi / 4);
    bow(cr, 110, 28, kWood);
    // The arrow rests on the string and points through the grip, away from the archer.
    const double nock = 13, head = -62;
    cairo_move_to(cr, nock, 0);
    // The shaft stops 10 short of the tip, under the steel head that is painted over its end.
    cairo_line_to(cr, head + 10, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokePath(cr, kInk, 7);
    cairo_move_to(cr, nock, 0);
    cairo_line_to(cr, head + 10, 0);
    strokePath(cr, hex(0xe8c890), 3.5);
    cairo_move_to(cr, head, 0);
    cairo_line_to(cr, head + 16, -7);
    cairo_line_to(cr, head + 16, 7);
    cairo_close_path(cr);
    inked(cr, kSteel, 1.8);
    // s mirrors one feather shape to both sides of the shaft.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, nock - 16, 0);
        cairo_line_to(cr, nock - 6, s * 9);
        cairo_line_to(cr, nock + 2, s * 9);
        cairo_line_to(cr, nock - 6, 0);
        cairo_close_path(cr);
        inked(cr, hex(0xd8342a), 1.5);
    }
    cairo_restore(cr);
}

void helmet(cairo_t* cr) {
    const Colour steel = hex(0xb8c4d6), plume = hex(0xd8342a);
    // The plume comes first so that the steel shell covers its base.
    cairo_move_to(cr, 64, 26);
    cairo_curve_to(cr, 70, 6, 98, 4, 108, 22);
    cairo_curve_to(cr, 100, 20, 94, 24, 92, 32);
    cairo_curve_to(cr, 86, 26, 76, 26, 70, 34);
    cairo_close_path(cr);
    inkedGradient(cr, lighter(plume, 0.3), darker(plume, 0.2), 4, 34);
    cairo_move_to(cr, 28, 104);
    cairo_line_to(cr, 28, 60);
    cairo_curve_to(cr, 28, 34, 44, 22, 64, 22);
    cairo_curve_to(cr, 84, 22, 100, 34, 100, 60);
    cairo_line_to(cr, 100, 104);
    cairo_curve_to(cr, 84, 112, 44, 112, 28, 104);
    cairo_close_path(cr);
    inkedGradient(cr, lighter(steel, 0.4), darker(steel, 0.3), 22, 110, 3);
    roundedRect(cr, 36, 58, 56, 9, 3);
    inked(cr, hex(0x2a2230), 2);
    // Five breathing slots, at x 46, 55, 64, 73 and 82.
    for (double x = 46; x < 84; x += 9) {
        roundedRect(cr, x, 76, 4, 16, 2);
        fillPath(cr, hex(0x2a2230));
    }
    cairo_move_to(cr, 64, 24);
    cairo_line_to(cr, 64, 56);
    strokePath(cr, darker(steel, 0.3), 3);
    roundedRect(cr, 24, 96, 80, 12, 5);
    inked(cr, kGoldTrim, 2.5);
    gloss(cr, 58, 56, 30, 0.6);
}

void shield(cairo_t* cr) {
    const Colour field = hex(0x2f6fe0);
    // Traces the shield's edge, moved inwards by `inset`, as the current path. It is used at 0 for
    // the gold border and at 8 for the blue field, whose top is then at y 18 and its bottom near
    // 110, matching the gradient below.
    auto outline = [&](double inset) {
        cairo_move_to(cr, 64, 10 + inset);
        cairo_curve_to(cr, 82, 20, 100, 22, 112 - inset, 20 + inset);
        cairo_curve_to(cr, 114 - inset, 70, 96, 100, 64, 120 - inset * 1.3);
        cairo_curve_to(cr, 32, 100, 14 + inset, 70, 16 + inset, 20 + inset);
        cairo_curve_to(cr, 28, 22, 46, 20, 64, 10 + inset);
        cairo_close_path(cr);
    };
    outline(0);
    inkedGradient(cr, lighter(kGoldTrim, 0.35), darker(kGoldTrim, 0.25), 10, 120, 3);
    outline(8);
    inkedGradient(cr, lighter(field, 0.25), darker(field, 0.3), 18, 110, 2);
    star(cr, 64, 62, 24, 10, 5);
    inked(cr, lighter(kGoldTrim, 0.2), 2.2);
    // Rivets above and below the star, which spans at most 24 pixels from y 62.
    for (double y : {26.0, 100.0}) {
        cairo_arc(cr, 64, y, 3, 0, 2 * kPi);
        inked(cr, lighter(kGoldTrim, 0.4), 1.4);
    }
    gloss(cr, 60, 58, 40, 0.4);
}

}  // namespace

// Paints one piece on the 128 pixel square, with the glow first so that it stays behind. The
// catalogue passes slots 1 to 4; the default case serves slot 4, and any other number would draw
// the shield as well.
void drawEquipment(cairo_t* cr, int slot) {
    glow(cr, 64, 64, 64, withAlpha(hex(0xfff4c8), 0.6));
    switch (slot) {
    case 1: sword(cr); break;
    case 2: bowAndArrow(cr); break;
    case 3: helmet(cr); break;
    default: shield(cr); break;
    }
}

}  // namespace art
