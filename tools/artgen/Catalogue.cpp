/*
 * Builds the picture table on the first call to catalogue() and returns that same table from then
 * on. An entry joins a path, a size, an opacity flag and a painter. Painters that take just the
 * context are stored as they are; those that need a number or a direction are wrapped in a lambda
 * that supplies it.
 */
#include "Catalogue.h"

#include "Backgrounds.h"
#include "HeroPortrait.h"
#include "Items.h"
#include "UiArt.h"

#include <string>
#include <utility>

namespace art {

namespace {

std::vector<Picture> build() {
    std::vector<Picture> all;
    // n is captured by value because the painter runs long after the loop has ended. For n = 3 the
    // entry is Image/hero/hero_3 and its painter calls drawHeroPortrait(cr, 3).
    for (int n = 1; n <= 12; ++n)
        all.push_back({"Image/hero/hero_" + std::to_string(n), 160, 160, false,
                       [n](cairo_t* cr) { drawHeroPortrait(cr, n); }});
    all.push_back({"Image/ui/coin_box", 160, 160, false, drawCoinBox});
    all.push_back({"Image/ui/diamond_box", 160, 160, false, drawDiamondBox});
    for (int slot = 1; slot <= 4; ++slot)
        all.push_back({"Image/equip/equip_" + std::to_string(slot), 128, 128, false,
                       [slot](cairo_t* cr) { drawEquipment(cr, slot); }});
    const std::pair<const char*, void (*)(cairo_t*)> backgrounds[] = {
        {"start", drawStartBackground}, {"adv", drawAdventureMap},
        {"battle", drawBattleBackground}, {"hero", drawHeroBackground},
        {"bag", drawBagBackground}, {"train", drawTrainBackground},
        {"wild", drawWildBackground}};
    // These are the opaque entries. The std::string is needed because a literal and a const char*
    // cannot be added.
    for (const auto& [name, draw] : backgrounds)
        all.push_back({std::string("Image/bg/") + name, 1280, 720, true, draw});
    all.push_back({"Image/ui/level_icon", 112, 112, false, drawLevelIcon});
    all.push_back({"Image/ui/marker", 64, 80, false, drawMarker});
    all.push_back({"Image/ui/mark_lock", 40, 40, false, drawLockMark});
    all.push_back({"Image/ui/mark_won", 40, 40, false, drawWonMark});
    all.push_back({"Image/ui/coin", 48, 48, false, drawCoinIcon});
    all.push_back({"Image/ui/diamond", 48, 48, false, drawDiamondIcon});
    all.push_back({"Image/ui/logo", 640, 180, false, drawLogo});
    all.push_back({"Image/ui/icon", 256, 256, false, drawWindowIcon});
    all.push_back({"Image/ui/arrow_left", 160, 160, false,
                   [](cairo_t* cr) { drawRoadArrow(cr, true); }});
    all.push_back({"Image/ui/arrow_right", 160, 160, false,
                   [](cairo_t* cr) { drawRoadArrow(cr, false); }});
    all.push_back({"Image/ui/search", 200, 200, false, drawSearchButton});
    return all;
}

}  // namespace

const std::vector<Picture>& catalogue() {
    static const std::vector<Picture> all = build();
    return all;
}

}  // namespace art
