// The level map's preview of the chosen level, as the player reads it before "Challenge":
// the enemy strength against the team's, who fights, and what a win pays.
#include <gtest/gtest.h>

#include <map>

#include "game/core/GamePrefers.h"
#include "tests/support/GameWorld.h"

namespace {

// Checks the preview panel beside the level map against the exact texts a player should read. A
// table of cases writes level states, hero records and fighter slots to the store, opens the map,
// taps an icon if the case names one, and compares each widget. A second test taps between levels
// and checks that the title and colours follow the choice.
const std::string kPreview = "Canvas/Preview/";

struct Case {
  const char* name;
  std::vector<int> states;                 // levels 1..10; empty: the first-run profile
  // Only the heroes named here are overwritten; the others keep their first-run record, which
  // counts 1000 each in these cases.
  std::map<int, const char*> records;      // hero number -> record, over the first-run ones
  std::vector<int> fighters;               // slots 1..3; empty: the first-run team
  // With 0 no icon is tapped, so the preview shows the level the map chooses by itself on opening.
  int tapped;                              // the level icon tapped; 0: none (the open level)
  // What the preview shows.
  const char* title;
  const char* state;
  const char* enemies;
  const char* team;
  const char* names;
  const char* odds;
  const char* rewardTitle;
  // The line appears only if a win would unlock something: the next level exists and is still
  // locked. Level 10 has no next level, and level 2 with level 3 already open or won shows
  // nothing.
  const char* opens;                       // "" when hidden
  const char* coins;
  const char* diamonds;
  const char* item;
};

TEST(LevelPreview, ShowsTheChosenLevelsEnemiesAgainstTheTeamAndWhatAWinPays) {
  const char* firstItem = "+ 50 pieces of a random hero,\nor 5 \u00d7 Coin box / Diamond box";
  // The larger item reward belongs to a level whose state is open; won and locked levels both show
  // this smaller one. Coins and diamonds do not depend on the state: level 2 pays 1000 and 50 in
  // either case.
  const char* laterItem = "+ 10 pieces of a random hero,\nor 1 \u00d7 Coin box / Diamond box";
  const std::vector<int> threeWon = {2, 2, 2, 1, 0, 0, 0, 0, 0, 0};
  const std::vector<int> allButLast = {2, 2, 2, 2, 2, 2, 2, 2, 2, 1};
  // Equal strength counts as a win, as 61200 against 61200 shows. In the level 10 case each hero
  // counts 2147483000, which still fits in 32 bits, but the team's sum, 6442449000, does not, so
  // the total needs a wider type. Names follow the slot order: fighters {10, 7, 2} read Seraphine,
  // Frostine, Sir Bram.
  const Case cases[] = {
      {"first run: level 1 open, the team of three level-1 heroes is stronger", {}, {}, {}, 0,
       "Level 1", "Not won yet", "1695", "3000", "Akane \u00b7 Sir Bram \u00b7 Wren", "You should win",
       "First win pays", "Opens level 2", "500", "25", firstItem},
      {"a won level chosen: the team would lose it, a win pays the later reward", threeWon, {}, {}, 2,
       "Level 2", "Won \u2713", "6795", "3000", "Akane \u00b7 Sir Bram \u00b7 Wren", "Level up first",
       "A win pays", "", "1000", "50", laterItem},
      {"the open level, but the next one is open already: it opens nothing", {2, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {}, {}, 2,
       "Level 2", "Not won yet", "6795", "3000", "Akane \u00b7 Sir Bram \u00b7 Wren", "Level up first",
       "First win pays", "", "1000", "50", firstItem},
      {"equal strength: 59200 + 1000 + 1000 against level 6, which the battle wins", {2, 2, 2, 2, 2, 1, 0, 0, 0, 0}, {{1, "59_2_1_1_1_1"}}, {}, 0,
       "Level 6", "Not won yet", "61200", "61200", "Akane \u00b7 Sir Bram \u00b7 Wren", "You should win",
       "First win pays", "Opens level 7", "3000", "150", firstItem},
      {"the last level, long names, strengths past 32 bits", allButLast,
       {{10, "2147483_1_1_1_1_1"}, {7, "2147483_1_1_1_1_1"}, {2, "2147483_1_1_1_1_1"}}, {10, 7, 2}, 0,
       "Level 10", "Not won yet", "169995", "6442449000", "Seraphine \u00b7 Frostine \u00b7 Sir Bram",
       "You should win", "First win pays", "", "5000", "250", firstItem},
      {"a damaged slot counts the battle's stand-in, a damaged record level 1", {}, {{3, "x_1"}}, {1, 99, 3}, 0,
       "Level 1", "Not won yet", "1695", "3000", "Akane \u00b7 Sir Bram \u00b7 Wren", "You should win",
       "First win pays", "Opens level 2", "500", "25", firstItem},
      {"no level open, the chosen one locked (a damaged store): it pays as a later win", std::vector<int>(10, 0), {}, {},
       0, "Level 1", "Locked", "1695", "3000", "Akane \u00b7 Sir Bram \u00b7 Wren", "You should win",
       "A win pays", "Opens level 2", "500", "25", laterItem},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::GameWorld w;
    game::writeFirstRunProfile();
    // All overrides must be in the store before AdvScene opens, since the first expectations are
    // read without any further change to it. A case with empty lists runs on the plain first-run
    // profile.
    for (std::size_t i = 0; i < c.states.size(); ++i) w.prefs().setInt("Level" + std::to_string(i + 1), c.states[i]);
    for (auto& [hero, record] : c.records) w.prefs().setString("Hero" + std::to_string(hero), record);
    for (std::size_t i = 0; i < c.fighters.size(); ++i) w.prefs().setInt("Fighter" + std::to_string(i + 1), c.fighters[i]);
    w.open("AdvScene");
    if (c.tapped) w.tap("Canvas/Map/Level" + std::to_string(c.tapped));
    EXPECT_TRUE(w.shown("Canvas/Preview"));
    const std::pair<const char*, const char*> shows[] = {
        {"Title", c.title},       {"State", c.state},   {"Enemies", c.enemies},         {"Team", c.team},
        {"TeamNames", c.names},   {"Odds", c.odds},     {"RewardTitle", c.rewardTitle}, {"Coins", c.coins},
        {"Diamonds", c.diamonds}, {"Item", c.item},
    };
    for (auto& [widget, want] : shows) EXPECT_EQ(w.text(kPreview + widget), want) << widget;
    // An empty expected text means the widget must be hidden; its text is then left unchecked, as
    // the player cannot see it.
    EXPECT_EQ(w.shown(kPreview + "Opens"), *c.opens != '\0');
    if (*c.opens) {
      EXPECT_EQ(w.text(kPreview + "Opens"), c.opens);
    }
  }
}

// Colours are compared with each other and not with fixed values, so a new palette passes as long
// as the two readings stay distinct.
TEST(LevelPreview, FollowsTheMarkerAndColoursTheOddsAndTheState) {
  testing_support::GameWorld w;
  game::writeFirstRunProfile();
  for (int n = 1; n <= 3; ++n) w.prefs().setInt("Level" + std::to_string(n), 2);
  w.prefs().setInt("Level4", 1);
  w.open("AdvScene");
  auto colour = [&](const char* widget) { return w.h.property(kPreview + widget, "color").value_or("?"); };
  EXPECT_EQ(w.text(kPreview + "Title"), "Level 4");
  // Both colours are taken while level 4 is shown, open and too strong for the first-run team.
  // Level 1 is the opposite on both counts: won, and 1695 against the team's 3000.
  const std::string weaker = colour("Odds"), open = colour("State");
  w.tap("Canvas/Map/Level1");
  EXPECT_EQ(w.text(kPreview + "Title"), "Level 1");
  EXPECT_EQ(w.text(kPreview + "Odds"), "You should win");
  EXPECT_NE(colour("Odds"), weaker) << "stronger and weaker read apart without reading";
  EXPECT_NE(colour("State"), open) << "won and not won yet read apart";
  // Going back to level 4 must restore both colours, which fails if the preview sets a colour for
  // one outcome and leaves it standing for the other.
  w.tap("Canvas/Map/Level4");
  EXPECT_EQ(w.text(kPreview + "Title"), "Level 4");
  EXPECT_EQ(colour("Odds"), weaker);
  EXPECT_EQ(colour("State"), open);
}

}  // namespace
