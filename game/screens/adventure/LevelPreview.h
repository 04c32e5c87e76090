#pragma once
// What the level map tells before "Challenge": the chosen level's enemy strength against the
// team's, and what a win of it pays. Plain rules over the store that read the battle's own
// numbers, so the preview and the fight never disagree:
//   enemy strength = the three enemies' combat effectiveness together (each enemy of level L
//                    has HP 250 L² and attack 60 L², as the battle builds them);
//   team strength  = the combat effectiveness of the three fighters together, the heroes the
//                    battle fields (a damaged slot or record counts as the battle's stand-in);
//   verdict        = the battle's own outcome for these fighters and enemies (BattleForecast.h):
//                    won; won, but lost by a team a fifth weaker in HP and attack (close); or
//                    lost;
//   a win's pay    = the battle end's reward for the level's stored state: the first win of
//                    an open level pays more pieces or boxes than a later one. The bag item
//                    is drawn only when the battle is won, so the preview gives both counts.
// Nothing here writes to the store.
#include <array>
#include <cstdint>

#include "game/screens/battle/BattleForecast.h"

namespace engine {
class Log;
class PrefStore;
}  // namespace engine

namespace game {

// How the battle will end: won with strength to spare, won narrowly, or lost.
enum class Verdict { Win, Close, Lose };

struct LevelPreview {
  std::int32_t level = 1;
  bool locked = false;             // not reached (only a damaged store lets the map choose it)
  bool won = false;                // won before: the next win is not the first
  std::int64_t enemyStrength = 0;
  std::int64_t teamStrength = 0;
  Verdict verdict = Verdict::Lose;
  std::int32_t coins = 0;
  std::int32_t diamonds = 0;
  std::int32_t pieces = 0;         // the count when the draw is a hero's pieces
  std::int32_t boxes = 0;          // the count when the draw is a coin or diamond box
  std::int32_t opens = 0;          // the level a win opens; 0 when it opens none
};

// The three enemies of `level` together.
std::int64_t enemyStrength(std::int32_t level);

// The fighters of slots 1..3 ("Fighter1".."Fighter3") and their strength together. A slot
// outside 1..12 is logged by readFighters() and counted as its stand-in.
struct Team {
  std::array<int, 3> heroes{};
  std::array<FighterNumbers, kSideSize> numbers{};  // HP and attack as the battle fields them
  std::int64_t strength = 0;
};
Team readTeam(engine::PrefStore& store, engine::Log& log);

// The preview of `level` (1..10) for `team`.
LevelPreview previewLevel(engine::PrefStore& store, std::int32_t level, const Team& team);

}  // namespace game
