#pragma once
// What says, in words, that something the player opens and wins in order (a training
// course, an adventure level) is won.
namespace game::mark {

inline constexpr const char* kWon = "Won \u2713";

}  // namespace game::mark
