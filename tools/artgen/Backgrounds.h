// The 1280x720 screen backgrounds, one per screen, all opaque.
#pragma once

#include <cairo.h>

namespace art {

void drawStartBackground(cairo_t* cr);   // dawn over mountains and a castle
void drawAdventureMap(cairo_t* cr);      // the level map, see AdventureMap.h
void drawBattleBackground(cairo_t* cr);  // a field with an open arena in the middle
void drawHeroBackground(cairo_t* cr);    // the heroes' hall
void drawBagBackground(cairo_t* cr);     // a wooden storeroom
void drawTrainBackground(cairo_t* cr);   // a training hall
void drawWildBackground(cairo_t* cr);    // a forest clearing

}  // namespace art
