// The title logo, the window icon and the daily search button.
#include "Blades.h"
#include "Draw.h"
#include "UiArt.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr const char* kTitle = "Twelve Heroes";

// Title lettering: dark outline, warm gold face, a lighter upper half.
void goldLettering(cairo_t* cr, double outline) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Expects the lettering as the current path. A stroke uses the path up, so a copy is kept and
    // appended again for each layer, from the widest at the back to the face on top.
    cairo_path_t* text = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    // Appending under this shift moves the copy, since its points are in user coordinates. An
    // outline of 14 puts the shadow 3.5 to the right and 6.3 down.
    cairo_translate(cr, outline * 0.25, outline * 0.45);
    cairo_append_path(cr, text);
    strokePath(cr, withAlpha(hex(0x000000), 0.35), outline * 1.2);
    cairo_restore(cr);
    cairo_append_path(cr, text);
    // Half of a stroke lies inside the letters and is later covered by the face. Of an outline of
    // 14, 7 pixels remain visible outside, the inner 3.15 of them brown from the next stroke.
    strokePath(cr, kInk, outline);
    cairo_append_path(cr, text);
    strokePath(cr, hex(0x8a3a12), outline * 0.45);
    cairo_append_path(cr, text);
    double x1, y1, x2, y2;
    // Measures the bare letters without their strokes, so the gradient runs exactly from their top
    // to their bottom.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y1, 0, y2);
    addStop(p, 0, hex(0xfff8c0));
    addStop(p, 0.45, hex(0xffcc3a));
    addStop(p, 1, hex(0xf07a1a));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    // Takes over the path kept by the fill, so the pale rectangle below tints the letters alone,
    // in the top 42 percent of their height.
    cairo_clip(cr);
    cairo_rectangle(cr, x1, y1, x2 - x1, (y2 - y1) * 0.42);
    fillPath(cr, withAlpha(kWhite, 0.3));
    cairo_restore(cr);
    // The copy belongs to this function and is not freed by Cairo on its own.
    cairo_path_destroy(text);
}

}  // namespace

void drawLogo(cairo_t* cr) {
    // Crossed swords behind the middle of the title.
    for (double turn : {-0.9, 0.9}) {
        cairo_save(cr);
        // Mirrors the two swords about x 320: turn -0.9 starts at 383 and turn 0.9 at 257, so they
        // cross.
        cairo_translate(cr, 320 - turn * 70, 150);
        cairo_rotate(cr, turn);
        straightSword(cr, 150, 18, kGoldTrim, hex(0x2f5db8));
        cairo_restore(cr);
    }
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, kTitle, &ext);
    // Measures at size 100 and scales so that the title is about 584 wide, whatever the font's
    // proportions: a width of 730 gives size 80. On the 640 pixel logo this leaves 28 at each side
    // for the outline and shadow.
    const double size = 100 * 584 / ext.width;
    cairo_set_font_size(cr, size);
    // Measured again because the position below needs the extents at the final size.
    cairo_text_extents(cr, kTitle, &ext);
    // Centres the ink on (320, 90). y_bearing is negative for text above the baseline: with -60
    // and a height of 60 the baseline is at 120 and the ink spans 60 to 120.
    cairo_move_to(cr, 320 - ext.x_bearing - ext.width / 2, 90 - ext.y_bearing - ext.height / 2);
    cairo_text_path(cr, kTitle);
    goldLettering(cr, 14);
    sparkle(cr, 44, 40, 14, withAlpha(kWhite, 0.95));
    sparkle(cr, 600, 132, 12, withAlpha(kWhite, 0.95));
    sparkle(cr, 560, 34, 7, withAlpha(kWhite, 0.9));
}

void drawWindowIcon(cairo_t* cr) {
    roundedRect(cr, 8, 8, 240, 240, 54);
    cairo_save(cr);
    // Confines everything up to the matching restore to the rounded tile, and keeps the path for
    // the background fill.
    cairo_clip_preserve(cr);
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, 8, 0, 248);
    addStop(bg, 0, hex(0x5aa0ff));
    addStop(bg, 1, hex(0x3a2a9a));
    cairo_set_source(cr, bg);
    cairo_fill(cr);
    cairo_pattern_destroy(bg);
    // Steps by two to paint 8 of 16 wedges, 22.5 degrees each, as rays. Radius 200 reaches beyond
    // the tile's corners and the clip trims them.
    for (int i = 0; i < 16; i += 2) {
        cairo_move_to(cr, 128, 128);
        cairo_arc(cr, 128, 128, 200, i * kPi / 8, (i + 1) * kPi / 8);
        cairo_close_path(cr);
        fillPath(cr, withAlpha(kWhite, 0.08));
    }
    glow(cr, 128, 120, 120, withAlpha(kWhite, 0.35));
    for (double turn : {-0.75, 0.75}) {
        cairo_save(cr);
        cairo_translate(cr, 128 - turn * 90, 206);
        cairo_rotate(cr, turn);
        straightSword(cr, 170, 22, kGoldTrim, hex(0xb52a33));
        cairo_restore(cr);
    }
    cairo_move_to(cr, 128, 48);
    cairo_curve_to(cr, 152, 62, 176, 64, 192, 60);
    cairo_curve_to(cr, 194, 140, 168, 186, 128, 214);
    cairo_curve_to(cr, 88, 186, 62, 140, 64, 60);
    cairo_curve_to(cr, 80, 64, 104, 62, 128, 48);
    cairo_close_path(cr);
    inkedGradient(cr, hex(0xff6a5a), hex(0xa81e2a), 48, 214, 5);
    // The crest is traced again because inkedGradient used its path up. The 6 pixel gold line then
    // covers the 5 pixel ink line.
    cairo_move_to(cr, 128, 48);
    cairo_curve_to(cr, 152, 62, 176, 64, 192, 60);
    cairo_curve_to(cr, 194, 140, 168, 186, 128, 214);
    cairo_curve_to(cr, 88, 186, 62, 140, 64, 60);
    cairo_curve_to(cr, 80, 64, 104, 62, 128, 48);
    cairo_close_path(cr);
    strokePath(cr, kGoldTrim, 6);
    centredTextPath(cr, "12", 128, 160, 84);
    goldLettering(cr, 10);
    cairo_restore(cr);
    // The border comes after the restore; under the clip its outer half would be cut off.
    roundedRect(cr, 8, 8, 240, 240, 54);
    strokePath(cr, kInk, 4);
}

void drawSearchButton(cairo_t* cr) {
    const double cx = 100, cy = 104, r = 86;
    ellipse(cr, cx, 194, 70, 6);
    fillPath(cr, withAlpha(hex(0x000000), 0.25));
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_save(cr);
    // Keeps the grass and flowers inside the disc; the rows run past its edge on purpose.
    cairo_clip_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 20, cy - 30, 10, cx, cy, r);
    addStop(p, 0, hex(0xa8e86a));
    addStop(p, 1, hex(0x4a9a34));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Grass blades in rows, back rows smaller.
    for (int row = 0; row < 6; ++row) {
        // Row 0 stands at y 60 with blades 12 high, row 5 at y 180 with blades 27 high. Odd rows
        // shift by 12, half the spacing, so the tufts do not line up in columns.
        double y = 60 + row * 24, h = 12 + row * 3;
        for (double x = 16 + (row % 2) * 12; x < 190; x += 24) {
            cairo_move_to(cr, x - 5, y);
            cairo_curve_to(cr, x - 4, y - h * 0.6, x - 2, y - h * 0.8, x - 6, y - h);
            cairo_curve_to(cr, x, y - h * 0.7, x + 2, y - h * 0.4, x + 1, y);
            cairo_close_path(cr);
            fillPath(cr, withAlpha(hex(0x2f7a2a), 0.55));
            cairo_move_to(cr, x + 1, y);
            cairo_curve_to(cr, x + 2, y - h * 0.6, x + 6, y - h * 0.9, x + 9, y - h * 0.9);
            cairo_curve_to(cr, x + 5, y - h * 0.5, x + 5, y - h * 0.3, x + 6, y);
            cairo_close_path(cr);
            fillPath(cr, withAlpha(hex(0xd8f8a0), 0.5));
        }
    }
    // Position and colour share one array of doubles. A 24-bit colour fits a double exactly, so
    // the cast below gets it back unchanged.
    const double flowers[][3] = {{44, 150, 0xff6a8a}, {150, 156, 0xfff07a}, {164, 76, 0xffffff}};
    for (const auto& f : flowers) {
        for (int i = 0; i < 5; ++i) {
            double a = i * 2 * kPi / 5;
            cairo_arc(cr, f[0] + 5 * std::cos(a), f[1] + 5 * std::sin(a), 4, 0, 2 * kPi);
            fillPath(cr, hex(static_cast<unsigned>(f[2])));
        }
        cairo_arc(cr, f[0], f[1], 3, 0, 2 * kPi);
        fillPath(cr, hex(0xf2a81e));
    }
    cairo_restore(cr);
    // Drawn after the restore, for otherwise the clip would remove the outer half of the line.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    strokePath(cr, kInk, 4);
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * kPi);
    strokePath(cr, withAlpha(kWhite, 0.5), 3);
    // The magnifier: wooden handle, gold rim, glass with a find glinting inside.
    cairo_move_to(cr, 118, 118);
    cairo_line_to(cr, 166, 166);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokePath(cr, kInk, 24);
    cairo_move_to(cr, 118, 118);
    cairo_line_to(cr, 166, 166);
    strokePath(cr, kWood, 16);
    cairo_move_to(cr, 126, 122);
    cairo_line_to(cr, 162, 158);
    strokePath(cr, withAlpha(kWhite, 0.3), 4);
    cairo_arc(cr, 88, 88, 44, 0, 2 * kPi);
    fillPath(cr, withAlpha(hex(0xe8f8ff), 0.45));
    sparkle(cr, 90, 92, 20, hex(0xfff4a0));
    sparkle(cr, 90, 92, 10, kWhite);
    // Ink 16 wide under gold 9 wide leaves a 3.5 pixel dark edge inside and outside the rim.
    cairo_arc(cr, 88, 88, 44, 0, 2 * kPi);
    strokePath(cr, kInk, 16);
    cairo_arc(cr, 88, 88, 44, 0, 2 * kPi);
    strokePath(cr, kGoldTrim, 9);
    gloss(cr, 88, 88, 36, 0.7);
}

}  // namespace art
