#pragma once
// The twelve heroes' names, said once: the roster, the detail panel, the team panel and every
// reward of hero pieces name a hero through heroName().
#include <array>
#include <cstdint>
#include <string>

#include "game/screens/bag/BagNames.h"

namespace game {

inline constexpr std::array<const char*, 12> kHeroNames{
    "Akane",    // 1 crimson ninja
    "Sir Bram", // 2 blue knight
    "Wren",     // 3 forest archer
    "Orvin",    // 4 old mage
    "Lo Shan",  // 5 monk
    "Ryuga",    // 6 samurai
    "Frostine", // 7 ice maiden
    "Thorvik",  // 8 viking
    "Nyx",      // 9 shadow
    "Seraphine",// 10 priestess
    "Kitsu",    // 11 fox spirit
    "Rook",     // 12 pirate
};

// Hero n's name (1..12); "Hero n" for a number outside the twelve, so a damaged record or
// slot still reads as something.
inline std::string heroName(int n) {
  if (n >= 1 && n <= int(kHeroNames.size())) return kHeroNames[std::size_t(n - 1)];
  return "Hero " + std::to_string(n);
}

// A reward or stock of hero n's pieces: "Akane pieces" (the amount goes beside it).
inline std::string heroPieces(int n) { return heroName(n) + " pieces"; }

// What bag item n is called where it is paid or shown: hero pieces 1..12, then the boxes.
inline std::string itemName(int item) {
  if (item >= 1 && item <= int(kHeroNames.size())) return heroPieces(item);
  if (item == bagscreen::kCoinBox) return "Coin box";
  if (item == bagscreen::kDiamondBox) return "Diamond box";
  return "Item " + std::to_string(item);
}

}  // namespace game
