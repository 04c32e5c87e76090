/*
 * Paints one hero as a framed card, from back to front. Everything but the frame is clipped to the
 * rounded card, and each piece may cover those before it, so the order of calls in
 * drawHeroPortrait decides what hides what. The clip is lifted before the frame, whose strokes
 * reach past the card's edge. Clip and gold stroke share cardPath, which keeps them aligned.
 */
#include "HeroPortrait.h"

#include "Draw.h"
#include "HeroParts.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double kCardInset = 4, kCardSize = 152, kCardRadius = 22;

void cardPath(cairo_t* cr) { roundedRect(cr, kCardInset, kCardInset, kCardSize, kCardSize, kCardRadius); }

void drawCardBackground(cairo_t* cr, Colour card) {
    verticalGradient(cr, 0, 160, lighter(card, 0.35), darker(card, 0.22));
    // Soft rays from behind the head pull the eye to the face.
    constexpr int kRays = 18;
    // The circle is cut into 18 sectors of 20 degrees, and stepping by 2 paints nine of them with
    // equal gaps. The radius of 160 reaches beyond the corners.
    for (int i = 0; i < kRays; i += 2) {
        double a0 = i * 2 * std::numbers::pi / kRays, a1 = (i + 1) * 2 * std::numbers::pi / kRays;
        cairo_move_to(cr, kHeadX, kHeadY);
        cairo_arc(cr, kHeadX, kHeadY, 160, a0, a1);
        cairo_close_path(cr);
        fillPath(cr, withAlpha(kWhite, 0.08));
    }
    glow(cr, kHeadX, kHeadY, 82, withAlpha(kWhite, 0.38));
}

void drawFrame(cairo_t* cr) {
    cardPath(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, 160, 160);
    addStop(gold, 0, hex(0xfff0a8));
    addStop(gold, 0.45, hex(0xe8b23a));
    addStop(gold, 1, hex(0x9c6414));
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    roundedRect(cr, kCardInset + 4.5, kCardInset + 4.5, kCardSize - 9, kCardSize - 9, kCardRadius - 4);
    strokePath(cr, withAlpha(hex(0x6a4010), 0.55), 1.2);
    roundedRect(cr, kCardInset - 3, kCardInset - 3, kCardSize + 6, kCardSize + 6, kCardRadius + 3);
    strokePath(cr, kInk, 1.5);
}

}  // namespace

void drawHeroPortrait(cairo_t* cr, int n) {
    // The lookup uses at(), so n outside 1 to 12 throws std::out_of_range before any cairo state
    // is touched.
    const HeroLook& look = heroLook(n);
    cairo_save(cr);
    cardPath(cr);
    cairo_clip(cr);
    drawCardBackground(cr, look.card);
    drawWeaponBehind(cr, look);
    drawHairBehind(cr, look);
    drawHeadgearBehind(cr, look);
    drawBody(cr, look);
    drawHead(cr, look);
    drawFace(cr, look);
    drawHairInFront(cr, look);
    drawBeard(cr, look);
    drawHeadgearInFront(cr, look);
    drawWeaponInFront(cr, look);
    cairo_restore(cr);
    drawFrame(cr);
}

}  // namespace art
