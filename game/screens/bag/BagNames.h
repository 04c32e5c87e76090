#pragma once
// The bag screen's button names (BtnName in the scene file), the tips it shows through the
// hub, the fixed parts of its labels and the item numbers.
#include "game/core/Keys.h"

namespace game::bagscreen {

// Item numbers: 1..12 pieces of hero n, then the two boxes.
inline constexpr int kCoinBox = 13;
inline constexpr int kDiamondBox = 14;
// The counters the screen looks at ("Bag1".."Bag20") and its slots; only 1..kBagItems exist.
inline constexpr int kScannedItems = 20;
inline constexpr int kSlots = 20;
inline constexpr int kGainPieces = 50;     // pieces that gain a hero not owned
inline constexpr int kUpgradePieces = 10;  // pieces that raise an owned hero by one level

inline constexpr bool isHeroPiece(int item) { return item >= 1 && item <= kHeroCount; }

namespace btn {
inline constexpr const char* kBoxBtn = "BoxBtn";  // + slot number (1..20) from the object name's fourth character
inline constexpr const char* kBagDetailCloseBtn = "BagDetailCloseBtn";
inline constexpr const char* kUseBtn = "UseBtn";
}  // namespace btn

namespace tip {
inline constexpr const char* kGained = "You have successfully gained the role!";
inline constexpr const char* kTooFewToGain = "You don't have 50 pieces to gain this role!";
inline constexpr const char* kUpgraded = "Role successfully upgraded!";
inline constexpr const char* kTooFewToUpgrade = "You don't have 10 pieces to upgrade this role!";
// The coin tip has two spaces after "You've", the diamond tip one: players know them so.
inline constexpr const char* kCoinsBefore = "You've  got ";
inline constexpr const char* kCoinsAfter = " coins!";
inline constexpr const char* kDiamondsBefore = "You've got ";
inline constexpr const char* kDiamondsAfter = " diamonds!";
inline constexpr const char* kNoProp = "You don't have this prop!";
}  // namespace tip

namespace label {
inline constexpr const char* kOwnOpen = "Own: <color=red>";
inline constexpr const char* kOwnClose = "</color>";
inline constexpr const char* kIntroHero = "You can consume 50 pieces to get this role or 10 pieces to upgrade it.";
inline constexpr const char* kIntroCoinBox = "You can get a random number of coins";
inline constexpr const char* kIntroDiamondBox = "You can get a random number of diamonds";
}  // namespace label

}  // namespace game::bagscreen
