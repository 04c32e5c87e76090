// Small interface pictures (transparent): level badge, map marker, currency icons,
// road arrows, search button, title logo and window icon, and the map's lock and won marks.
#pragma once

#include <cairo.h>

namespace art {

void drawLevelIcon(cairo_t* cr);   // 112x112; no number, the layout writes it on top
void drawMarker(cairo_t* cr);      // 64x80; the pin's point is at the bottom centre
void drawLockMark(cairo_t* cr);    // 40x40; a padlock seal for a locked level
void drawWonMark(cairo_t* cr);     // 40x40; a check seal for a won level
void drawCoinIcon(cairo_t* cr);    // 48x48
void drawDiamondIcon(cairo_t* cr); // 48x48
void drawRoadArrow(cairo_t* cr, bool pointsLeft);  // 160x160
void drawSearchButton(cairo_t* cr);                // 200x200
void drawLogo(cairo_t* cr);        // 640x180, the title "Twelve Heroes"
void drawWindowIcon(cairo_t* cr);  // 256x256

}  // namespace art
