// Item pictures: the two currency boxes of the bag (160x160) and the four equipment
// pieces of the hero screen (128x128), on transparent backgrounds.
#pragma once

#include <cairo.h>

namespace art {

void drawCoinBox(cairo_t* cr);
void drawDiamondBox(cairo_t* cr);
// Slot 1 sword, slot 2 bow, slot 3 helmet, slot 4 shield.
void drawEquipment(cairo_t* cr, int slot);

// Loose treasure, also used by the small currency icons.
void coinFace(cairo_t* cr, double cx, double cy, double r);
void gem(cairo_t* cr, double cx, double cy, double r, unsigned rgb);

}  // namespace art
