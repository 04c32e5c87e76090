// The pieces a hero portrait is assembled from, in painting order (see HeroPortrait.cpp).
// Every piece draws in portrait pixels (160x160) around one shared head position, so a
// hat made for one head fits every head.
#pragma once

#include "HeroLook.h"

#include <cairo.h>

namespace art {

// The head every piece is fitted to.
inline constexpr double kHeadX = 80, kHeadY = 74, kHeadRx = 31, kHeadRy = 32;

void drawWeaponBehind(cairo_t* cr, const HeroLook& look);
void drawWeaponInFront(cairo_t* cr, const HeroLook& look);
void drawHairBehind(cairo_t* cr, const HeroLook& look);
void drawHeadgearBehind(cairo_t* cr, const HeroLook& look);
void drawBody(cairo_t* cr, const HeroLook& look);
void drawHead(cairo_t* cr, const HeroLook& look);
void drawFace(cairo_t* cr, const HeroLook& look);
void drawHairInFront(cairo_t* cr, const HeroLook& look);
void drawBeard(cairo_t* cr, const HeroLook& look);
void drawHeadgearInFront(cairo_t* cr, const HeroLook& look);

// A rounded pole with an ink outline, the shaft of staves, spears, bows and axes.
void pole(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Colour c);
// Moves the origin to (x, y) and turns it so that local -y points at (tx, ty); returns
// the distance. Pieces that point somewhere (blades, spears) are drawn pointing up.
double aimAt(cairo_t* cr, double x, double y, double tx, double ty);
// Mirrors drawing left/right about the portrait's centre line.
void mirrorX(cairo_t* cr);

}  // namespace art
