#pragma once
// The level map's preview of the chosen level, shown before "Challenge": a plain record of
// widget references, bound from the scene file (field "Preview" of ManagerAdv), and how a
// LevelPreview fills it. Missing widgets are skipped.
//
//   Title        "Level <n>"
//   State        "Not won yet", "Won ✓" or "Locked" (colour from StateColors, in that order)
//   Enemies      the enemy strength, in decimal
//   Team         the team's strength, in decimal
//   TeamNames    the three fighters' names, "Akane · Sir Bram · Wren"
//   Odds         "You should win", "Close fight" or "Level up first": how the battle will
//                end (LevelPreview's verdict; colour from OddsColors: win, close, lose)
//   RewardTitle  "First win pays" for an open level, else "A win pays" (a locked level, which
//                only a damaged store lets the map choose, pays as a later win)
//   Opens        "Opens level <n + 1>" when a win opens the next level; hidden otherwise
//   Coins, Diamonds  the coins and diamonds of a win, in decimal
//   Item         the bag item of a win: "+ 50 pieces of a random hero, or 5 × Coin box /
//                Diamond box" (the counts for the level's state)
#include <vector>

#include "engine/layout/Fields.h"
#include "engine/ui/Color.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

struct LevelPreview;
struct Team;

struct PreviewPanel {
  engine::Object* Root = nullptr;
  engine::Text* Title = nullptr;
  engine::Text* State = nullptr;
  std::vector<engine::Color> StateColors;  // not won yet, won, locked
  engine::Text* Enemies = nullptr;
  engine::Text* Team = nullptr;
  engine::Text* TeamNames = nullptr;
  engine::Text* Odds = nullptr;
  std::vector<engine::Color> OddsColors;  // stronger, even, weaker
  engine::Text* RewardTitle = nullptr;
  engine::Text* Opens = nullptr;
  engine::Text* Coins = nullptr;
  engine::Text* Diamonds = nullptr;
  engine::Text* Item = nullptr;

  static void describe(engine::Fields<PreviewPanel>& f);

  void Show(const LevelPreview& level, const game::Team& team);
};

}  // namespace game
