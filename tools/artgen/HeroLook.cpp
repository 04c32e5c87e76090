#include "HeroLook.h"

#include <array>

namespace art {

namespace {

constexpr Colour kFair = hex(0xffdcc2);
constexpr Colour kTan = hex(0xe8b48c);
constexpr Colour kDeep = hex(0xb97a56);
constexpr Colour kPale = hex(0xfbe6dc);

// clang-format off
const std::array<HeroLook, 12> kHeroes = {{
    // 1 crimson ninja: hood with eye slit, forehead plate, katana on the back
    {hex(0xe0413f), kFair, hex(0x2a2230), hex(0x4a3020), hex(0x7a1f2b), hex(0xc9ced8),
     hex(0xb52a33), hex(0x3a1c24), Headgear::NinjaHood, Hair::None, Weapon::Katana,
     Face::Stern, Collar::V},
    // 2 blue knight: steel helmet with a blue plume, longsword
    {hex(0x3f7fe0), kFair, hex(0xe8c35a), hex(0x2f5db8), hex(0xbcc8d8), hex(0x2f6fe8),
     hex(0xa9b6c8), hex(0x2f5db8), Headgear::KnightHelm, Hair::Short, Weapon::Longsword,
     Face::Bright, Collar::High, false, true},
    // 3 forest archer: green hood, blonde fringe, bow and quiver strap
    {hex(0x4fae4a), kFair, hex(0xf2cf5b), hex(0x2f8a52), hex(0x3e8a3a), hex(0x8c5a2b),
     hex(0x5aa044), hex(0xe8d9a8), Headgear::ArcherHood, Hair::Short, Weapon::Bow,
     Face::Bright, Collar::V, false, false, true},
    // 4 old mage: tall starry hat, white beard, orb staff
    {hex(0x8a55d6), kTan, hex(0xf4f4f8), hex(0x3a6fd0), hex(0x5b34a8), hex(0xf2c14e),
     hex(0x6b3fb5), hex(0xf2c14e), Headgear::WizardHat, Hair::None, Weapon::OrbStaff,
     Face::Serene, Collar::V, true},
    // 5 monk: shaved head, prayer beads, long staff
    {hex(0xf28c28), kTan, hex(0x3a2a20), hex(0x3a2a20), hex(0xf28c28), hex(0x8a3a1e),
     hex(0xf29a2e), hex(0xc4552a), Headgear::Bald, Hair::None, Weapon::BoStaff,
     Face::Serene, Collar::V, false, false, true, false, false, true},
    // 6 samurai: horned kabuto, red lamellar armour, naginata
    {hex(0x5a4fcf), kTan, hex(0x1e1a22), hex(0x3a2418), hex(0x2c3454), hex(0xf2c14e),
     hex(0xc0392b), hex(0x2c3454), Headgear::Kabuto, Hair::None, Weapon::Naginata,
     Face::Stern, Collar::High, false, true, false, true},
    // 7 ice maiden: long pale hair, crystal crown, snowflake wand
    {hex(0x3cc6e0), kPale, hex(0xe6f6ff), hex(0x2aa6d8), hex(0x9fe8ff), hex(0x5fd3f5),
     hex(0x7fc8f0), hex(0xffffff), Headgear::IceCrown, Hair::Long, Weapon::SnowWand,
     Face::Bright, Collar::Fur},
    // 8 viking: horned helmet, braided red beard, axe
    {hex(0x9a6a3c), kFair, hex(0xe0722a), hex(0x3a7ac0), hex(0xa8b0bc), hex(0xc8903a),
     hex(0x8a99a8), hex(0x6a4a2a), Headgear::VikingHelm, Hair::None, Weapon::Axe,
     Face::Stern, Collar::Fur, true, false, false, true},
    // 9 shadow: dark hood, face in shadow, glowing eyes, twin daggers
    {hex(0x4a4658), kFair, hex(0x1a1820), hex(0xffe04a), hex(0x2f2c3a), hex(0x9a5ae0),
     hex(0x35313f), hex(0x9a5ae0), Headgear::ShadowHood, Hair::None, Weapon::Daggers,
     Face::Glowing, Collar::High},
    // 10 priestess: long pink hair, golden tiara, holy staff
    {hex(0xf27ab8), kPale, hex(0xff9ccb), hex(0xd04a8a), hex(0xf2c14e), hex(0xe0305a),
     hex(0xfaf4f0), hex(0xf2c14e), Headgear::Tiara, Hair::Long, Weapon::HolyStaff,
     Face::Bright, Collar::V},
    // 11 fox spirit: white hair, fox ears, cheek marks, floating fox fire
    {hex(0xf2c230), kPale, hex(0xf6f2ea), hex(0xd8901e), hex(0xf08a2c), hex(0xe0402a),
     hex(0xf8f4ee), hex(0xe0402a), Headgear::FoxEars, Hair::Short, Weapon::FoxFire,
     Face::Bright, Collar::V},
    // 12 pirate: tricorn hat, eyepatch, ponytail, cutlass
    {hex(0x1f9c8c), kDeep, hex(0x5a3620), hex(0x3a2a20), hex(0x2b2630), hex(0xf2c14e),
     hex(0xb8322e), hex(0xf4efe6), Headgear::Tricorn, Hair::Ponytail, Weapon::Cutlass,
     Face::Eyepatch, Collar::V, false, false, false, false, true},
}};
// clang-format on

}  // namespace

const HeroLook& heroLook(int n) { return kHeroes.at(static_cast<std::size_t>(n - 1)); }

}  // namespace art
