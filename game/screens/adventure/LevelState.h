#pragma once
// The stored state of an adventure level ("Level1".."Level10"): what the level map shows
// and what the battle end writes. A value other than 0 and 1 counts as won.
#include <cstdint>

namespace game::levelstate {

inline constexpr std::int32_t kLocked = 0;  // the icon is not interactable and carries the lock mark
inline constexpr std::int32_t kOpen = 1;    // reached, not yet won; the marker goes to the highest one
inline constexpr std::int32_t kWon = 2;     // the icon carries the won mark and stays playable

inline bool isLocked(std::int32_t state) { return state == kLocked; }
inline bool isOpen(std::int32_t state) { return state == kOpen; }
inline bool isWon(std::int32_t state) { return !isLocked(state) && !isOpen(state); }

}  // namespace game::levelstate
