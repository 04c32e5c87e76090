// Weapons in a local frame: the guard (or grip centre) at the origin, pointing up (-y).
// Used by the hero portraits (small, behind a shoulder) and the equipment pictures
// (large, alone), so one sword looks like the same sword in both places.
#pragma once

#include "Colour.h"

#include <cairo.h>

namespace art {

inline constexpr Colour kSteel = hex(0xd8dee8);
inline constexpr Colour kGoldTrim = hex(0xf2c14e);
inline constexpr Colour kWood = hex(0x8c5a2b);

// Straight double-edged sword: blade of `length` and `width`, cross guard, grip, pommel.
void straightSword(cairo_t* cr, double length, double width, Colour guard, Colour grip);
// Slim, slightly curved single-edged blade with a round guard.
void katana(cairo_t* cr, double length);
// Broad curved sabre with a gold knuckle guard.
void cutlass(cairo_t* cr, double length);
// Short leaf-shaped dagger.
void dagger(cairo_t* cr, double length, Colour blade);
// Recurve bow standing upright, centred on the origin, string on the right (+x).
void bow(cairo_t* cr, double height, double depth, Colour wood);

}  // namespace art
