#pragma once
// The names and texts of the hero screen: button names raised by its buttons, the tips it
// shows through the hub, and the fixed parts of its labels.
namespace game::heroscreen {

inline constexpr const char* kSceneName = "HeroScene";
inline constexpr const char* kHubScene = "UiScene";
// An upgrade button's price label, under the button.
inline constexpr const char* kUpgradePriceLabel = "Cost";

namespace btn {
inline constexpr const char* kBoxBtn = "BoxBtn";  // + box number in the object name
inline constexpr const char* kDetailCloseBtn = "DetailCloseBtn";
inline constexpr const char* kHeroCoinLevelUpBtn = "HeroCoinLevelUpBtn";
inline constexpr const char* kHeroDiaLevelUpBtn = "HeroDiaLevelUpBtn";
inline constexpr const char* kEquipBtn = "EquipBtn";  // + equipment slot in the object name
inline constexpr const char* kEquipCloseBtn = "EquipCloseBtn";
inline constexpr const char* kEquipCoinLevelUpBtn = "EquipCoinLevelUpBtn";
inline constexpr const char* kEquipDiaLevelUpBtn = "EquipDiaLevelUpBtn";
inline constexpr const char* kTeamSetBtn = "TeamSetBtn";
inline constexpr const char* kBattleBtn = "BattleBtn";  // + fighter slot in the object name
inline constexpr const char* kBattlePanelCloseBtn = "BattlePanelCloseBtn";
}  // namespace btn

// The team panel's hint: which hero a slot press places, or that one must be opened first.
namespace text {
inline constexpr const char* kPlaceHero = "Tap a slot to place ";  // + the hero's name
inline constexpr const char* kPickHeroFirst = "Open a hero from the roster first, then tap a slot";
}  // namespace text

namespace tip {
inline constexpr const char* kNoCoin = "You don't have enough Coin!";
inline constexpr const char* kNoDiamond = "You don't have enough Diamond!";
inline constexpr const char* kLevelUp = "Level Up!";
inline constexpr const char* kEquipLevelUp = "Equipment Level Up!";
// Refusals of a raise that would break the 32-bit rule (HeroRecord.h), and of any raise of
// a record that cannot be read.
inline constexpr const char* kTopLevel = "This role has reached the top level!";
inline constexpr const char* kTopRank = "This equipment has reached the top level!";
inline constexpr const char* kDamaged = "This role's record cannot be read!";
}  // namespace tip

namespace label {
inline constexpr const char* kLevel = "Level: ";
inline constexpr const char* kRank = "+";
inline constexpr const char* kAttack = "Attack: ";
inline constexpr const char* kHp = "HP: ";
inline constexpr const char* kForce = "Combat effectiveness: ";
inline constexpr const char* kEquipRank = "Lv: ";
inline constexpr const char* kRedOpen = "<color=Red>+";
inline constexpr const char* kRedClose = "</color>";
}  // namespace label

}  // namespace game::heroscreen
