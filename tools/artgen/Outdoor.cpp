// Start, battle and wild backgrounds: open landscapes.
#include "Backgrounds.h"
#include "Draw.h"
#include "Scenery.h"

#include <tuple>

namespace art {

void drawStartBackground(cairo_t* cr) {
    // The seed fixes the random sequence, and the calls below share it in order. Adding or
    // removing a random value in one step changes the scenery of every later step.
    Rng rng(11);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 460);
    addStop(sky, 0, hex(0x6fa8e8));
    addStop(sky, 0.55, hex(0xf6b8c8));
    addStop(sky, 1, hex(0xffd9a0));
    cairo_set_source(cr, sky);
    // Paints the whole surface. Below y 460 the gradient simply continues its last colour, and the
    // land covers that later.
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    sun(cr, 1130, 250, 54, hex(0xfff0b0));
    // Each entry is a cloud's position and size. Naming the tuple type once lets the other entries
    // be plain braces.
    for (auto [x, y, s] : {std::tuple{180.0, 120.0, 60.0}, {520.0, 70.0, 44.0},
                           {1080.0, 150.0, 56.0}, {760.0, 210.0, 36.0}})
        cloud(cr, x, y, s, 0.85);
    mountains(cr, rng, 430, 120, 250, hex(0xa59ac8), true);
    // The castle stands behind the first hill so the hill hides its foot.
    castle(cr, 930, 500, 260, hex(0xc8bcd8), hex(0x5a64b8));
    // This ridge swings at most 30 around 470, so it never dips below y 500, the castle's foot.
    // Lowering the hill or raising the castle could expose the foot.
    hills(cr, rng, 470, 30, hex(0x8cc46a), hex(0x5e9a48));
    hills(cr, rng, 560, 40, hex(0x74b85a), hex(0x3f8a3a));
    for (double x = 40; x < kScreenW; x += rng.range(90, 170)) {
        // The foot is drawn before the skip, so a skipped tree still uses up one random value. At
        // 600 or lower it always stands on the hill behind, whose ridge dips to 600 at most.
        double g = rng.range(600, 640);
        if (x > 360 && x < 920) continue;  // keep the middle open under the login panel
        roundTree(cr, x, g, rng.range(90, 130), hex(0x3f8f4a));
    }
    hills(cr, rng, 680, 16, hex(0x5aa848), hex(0x3a7a34));
    for (int i = 0; i < 40; ++i)
        flower(cr, rng.range(0, kScreenW), rng.range(690, 716), 3.5,
               i % 3 == 0 ? hex(0xffffff) : hex(0xffb0c8));
    soften(cr, 0.08, 0.25);
}

void drawBattleBackground(cairo_t* cr) {
    Rng rng(23);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 380);
    addStop(sky, 0, hex(0x7fb8f0));
    addStop(sky, 1, hex(0xdff0ff));
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    for (auto [x, y, s] : {std::tuple{220.0, 90.0, 50.0}, {700.0, 60.0, 40.0}, {1100.0, 110.0, 54.0}})
        cloud(cr, x, y, s, 0.9);
    // The order is far to near: peaks, hill, pines, then the field, each hiding the lower part of
    // what came before.
    mountains(cr, rng, 330, 80, 190, hex(0x9ab0d0), true);
    hills(cr, rng, 360, 24, hex(0x9ccc78), hex(0x78b060));
    for (double x = 20; x < kScreenW; x += rng.range(40, 70))
        pineTree(cr, x, rng.range(372, 388), rng.range(60, 90), hex(0x4a8a58));
    // The ground where the fighters stand, with a trodden arena in the middle.
    cairo_rectangle(cr, 0, 390, kScreenW, 330);
    // The field starts at y 390, below the hill's lowest possible ridge at 384, so no sky shows
    // between them.
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 390, 0, 720);
    addStop(ground, 0, hex(0x8cc466));
    addStop(ground, 1, hex(0x5c9c44));
    cairo_set_source(cr, ground);
    cairo_fill(cr);
    cairo_pattern_destroy(ground);
    ellipse(cr, 640, 560, 600, 125);
    fillPath(cr, hex(0xe2c990));
    ellipse(cr, 640, 560, 600, 125);
    strokePath(cr, withAlpha(hex(0xb89a60), 0.6), 6);
    // A paler, smaller oval set 6 lower, suggesting the most worn part of the arena.
    ellipse(cr, 640, 566, 470, 86);
    fillPath(cr, withAlpha(hex(0xf0dcaa), 0.7));
    for (int i = 0; i < 14; ++i) {
        double x = rng.range(120, 1160), y = rng.range(500, 640);
        ellipse(cr, x, y, rng.range(6, 14), rng.range(3, 6));
        fillPath(cr, withAlpha(hex(0xb89a60), 0.5));
    }
    // Each step plants one small tuft near the arena's far rim and a larger one near the front,
    // which gives depth and leaves the fighting ground open.
    for (double x = 10; x < kScreenW; x += rng.range(50, 90)) {
        grassTuft(cr, x, rng.range(420, 440), rng.range(16, 24), hex(0x5a9a44));
        grassTuft(cr, x + 20, rng.range(690, 715), rng.range(22, 30), hex(0x4a8a3a));
    }
    for (double x : {60.0, 1220.0}) bush(cr, x, 470, 60, hex(0x4f9446));
    soften(cr, 0.06, 0.25);
}

void drawWildBackground(cairo_t* cr) {
    Rng rng(37);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 400);
    addStop(sky, 0, hex(0x9ad0f0));
    addStop(sky, 1, hex(0xe8f6e8));
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    sun(cr, 1040, 110, 44, hex(0xfff4c0));
    cloud(cr, 300, 100, 48, 0.85);
    cloud(cr, 760, 70, 36, 0.8);
    // Three rows of forest, fading into the haze the further they stand.
    const struct { double ground, lo, hi; unsigned colour; } rows[] = {
        {330, 90, 130, 0x8ab8a8}, {390, 110, 160, 0x5e9a78}, {450, 130, 190, 0x3f7e58}};
    for (const auto& row : rows) {
        // Starting left of the screen and ending beyond it lets trees be cut by both edges instead
        // of leaving bare margins.
        for (double x = -20; x < kScreenW + 40; x += rng.range(36, 60))
            pineTree(cr, x, row.ground + rng.range(-8, 8), rng.range(row.lo, row.hi), hex(row.colour));
        // Fills everything under the row in its own colour, so the next row stands against solid
        // forest and not sky.
        cairo_rectangle(cr, 0, row.ground, kScreenW, kScreenH - row.ground);
        fillPath(cr, hex(row.colour));
    }
    hills(cr, rng, 500, 20, hex(0x8cc866), hex(0x5a9c44));
    // A trail into the woods.
    cairo_move_to(cr, 520, 720);
    // The trail narrows from 260 wide at the bottom to 40 at y 500, where it meets the hill's
    // ridge.
    cairo_curve_to(cr, 560, 620, 700, 580, 660, 500);
    cairo_line_to(cr, 700, 500);
    cairo_curve_to(cr, 760, 580, 700, 640, 780, 720);
    cairo_close_path(cr);
    fillPath(cr, withAlpha(hex(0xe6d098), 0.85));
    for (int i = 0; i < 70; ++i) {
        // The ridge dips to 520 at most, so flowers from there down always grow on grass. The skip
        // that follows keeps the trail clear, so fewer than 70 may appear.
        double x = rng.range(0, kScreenW), y = rng.range(520, 715);
        if (x > 500 && x < 800) continue;
        const unsigned petals[] = {0xffffff, 0xffb0c8, 0xfff07a, 0xc8a8ff};
        flower(cr, x, y, rng.range(3, 5), hex(petals[i % 4]));
    }
    for (double x = 20; x < kScreenW; x += rng.range(50, 100))
        grassTuft(cr, x, rng.range(520, 715), rng.range(18, 28), hex(0x4a8a3a));
    // The big bushes and trees come after the meadow, to stand in front of it and frame both
    // sides.
    bush(cr, 110, 650, 110, hex(0x4f9446));
    bush(cr, 1180, 640, 120, hex(0x4f9446));
    roundTree(cr, 60, 560, 220, hex(0x3f8f4a));
    roundTree(cr, 1230, 570, 240, hex(0x3f8f4a));
    soften(cr, 0.07, 0.25);
}

}  // namespace art
