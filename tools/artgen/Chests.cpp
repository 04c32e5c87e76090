// The two currency boxes: an oak chest spilling gold coins and a violet chest full of
// gems. They differ in wood, trim and contents so a player never confuses them.
#include "Draw.h"
#include "Items.h"

#include <numbers>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// What sets one chest apart from the other besides its contents. Both callers fill it by position,
// so the order of the fields matters.
struct ChestStyle {
    Colour wood, trim, glowColour;
};

// The open lid, seen from inside and therefore darker than the front. Its lower edge at y 86
// reaches below the top of the box at 84, so no gap shows between them.
void lidBack(cairo_t* cr, const ChestStyle& s) {
    cairo_move_to(cr, 26, 86);
    cairo_line_to(cr, 34, 40);
    cairo_curve_to(cr, 50, 22, 110, 22, 126, 40);
    cairo_line_to(cr, 134, 86);
    cairo_close_path(cr);
    inkedGradient(cr, darker(s.wood, 0.15), darker(s.wood, 0.55), 22, 86, 3);
    // Two metal straps that lean outwards towards the bottom: x 46 ends at 41 and x 114 at 119.
    // Stroking ink 10 wide and then trim 6 wide leaves a 2 pixel outline on both sides.
    for (double x : {46.0, 114.0}) {
        cairo_move_to(cr, x, 30);
        cairo_line_to(cr, x + (x < 80 ? -5 : 5), 84);
        strokePath(cr, kInk, 10);
        cairo_move_to(cr, x, 30);
        cairo_line_to(cr, x + (x < 80 ? -5 : 5), 84);
        strokePath(cr, s.trim, 6);
    }
}

void boxFront(cairo_t* cr, const ChestStyle& s) {
    roundedRect(cr, 22, 84, 116, 60, 6);
    inkedGradient(cr, lighter(s.wood, 0.1), darker(s.wood, 0.3), 84, 144, 3);
    // Two seams split the 60 pixel front into three boards of 20: 84 to 104, 104 to 124 and 124 to
    // 144.
    for (double y : {104.0, 124.0}) {
        cairo_move_to(cr, 24, y);
        cairo_line_to(cr, 136, y);
        strokePath(cr, withAlpha(darker(s.wood, 0.5), 0.6), 1.5);
    }
    for (double x : {40.0, 120.0}) {
        roundedRect(cr, x - 6, 84, 12, 60, 2);
        inkedGradient(cr, lighter(s.trim, 0.3), darker(s.trim, 0.2), 84, 144, 2);
        for (double y : {96.0, 132.0}) {
            cairo_arc(cr, x, y, 2, 0, 2 * kPi);
            fillPath(cr, darker(s.trim, 0.45));
        }
    }
    // The rim comes after the upright bands so that it covers their top ends.
    roundedRect(cr, 18, 80, 124, 12, 4);
    inkedGradient(cr, lighter(s.trim, 0.35), darker(s.trim, 0.15), 80, 92, 2.5);
    roundedRect(cr, 68, 92, 24, 28, 5);
    inkedGradient(cr, lighter(s.trim, 0.35), darker(s.trim, 0.2), 92, 120, 2.2);
    cairo_arc(cr, 80, 103, 3.5, 0, 2 * kPi);
    cairo_move_to(cr, 78, 105);
    cairo_line_to(cr, 77, 113);
    cairo_line_to(cr, 83, 113);
    cairo_line_to(cr, 82, 105);
    fillPath(cr, kInk);
}

void shadow(cairo_t* cr) {
    ellipse(cr, 80, 146, 64, 9);
    fillPath(cr, withAlpha(hex(0x000000), 0.25));
}

void coinPile(cairo_t* cr) {
    // Edge-on coins heaped above the rim, back rows first.
    const double coins[][2] = {{44, 80}, {62, 76}, {84, 74}, {104, 77}, {120, 81},
                               {52, 70}, {74, 66}, {96, 67}, {112, 72}, {64, 58},
                               {88, 57}, {78, 48}};
    for (const auto& c : coins) {
        // A darker ellipse 3 pixels lower shows beneath the bright face and gives the coin its
        // thickness.
        ellipse(cr, c[0], c[1] + 3, 13, 6);
        inked(cr, hex(0xc9841a), 1.8);
        ellipse(cr, c[0], c[1], 13, 6);
        inkedGradient(cr, hex(0xfff3a0), hex(0xf0b428), c[1] - 6, c[1] + 6, 1.8);
    }
    coinFace(cr, 112, 52, 14);
    coinFace(cr, 50, 56, 11);
}

void gemPile(cairo_t* cr) {
    const struct { double x, y, r; unsigned c; } gems[] = {
        {44, 74, 13, 0x3fd0f0}, {66, 72, 14, 0xe0408a}, {92, 73, 13, 0x4fd06a},
        {116, 75, 13, 0x3fd0f0}, {56, 58, 13, 0x9a5ae0}, {80, 56, 16, 0x3fd0f0},
        {104, 58, 13, 0xf2c14e}, {80, 38, 13, 0xe0408a},
    };
    // The gems are listed from the bottom row up, so a higher row is painted over the one below
    // it.
    for (const auto& g : gems) gem(cr, g.x, g.y, g.r, g.c);
}

void sparkles(cairo_t* cr) {
    sparkle(cr, 30, 46, 9, withAlpha(kWhite, 0.95));
    sparkle(cr, 130, 36, 7, withAlpha(kWhite, 0.9));
    sparkle(cr, 100, 26, 5, withAlpha(kWhite, 0.9));
    sparkle(cr, 60, 34, 4, withAlpha(kWhite, 0.85));
}

// Paints from back to front. The contents must come between lidBack and boxFront: the rim, from y
// 80 to 92, then hides the undersides of the lowest coins and they seem to lie inside the box.
void chest(cairo_t* cr, const ChestStyle& s, void (*contents)(cairo_t*)) {
    shadow(cr);
    glow(cr, 80, 64, 78, withAlpha(s.glowColour, 0.55));
    lidBack(cr, s);
    contents(cr);
    boxFront(cr, s);
    sparkles(cr);
}

}  // namespace

void drawCoinBox(cairo_t* cr) {
    chest(cr, {hex(0xb0652a), hex(0xf2c14e), hex(0xffe27a)}, coinPile);
}

void drawDiamondBox(cairo_t* cr) {
    chest(cr, {hex(0x6a4ab8), hex(0xd8e0ec), hex(0x8ee8ff)}, gemPile);
}

}  // namespace art
