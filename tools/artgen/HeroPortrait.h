// The hero portraits: hero n (1..12) as a 160x160 bust on a rounded, gold-framed card.
#pragma once

#include <cairo.h>

namespace art {

void drawHeroPortrait(cairo_t* cr, int n);

}  // namespace art
