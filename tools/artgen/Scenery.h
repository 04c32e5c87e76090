// Landscape pieces for the 1280x720 backgrounds. Scenery is drawn without the heavy ink
// outline of figures, in soft colours, so that panels and text laid over it stay the
// strongest thing on screen. Anything scattered takes an Rng so a run is repeatable.
#pragma once

#include "Colour.h"
#include "Rng.h"

#include <cairo.h>

namespace art {

inline constexpr double kScreenW = 1280, kScreenH = 720;

void sun(cairo_t* cr, double x, double y, double r, Colour c);
void cloud(cairo_t* cr, double x, double y, double size, double alpha);
// A jagged range standing on baseY, its peaks between baseY - lo and baseY - hi.
void mountains(cairo_t* cr, Rng& rng, double baseY, double lo, double hi, Colour c, bool snow);
// Rolling ground whose top wavers by `amp` around baseY, filled to the bottom.
void hills(cairo_t* cr, Rng& rng, double baseY, double amp, Colour top, Colour bottom);
void roundTree(cairo_t* cr, double x, double groundY, double size, Colour leaf);
void pineTree(cairo_t* cr, double x, double groundY, double size, Colour leaf);
void bush(cairo_t* cr, double x, double groundY, double size, Colour leaf);
void flower(cairo_t* cr, double x, double y, double size, Colour petal);
void grassTuft(cairo_t* cr, double x, double groundY, double size, Colour c);
void castle(cairo_t* cr, double x, double groundY, double size, Colour wall, Colour roof);
// Washes the finished picture towards white and darkens its corners a little, which
// keeps the centre calm under panels.
void soften(cairo_t* cr, double wash, double vignette);

}  // namespace art
