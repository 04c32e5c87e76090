#pragma once
// The pay of a won battle, as a plain rule over the preference store.
//
// A win at level L pays 500 L coins and 25 L diamonds and one bag item c + 1 for a draw c
// in 0..13 (items 1..12 are pieces of heroes 1..12, 13 the coin box, 14 the diamond box).
// The count depends on whether this is the first win of the level (its state was "open"
// before the win):
//               hero piece   box
//   first win       50         5
//   later win       10         1
#include <cstdint>

namespace engine {
class Log;
class PrefStore;
}  // namespace engine

namespace game {

inline constexpr int kRewardDraws = 14;  // the draw c is uniform in 0..13

struct WinReward {
  std::int32_t coins = 0;
  std::int32_t diamonds = 0;
  int item = 1;              // bag item number c + 1 (1..14)
  std::int32_t count = 0;
};

// The reward for a win at `level` (1..10) whose stored state was `stateBefore`, with draw
// `draw` (0..13; other values are brought into range).
WinReward winReward(std::int32_t level, std::int32_t stateBefore, int draw);

// Pays a win into the store at once, each change a read, the change and a write, in this
// order: "Coin", "Diamond", the bag counter of the item, the level's state (won), and the
// next level's state (opened when it was locked; there is none after the last level).
// The first-win test reads the level's state before it is overwritten. A sum that would pass
// the 32-bit range is stored as the largest value, with a warning, instead of wrapping.
WinReward payWin(engine::PrefStore& store, engine::Log& log, std::int32_t level, int draw);

}  // namespace game
