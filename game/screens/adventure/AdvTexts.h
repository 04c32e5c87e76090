#pragma once
// The texts of the level map's preview of the chosen level, each said once here. Formats use
// "{0}", "{1}" for their values (fill(), TextFill.h).
#include "game/core/ProgressMark.h"

namespace game::adv::text {

inline constexpr const char* kTitle = "Level {0}";
inline constexpr const char* kOpen = "Not won yet";
inline constexpr const char* kWon = mark::kWon;
inline constexpr const char* kLocked = "Locked";
inline constexpr const char* kTeamNames = "{0} \u00b7 {1} \u00b7 {2}";  // the three fighters
inline constexpr const char* kShouldWin = "You should win";
inline constexpr const char* kCloseFight = "Close fight";
inline constexpr const char* kLevelUpFirst = "Level up first";
inline constexpr const char* kFirstWinPays = "First win pays";
inline constexpr const char* kWinPays = "A win pays";
inline constexpr const char* kOpens = "Opens level {0}";
// The bag item is drawn at the battle's end: any hero's pieces, or a box.
inline constexpr const char* kItem = "+ {0} pieces of a random hero,\nor {1} \u00d7 {2} / {3}";

}  // namespace game::adv::text
