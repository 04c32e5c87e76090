// Hero hall, bag storeroom and training hall: rooms in warm, low-contrast colours.
#include "Backgrounds.h"
#include "Draw.h"
#include "Scenery.h"

#include <numbers>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// Floor planks running towards a vanishing point above the screen centre.
void perspectiveFloor(cairo_t* cr, double top, Colour near, Colour far) {
    cairo_rectangle(cr, 0, top, kScreenW, kScreenH - top);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, kScreenH);
    addStop(g, 0, far);
    addStop(g, 1, near);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The upper ends are drawn in to 0.35 of their distance from the centre, so the seams converge
    // above the floor. The wide margin is needed for the far corners: on a 1280 wide screen the
    // seam from x -1200 meets the top at 640 - 1840 * 0.35 = -4, just off the left edge.
    for (double x = -1200; x <= kScreenW + 1200; x += 110) {
        cairo_move_to(cr, kScreenW / 2 + (x - kScreenW / 2) * 0.35, top);
        cairo_line_to(cr, x, kScreenH);
    }
    strokePath(cr, withAlpha(darker(near, 0.4), 0.35), 2);
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, kScreenW, top);
    strokePath(cr, withAlpha(darker(far, 0.4), 0.6), 4);
}

void archWindow(cairo_t* cr, double cx, double top, double w, double h) {
    // Leaves an arched path for the caller to fill. A negative inset enlarges it: with w = 170,
    // -14 gives a radius of 99 instead of 85. The foot stays at top + h either way, so the frame
    // shows at the sides and the top but not below.
    auto shape = [&](double inset) {
        double r = w / 2 - inset;
        cairo_move_to(cr, cx - r, top + h);
        cairo_line_to(cr, cx - r, top + w / 2);
        cairo_arc(cr, cx, top + w / 2, r, kPi, 2 * kPi);
        cairo_line_to(cr, cx + r, top + h);
        cairo_close_path(cr);
    };
    shape(-14);
    fillPath(cr, hex(0x8a7aa8));
    shape(0);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, top, 0, top + h);
    addStop(sky, 0, hex(0xbfe0ff));
    addStop(sky, 1, hex(0xfff2d0));
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // The glazing bars go over the sky: one upright and a crossbar 55 percent of the way down.
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, top + h);
    cairo_move_to(cr, cx - w / 2, top + h * 0.55);
    cairo_line_to(cr, cx + w / 2, top + h * 0.55);
    strokePath(cr, hex(0x6a5a88), 8);
}

void banner(cairo_t* cr, double cx, double top, Colour c) {
    const double w = 86, h = 250;
    // The lower edge is notched 36 up at the middle, giving a swallowtail. The gradient runs
    // across the cloth rather than down it, so the banner looks gently curved.
    cairo_move_to(cr, cx - w / 2, top);
    cairo_line_to(cr, cx + w / 2, top);
    cairo_line_to(cr, cx + w / 2, top + h);
    cairo_line_to(cr, cx, top + h - 36);
    cairo_line_to(cr, cx - w / 2, top + h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
    addStop(g, 0, darker(c, 0.1));
    addStop(g, 0.4, lighter(c, 0.1));
    addStop(g, 1, darker(c, 0.25));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_rectangle(cr, cx - w / 2, top + 14, w, 8);
    fillPath(cr, hex(0xe8c060));
    star(cr, cx, top + 110, 26, 11, 5);
    fillPath(cr, hex(0xf2d070));
    // The rod is drawn last to hide the cloth's upper edge, and sticks out 12 on each side.
    roundedRect(cr, cx - w / 2 - 12, top - 8, w + 24, 10, 5);
    fillPath(cr, hex(0x8a6a3a));
}

void shelfGoods(cairo_t* cr, Rng& rng, double shelfY) {
    const unsigned tones[] = {0xa8c0a0, 0xc89a70, 0xa0a8c8, 0xc8a0a8, 0xd8c080};
    // The smallest step, 70, equals the width of the widest item, the crate, so goods never
    // overlap. Stopping 80 short of the screen's right edge keeps the last one fully visible.
    for (double x = 60; x < kScreenW - 80; x += rng.range(70, 120)) {
        // The upper bound is excluded, so the cast gives 0 to 4, valid for the five tones. The
        // tone is drawn even for a crate, which ignores it, so every item uses up the same number
        // of random values.
        Colour c = hex(tones[static_cast<int>(rng.range(0, 5))]);
        double kind = rng.range(0, 3), h = rng.range(50, 90);
        if (kind < 1) {  // jar
            roundedRect(cr, x, shelfY - h, 54, h, 14);
            fillPath(cr, c);
            roundedRect(cr, x + 8, shelfY - h - 10, 38, 14, 4);
            fillPath(cr, darker(c, 0.2));
        } else if (kind < 2) {  // crate
            cairo_rectangle(cr, x, shelfY - h * 0.8, 70, h * 0.8);
            fillPath(cr, hex(0xb88a58));
            cairo_rectangle(cr, x + 6, shelfY - h * 0.8 + 6, 58, h * 0.8 - 12);
            strokePath(cr, hex(0x8a6038), 3);
        } else {  // potion
            // Bulb and neck overlap, so they share one path and one fill; two translucent fills
            // would leave a darker patch where they meet.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + 26, shelfY - 24, 24, 0, 2 * kPi);
            cairo_rectangle(cr, x + 18, shelfY - 66, 16, 26);
            fillPath(cr, withAlpha(c, 0.9));
            cairo_arc(cr, x + 18, shelfY - 32, 7, 0, 2 * kPi);
            fillPath(cr, withAlpha(kWhite, 0.4));
        }
    }
    // The board follows the goods, its upper edge on the line where they stand, with a soft shadow
    // below it.
    cairo_rectangle(cr, 0, shelfY, kScreenW, 18);
    fillPath(cr, hex(0x7a5232));
    cairo_rectangle(cr, 0, shelfY + 18, kScreenW, 8);
    fillPath(cr, withAlpha(hex(0x000000), 0.15));
}

// Built from back to front around x: post, crossbar, straw body, then the head, which hides the
// top of the post. The figure rises 262 above groundY.
void trainingDummy(cairo_t* cr, double x, double groundY) {
    cairo_rectangle(cr, x - 8, groundY - 240, 16, 240);
    fillPath(cr, hex(0x8a6038));
    cairo_rectangle(cr, x - 80, groundY - 190, 160, 14);
    fillPath(cr, hex(0x8a6038));
    roundedRect(cr, x - 44, groundY - 200, 88, 120, 30);
    fillPath(cr, hex(0xe0c888));
    // Five sloping bindings, at 180 down to 92 above the ground. The lowest ends at 86, still on
    // the body, whose lower edge is at 80.
    for (double y = groundY - 180; y < groundY - 90; y += 22) {
        cairo_move_to(cr, x - 40, y);
        cairo_line_to(cr, x + 40, y + 6);
    }
    strokePath(cr, hex(0xb89858), 3);
    cairo_arc(cr, x, groundY - 232, 30, 0, 2 * kPi);
    fillPath(cr, hex(0xe8d098));
    ellipse(cr, x, groundY, 60, 10);
    fillPath(cr, withAlpha(hex(0x000000), 0.15));
}

}  // namespace

void drawHeroBackground(cairo_t* cr) {
    verticalGradient(cr, 0, 520, hex(0x7a6a9a), hex(0x54466e));
    // Odd rows shift by 60, half a brick, for a running bond. The eleventh row ends at y 528, past
    // the wall's 520, and the floor painted later covers the excess.
    for (int row = 0; row * 48 < 520; ++row) {
        cairo_move_to(cr, 0, row * 48);
        cairo_line_to(cr, kScreenW, row * 48);
        for (double x = (row % 2) * 60; x < kScreenW; x += 120) {
            cairo_move_to(cr, x, row * 48);
            cairo_line_to(cr, x, row * 48 + 48);
        }
    }
    strokePath(cr, withAlpha(hex(0x2a2040), 0.12), 2);
    for (double cx : {240.0, 640.0, 1040.0}) archWindow(cr, cx, 90, 170, 320);
    // Sunlight falling from the windows across the floor.
    for (double cx : {240.0, 640.0, 1040.0}) {
        cairo_move_to(cr, cx - 85, 410);
        cairo_line_to(cr, cx + 85, 410);
        cairo_line_to(cr, cx + 260, 720);
        cairo_line_to(cr, cx - 20, 720);
        cairo_close_path(cr);
        fillPath(cr, withAlpha(hex(0xfff4d0), 0.1));
    }
    // The banners hang in the gaps between windows: the rod at x 440 spans 385 to 495, while the
    // nearest window frames end at 339 and begin at 541.
    const unsigned colours[] = {0xd04040, 0x3f7fe0, 0x4fae4a, 0x8a55d6};
    const double xs[] = {70, 440, 840, 1210};
    for (int i = 0; i < 4; ++i) banner(cr, xs[i], 70, hex(colours[i]));
    perspectiveFloor(cr, 520, hex(0x8a5a3a), hex(0x6a4430));
    // The carpet widens from 160 to 480, close to the narrowing of the floor seams, so it appears
    // to lie flat. It has to follow the floor, which would otherwise cover it.
    cairo_move_to(cr, 560, 520);
    cairo_line_to(cr, 720, 520);
    cairo_line_to(cr, 880, 720);
    cairo_line_to(cr, 400, 720);
    cairo_close_path(cr);
    fillPath(cr, hex(0xa8323a));
    cairo_move_to(cr, 572, 520);
    cairo_line_to(cr, 416, 720);
    cairo_move_to(cr, 708, 520);
    cairo_line_to(cr, 864, 720);
    strokePath(cr, hex(0xe8c060), 5);
    soften(cr, 0.08, 0.3);
}

void drawBagBackground(cairo_t* cr) {
    // One generator serves the planks and then both shelves. The second shelf continues the
    // sequence and so differs from the first, and an extra random call among the planks would
    // rearrange all the goods.
    Rng rng(53);
    for (double x = 0; x < kScreenW; x += 80) {
        cairo_rectangle(cr, x, 0, 80, 600);
        fillPath(cr, mix(hex(0xa87a50), hex(0x96683f), rng.range(0, 1)));
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 600);
        strokePath(cr, withAlpha(hex(0x4a3020), 0.5), 3);
        for (double y : {40.0, 560.0}) {
            cairo_arc(cr, x + 40, y, 3, 0, 2 * kPi);
            fillPath(cr, withAlpha(hex(0x4a3020), 0.5));
        }
    }
    glow(cr, 640, 0, 700, withAlpha(hex(0xffe8b0), 0.35));
    // The shelves are 220 apart. Goods reach at most 100 above their board, so those on the lower
    // shelf stay clear of the upper one.
    shelfGoods(cr, rng, 230);
    shelfGoods(cr, rng, 450);
    cairo_rectangle(cr, 0, 600, kScreenW, 120);
    fillPath(cr, hex(0x6a4630));
    for (double y = 620; y < 720; y += 34) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kScreenW, y);
    }
    strokePath(cr, withAlpha(hex(0x3a2418), 0.5), 2);
    ellipse(cr, 640, 690, 420, 40);
    fillPath(cr, withAlpha(hex(0xb84a3a), 0.7));
    soften(cr, 0.1, 0.35);
}

void drawTrainBackground(cairo_t* cr) {
    verticalGradient(cr, 0, 480, hex(0xfaf2e0), hex(0xf0e2c4));
    // Paper screens: a lattice of thin laths between heavy posts.
    for (double x = 0; x < kScreenW; x += 40) {
        cairo_move_to(cr, x, 60);
        cairo_line_to(cr, x, 480);
    }
    for (double y = 60; y < 480; y += 60) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kScreenW, y);
    }
    strokePath(cr, withAlpha(hex(0x9a7450), 0.55), 3);
    // Posts are centred on multiples of 320, so the one at x 0 shows only its right half. They
    // cover the laths behind them.
    for (double x = 0; x <= kScreenW; x += 320) {
        cairo_rectangle(cr, x - 14, 0, 28, 480);
        fillPath(cr, hex(0x7a5232));
    }
    cairo_rectangle(cr, 0, 0, kScreenW, 60);
    fillPath(cr, hex(0x6a4428));
    cairo_rectangle(cr, 0, 60, kScreenW, 8);
    fillPath(cr, withAlpha(hex(0x000000), 0.12));
    // A hanging scroll with one brush circle.
    cairo_rectangle(cr, 570, 84, 140, 330);
    fillPath(cr, hex(0xfffaf0));
    // The fill used up the path, so the rectangle is laid out again for its border.
    cairo_rectangle(cr, 570, 84, 140, 330);
    strokePath(cr, hex(0x8a6a4a), 4);
    for (double y : {80.0, 414.0}) {
        roundedRect(cr, 556, y - 6, 168, 12, 6);
        fillPath(cr, hex(0x5a3a22));
    }
    // The sweep covers 1.85 of the 2 pi, leaving a gap of 27 degrees just left of the bottom, like
    // a brush circle that does not quite close.
    cairo_arc(cr, 640, 230, 48, kPi * 0.7, kPi * 2.55);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokePath(cr, withAlpha(hex(0x2a2020), 0.8), 12);
    cairo_arc(cr, 640, 340, 9, 0, 2 * kPi);
    fillPath(cr, hex(0xc83a2a));
    perspectiveFloor(cr, 480, hex(0xc8945a), hex(0xa87444));
    ellipse(cr, 640, 600, 520, 60);
    fillPath(cr, withAlpha(kWhite, 0.12));
    trainingDummy(cr, 150, 640);
    trainingDummy(cr, 1130, 640);
    // Comes last so that the wash and the darkened edges affect the whole picture.
    soften(cr, 0.06, 0.28);
}

}  // namespace art
