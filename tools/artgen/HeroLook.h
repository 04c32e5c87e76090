// What sets the twelve heroes apart: one record per hero, read by the portrait painter.
// Each hero differs from every other in card colour and in at least two of headgear,
// hair, weapon and face, so a player tells them apart at a glance even at thumbnail size.
#pragma once

#include "Colour.h"

namespace art {

enum class Headgear { NinjaHood, KnightHelm, ArcherHood, WizardHat, Bald, Kabuto,
                      IceCrown, VikingHelm, ShadowHood, Tiara, FoxEars, Tricorn };
enum class Hair { None, Short, Long, Ponytail };
enum class Weapon { Katana, Longsword, Bow, OrbStaff, BoStaff, Naginata,
                    SnowWand, Axe, Daggers, HolyStaff, FoxFire, Cutlass };
enum class Face { Bright, Serene, Stern, Glowing, Eyepatch };
enum class Collar { V, High, Fur };

struct HeroLook {
    Colour card;     // the card behind the hero: the colour a player remembers
    Colour skin;
    Colour hair;
    Colour eyes;     // iris colour
    Colour gear;     // hood, helmet or hat
    Colour accent;   // plume, crest, trim, gems
    Colour outfit;
    Colour inner;    // cloth seen inside the collar
    Headgear headgear;
    Hair hairStyle;
    Weapon weapon;
    Face face;
    Collar collar;
    bool beard = false;
    bool pauldrons = false;  // round shoulder plates
    bool strap = false;      // diagonal belt across the chest
    bool bands = false;      // horizontal armour lames
    bool buttons = false;    // a row of gold buttons
    bool beads = false;      // prayer beads
};

// Hero n (1..12).
const HeroLook& heroLook(int n);

}  // namespace art
