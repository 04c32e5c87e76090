#pragma once
// The automatic battle as a plain rule, one step per fixed tick, with no screen.
//
// Two sides of three combatants take turns, heroes first. In a turn every living member of
// the acting side, in list order, walks up to the strike position of the first living
// member of the other side, strikes it once for its full attack and walks back home; then
// the other side's turn begins at position 0. Because every strike goes to the first
// living member, members die strictly in list order, so position 2 is always the last of
// its side to die.
//
// One step (`step()`), with A the acting list and D the struck one:
//   1. the attacker is A[id], skipping dead members;
//   2. the target is the first living member of D (kept when none is left);
//   3. advancing (situ 1): while farther than kArrived from the target's strike position,
//      the body covers kStepShare of the remaining distance; once within kArrived it
//      strikes (situ 0) on this same tick;
//   4. returning (situ 0, also on the tick of the strike): the body covers kStepShare of
//      the way home while farther than kArrived;
//   5. home (within kArrived): if D[2] is dead the battle is over (IsFightOver 1 won by the
//      heroes, 2 lost; changeAtkPos 0); in every case the next member acts, after position
//      2 the other side.
// "Within kArrived" means "not farther than kArrived": a body exactly kArrived away would
// otherwise neither move nor arrive, and the battle would never end.
// From a distance d a strike thus comes on the first tick k with d * 0.8^k <= 0.1; a
// strike position within kArrived of home is struck on the first tick, without moving.
// Once over, a step does nothing.
#include <array>
#include <cstdint>
#include <optional>

#include "game/screens/battle/Combatant.h"

namespace game {

inline constexpr int kSideSize = 3;

class BattleSim {
 public:
  static constexpr float kStepShare = 0.2f;
  static constexpr float kArrived = 0.1f;

  // Values of changeAtkPos.
  static constexpr std::int32_t kHeroesAct = 1;
  static constexpr std::int32_t kEnemiesAct = -1;
  static constexpr std::int32_t kOver = 0;
  // Values of IsFightOver.
  static constexpr std::int32_t kRunning = 0;
  static constexpr std::int32_t kWon = 1;
  static constexpr std::int32_t kLost = 2;

  struct Strike {
    int target = 0;            // position in the struck side
    std::int32_t damage = 0;   // the attacker's full attack, also when the target had less HP
  };
  // What one step did, for the screen to show.
  struct Tick {
    bool acted = false;        // false when the battle was already over
    std::int32_t side = 0;     // the side that acted (kHeroesAct or kEnemiesAct)
    int attacker = -1;         // its position; -1 when it had nobody left to act
    engine::Vec2 body;         // the attacker's body after the step
    std::optional<Strike> strike;
    std::int32_t over = kRunning;  // kWon or kLost on the step that ended the battle
  };

  std::array<Combatant, kSideSize> HeroList;
  std::array<Combatant, kSideSize> EnemyList;
  std::int32_t changeAtkPos = kHeroesAct;
  std::int32_t situ = 1;     // 1 advancing, 0 returning
  std::int32_t id = 0;       // position of the attacker in the acting list
  std::int32_t IsFightOver = kRunning;
  int Target = -1;           // position in the struck list of the combatant attacked; -1 none yet

  // The state of a new battle: heroes advancing, position 0 (the combatants are kept).
  void restart();
  Tick step();

  std::array<Combatant, kSideSize>& side(std::int32_t which) { return which == kHeroesAct ? HeroList : EnemyList; }

 private:
  Tick finish(Tick t);
};

}  // namespace game
