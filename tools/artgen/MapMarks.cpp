// The marks on the adventure map's level badges: a padlock on a locked level and a check
// on a won one. Both sit on a badge's corner, so each is a small round seal with a light
// rim that reads on the badge's gold ring and on the map alike.
#include "Draw.h"
#include "UiArt.h"

#include <numbers>

namespace art {

namespace {
constexpr double kPi = std::numbers::pi;

// The round seal both marks stand on, centred in the 40x40 picture.
void seal(cairo_t* cr, Colour top, Colour bottom) {
    cairo_arc(cr, 20, 21, 17.5, 0, 2 * kPi);
    fillPath(cr, withAlpha(hex(0x000000), 0.25));
    cairo_arc(cr, 20, 20, 17.5, 0, 2 * kPi);
    strokePath(cr, kWhite, 4);
    cairo_arc(cr, 20, 20, 17.5, 0, 2 * kPi);
    inkedGradient(cr, top, bottom, 2.5, 37.5, 1.5);
}
}  // namespace

void drawLockMark(cairo_t* cr) {
    seal(cr, hex(0x5a6478), hex(0x2c3344));
    // Shackle, then the body over its feet.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_arc(cr, 20, 17, 6, kPi, 2 * kPi);
    cairo_line_to(cr, 26, 20);
    cairo_move_to(cr, 14, 20);
    cairo_line_to(cr, 14, 17);
    strokePath(cr, hex(0xe8ecf4), 3.2);
    roundedRect(cr, 11, 18.5, 18, 13, 2.5);
    inkedGradient(cr, hex(0xffe08a), hex(0xd8a22e), 18.5, 31.5, 1.2);
    cairo_arc(cr, 20, 23.8, 2, 0, 2 * kPi);
    fillPath(cr, kInk);
    cairo_move_to(cr, 20, 24.5);
    cairo_line_to(cr, 20, 28.3);
    strokePath(cr, kInk, 1.6);
}

void drawWonMark(cairo_t* cr) {
    seal(cr, hex(0x4fb06a), hex(0x23763e));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto tick = [&] {
        cairo_move_to(cr, 11.5, 20.5);
        cairo_line_to(cr, 17.5, 26.5);
        cairo_line_to(cr, 28.5, 14);
    };
    tick();
    strokePath(cr, withAlpha(kInk, 0.55), 6.5);
    tick();
    strokePath(cr, kWhite, 4);
}

}  // namespace art
