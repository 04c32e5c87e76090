// The battle end: what a win pays and unlocks, what the win panel shows, and "GameOver".
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "engine/media/AudioSource.h"
#include "game/audio/MusicOfMy.h"
#include "tests/battle/BattleWorld.h"

using battle_test::BattleWorld;

namespace {

// Fighters strong enough to win any level with one strike each (attack 40000, HP 60000).
void strongTeam(BattleWorld& w) {
  // The first field is the level and the last marks the hero as owned. The records are written
  // before the battle is opened, so the team enters it with these values.
  for (int n = 1; n <= 3; ++n) w.prefs().setString("Hero" + std::to_string(n), "200_1_1_1_1_1");
}

TEST(BattleEnd, AWinPaysCoinsDiamondsAndOneDrawnItemCountedByFirstOrLaterWinAndOpensTheNextLevel) {
  struct Case {
    const char* name;
    // The draw counts from 0 and the bag items from 1, so draw 3 pays into Bag4 and draw 13 into
    // Bag14.
    int level, stateBefore, nextBefore, draw;
    const char* bagKey;
    int count;
    const char* picture;
    std::optional<int> nextAfter;  // nullopt: the key must not exist
    const char* itemName;          // what the win panel calls the item
  };
  // Only state 1 counts as a first win, which pays 50 pieces or 5 boxes; the later wins pay 10 or
  // 1. The next level goes from 0 to 1, but a level already at 2 keeps its 2.
  const Case cases[] = {
      {"first win, hero piece", 1, 1, 0, 3, "Bag4", 50, "Image/hero/hero_4", 1, "Orvin pieces"},
      {"first win, coin box", 1, 1, 0, 12, "Bag13", 5, "Image/ui/coin_box", 1, "Coin box"},
      {"later win, hero piece", 1, 2, 1, 0, "Bag1", 10, "Image/hero/hero_1", 1, "Akane pieces"},
      {"later win, diamond box", 1, 2, 2, 13, "Bag14", 1, "Image/ui/diamond_box", 2, "Diamond box"},
      {"level 2 again, level 3 stays open", 2, 2, 1, 11, "Bag12", 10, "Image/hero/hero_12", 1, "Rook pieces"},
      {"a damaged state counts as won before", 4, 7, 0, 2, "Bag3", 10, "Image/hero/hero_3", 1, "Wren pieces"},
      {"first win of the last level", 10, 1, 0, 5, "Bag6", 50, "Image/hero/hero_6", std::nullopt, "Ryuga pieces"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BattleWorld w;
    strongTeam(w);
    // Balances and the item counter start above zero, so a win that overwrites them instead of
    // adding to them is caught.
    w.prefs().setInt("Coin", 700);
    w.prefs().setInt("Diamond", 3);
    w.prefs().setInt(c.bagKey, 2);
    w.prefs().setInt("Level" + std::to_string(c.level), c.stateBefore);
    // The last level has no next one. Writing Level11 here would defeat the later check that the
    // key does not exist.
    if (c.level < 10) w.prefs().setInt("Level" + std::to_string(c.level + 1), c.nextBefore);
    // The battle takes three draws before the one for the item. Scripted values are used in the
    // order pushed, so without these three zeros the item's value would be spent too early.
    for (int look : {0, 0, 0}) w.engine.random().pushNext(look);
    w.engine.random().pushNext(c.draw);
    w.fight(c.level);
    ASSERT_TRUE(w.untilOver());
    ASSERT_TRUE(w.shown(battle_test::kWinPanel));

    // Level 10 pays 5000 coins and 250 diamonds, which makes 5700 and 253 from the starting
    // balances.
    EXPECT_EQ(w.prefs().getInt("Coin"), 700 + 500 * c.level);
    EXPECT_EQ(w.prefs().getInt("Diamond"), 3 + 25 * c.level);
    EXPECT_EQ(w.prefs().getInt(c.bagKey), 2 + c.count);
    // The state ends at 2 after every win, including the case that starts from the damaged value
    // 7.
    EXPECT_EQ(w.prefs().getInt("Level" + std::to_string(c.level)), 2);
    std::string next = "Level" + std::to_string(c.level + 1);
    if (c.nextAfter) {
      EXPECT_EQ(w.prefs().getInt(next), *c.nextAfter);
    } else {
      EXPECT_FALSE(w.prefs().hasKey(next));
    }
    int otherBags = 0;
    // Adding up the other thirteen counters shows that the prize went into one item only.
    for (int n = 1; n <= 14; ++n)
      if ("Bag" + std::to_string(n) != c.bagKey) otherBags += w.prefs().getInt("Bag" + std::to_string(n));
    EXPECT_EQ(otherBags, 0);

    EXPECT_EQ(w.text("Canvas/WinPanel/Box/WinCoin"), std::to_string(500 * c.level));
    EXPECT_EQ(w.text("Canvas/WinPanel/Box/WinDia"), std::to_string(25 * c.level));
    EXPECT_EQ(w.text("Canvas/WinPanel/Box/WinPropNum"), std::to_string(c.count));
    EXPECT_EQ(w.h.property("Canvas/WinPanel/Box/PropPic", "picture"), c.picture);
    EXPECT_EQ(w.text("Canvas/WinPanel/Box/PropName"), c.itemName) << c.name;
    EXPECT_TRUE(w.sent("Event:Pass_Level", "Level" + std::to_string(c.level)));
  }
}

TEST(BattleEnd, ABalanceNearTheTopIsHeldAtTheLargestValueInsteadOfWrapping) {
  BattleWorld w;
  strongTeam(w);
  // Level 1 pays 500 coins but only 100 fit. The diamonds are still paid in full.
  w.prefs().setInt("Coin", INT_MAX - 100);
  w.fight(1);
  ASSERT_TRUE(w.untilOver());
  EXPECT_EQ(w.prefs().getInt("Coin"), INT_MAX);
  EXPECT_EQ(w.prefs().getInt("Diamond"), 25);
  EXPECT_TRUE(w.logMentions("Coin would pass 2147483647"));
}

TEST(BattleEnd, FromTheMapAWonBattleAtDoubleSpeedReturnsToTheMapAtNormalSpeedWithTheNewLevelStates) {
  BattleWorld w;
  // The map is opened directly here, without passing through the start screen that makes the sound
  // root.
  game::MusicOfMy::Init();
  w.open("AdvScene");
  w.tap("Canvas/ChallengeBtn");
  w.h.frames(1);
  ASSERT_EQ(w.engine.activeSceneName(), "BattleScene");
  EXPECT_TRUE(w.sent("Battle_Start", "Level1"));
  EXPECT_TRUE(game::MusicOfMy::GetPlayingMusicName("MyS/Battle"));
  w.tap(battle_test::kTimeBtn);
  ASSERT_TRUE(w.untilOver());
  ASSERT_TRUE(w.shown(battle_test::kWinPanel));
  // The end of the battle leaves the double speed on; it is the button on the win panel that sets
  // it back to normal.
  EXPECT_EQ(w.engine.timeScale(), 2.0f);
  w.h.waitGame(0.6);  // a scan after the end: the battle music is stopped and no longer sounds
  EXPECT_FALSE(game::MusicOfMy::GetPlayingMusicName("MyS/Battle"));

  w.tap(battle_test::kWinGameOver);
  w.h.frames(1);
  EXPECT_EQ(w.engine.timeScale(), 1.0f);
  EXPECT_EQ(w.engine.activeSceneName(), "AdvScene");
  EXPECT_TRUE(w.sent("Battle_Finished", "Go_To_Scene_Adv"));
  EXPECT_TRUE(game::MusicOfMy::GetPlayingMusicName("MyS/NormalMusic"));
  EXPECT_TRUE(w.shown("Canvas/Map/Level1/Mark"));
  EXPECT_EQ(w.h.property("Canvas/Map/Level1/Mark", "picture"), "Image/ui/mark_won");
  EXPECT_EQ(w.h.property("Canvas/Map/Level2", "interactable"), "true");
  auto icon = w.h.property("Canvas/Map/Level2", "pos").value();
  float x, y;
  std::sscanf(icon.c_str(), "%f,%f", &x, &y);
  // The marker stands 75 above the icon of level 2, with the same x. Both numbers go through the
  // engine's own formatting so that the texts can be compared exactly.
  EXPECT_EQ(w.h.property("Canvas/Map/LevelPing", "pos"), engine::formatNumber(x) + "," + engine::formatNumber(y + 75));
  EXPECT_EQ(game::StaticMes::InWhichLevel(), 2);
}

TEST(BattleEnd, GameOverWithoutANetworkGoesToTheStartScreenAtNormalSpeedAndSendsNoFinish) {
  BattleWorld w;
  w.fight(2);  // lost: the lose panel's button
  // Double speed is switched on first, since otherwise the check for normal speed at the end would
  // pass without any reset.
  w.tap(battle_test::kTimeBtn);
  ASSERT_TRUE(w.untilOver());
  ASSERT_TRUE(w.shown(battle_test::kLosePanel));
  // The network is cut only after the battle is over, so the button is the first thing tapped
  // without it.
  w.engine.network().force(engine::Reachability::NotReachable);
  w.tap(battle_test::kLoseGameOver);
  w.h.frames(1);
  EXPECT_EQ(w.engine.timeScale(), 1.0f);
  EXPECT_EQ(w.engine.activeSceneName(), "StartScene");
  // Searching backwards from position 0 can match only at the start of the text, so this tests for
  // the prefix.
  for (auto& e : w.events()) EXPECT_NE(e.rfind("Battle_Finished", 0), 0u) << e;
}

TEST(BattleEnd, TheResultPanelsCoverTheSpeedButton) {
  BattleWorld w;
  w.fight(1);
  ASSERT_TRUE(w.untilOver());
  std::string why;
  EXPECT_FALSE(w.h.tap(battle_test::kTimeBtn, &why));
  // The reason is checked as well, so a tap that fails for another cause, such as a wrong path,
  // does not pass.
  EXPECT_NE(why.find("covered"), std::string::npos) << why;
}

}  // namespace

// The level map's verdict before "Challenge" is what the battle then does: for teams of
// three equal heroes at levels 1..30 against every level, "Level up first" exactly when the
// battle is lost, and "You should win" or "Close fight" when it is won.
TEST(BattleEnd, ThePreviewsVerdictIsTheBattlesOutcome) {
  // These tallies guard the comparison itself: if every battle were won, a preview that never says
  // "Level up first" would still agree with each outcome.
  int won = 0, lost = 0, close = 0;
  for (int heroLevel = 1; heroLevel <= 30; ++heroLevel) {
    for (int level = 1; level <= 10; ++level) {
      SCOPED_TRACE("heroes at level " + std::to_string(heroLevel) + ", level " + std::to_string(level));
      BattleWorld w;
      // All ten levels are marked as won, so each can be chosen on the map without playing the
      // ones before it.
      for (int n = 1; n <= 10; ++n) w.prefs().setInt("Level" + std::to_string(n), 2);
      for (int hero = 1; hero <= 3; ++hero) w.prefs().setString("Hero" + std::to_string(hero), std::to_string(heroLevel) + "_1_1_1_1_1");
      w.open("AdvScene");
      w.tap("Canvas/Map/Level" + std::to_string(level));
      // The verdict is read before the challenge is tapped, because the battle then replaces the
      // map scene.
      std::string verdict = w.text("Canvas/Preview/Odds");
      w.tap("Canvas/ChallengeBtn");
      ASSERT_TRUE(w.untilOver(600));
      bool win = w.shown(battle_test::kWinPanel);
      // Comparing the two conditions checks both directions: a lost battle needs this verdict, and
      // a won one must not have it.
      EXPECT_EQ(verdict == "Level up first", !win) << verdict;
      if (win) EXPECT_TRUE(verdict == "You should win" || verdict == "Close fight") << verdict;
      (win ? won : lost) += 1;
      close += verdict == "Close fight";
    }
  }
  // The table holds all three verdicts.
  EXPECT_GT(won, 0);
  EXPECT_GT(lost, 0);
  EXPECT_GT(close, 0);
}
