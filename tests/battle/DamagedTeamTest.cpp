// A battle set up from fighter slots and hero records that a damaged store made invalid:
// the battle starts, the log names the fault, and the store is left as it was.
#include <gtest/gtest.h>

#include "tests/battle/BattleWorld.h"

using battle_test::BattleWorld;
using battle_test::kHeroes;

namespace {

TEST(DamagedTeam, ASlotOutsideTheHeroNumbersIsFoughtByAnOwnedHeroNotAlreadyFighting) {
  struct Case {
    const char* name;
    int slots[3];
    int owned;           // heroes 1..owned are owned
    int fighters[3];     // who fights
    const char* logged;  // part of the log line
  };
  const Case cases[] = {
      {"slot 2 empty", {1, 0, 3}, 3, {1, 2, 3}, "Fighter2 holds 0"},
      {"slots 1 and 3 out of range", {13, 2, -5}, 3, {1, 2, 3}, "Fighter3 holds -5"},
      {"a stand-in skips the fighters", {2, 99, 1}, 4, {2, 3, 1}, "hero 3 fights in its place"},
      {"no owned hero left: the first free one", {1, 2, 0}, 2, {1, 2, 3}, "Fighter3 holds 0"},
      {"owned heroes past the fighters", {5, 0, 6}, 12, {5, 1, 6}, "Fighter2 holds 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BattleWorld w;
    for (int n = 1; n <= 12; ++n) w.prefs().setString("Hero" + std::to_string(n), n <= c.owned ? "1_1_1_1_1_1" : "1_1_1_1_1_0");
    for (int i = 0; i < 3; ++i) w.prefs().setInt("Fighter" + std::to_string(i + 1), c.slots[i]);
    w.fight(1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(w.picture(kHeroes[i]), "Image/hero/hero_" + std::to_string(c.fighters[i]));
      EXPECT_EQ(w.maxHp(kHeroes[i]), "300");
      EXPECT_EQ(w.prefs().getInt("Fighter" + std::to_string(i + 1)), c.slots[i]) << "the store is left as it is";
    }
    EXPECT_TRUE(w.logMentions(c.logged));
    w.h.waitTicks(5);
    EXPECT_NE(w.h.property("Canvas/Hero1/Body", "pos"), "0,0") << "the battle runs";
  }
}

TEST(DamagedTeam, ARecordThatDoesNotParseFightsWithLevel1StatsAndIsLogged) {
  // The empty text is also what a missing key reads as.
  for (const char* record : {"garbage", "5_1_1_1_1", "3_x_1_1_1_1", "1_1_1_1_1_1_1", ""}) {
    SCOPED_TRACE(record);
    BattleWorld w;
    w.prefs().setString("Hero2", "4_2_1_1_1_1");  // attack 880, HP 1200: a sound record beside it
    w.prefs().setString("Hero1", record);
    w.fight(1);
    EXPECT_EQ(w.maxHp(kHeroes[0]), "300");
    EXPECT_EQ(w.maxHp(kHeroes[1]), "1200");
    EXPECT_TRUE(w.logMentions("Hero1")) << "the damaged record is named in the log";
    EXPECT_EQ(w.prefs().getString("Hero1"), record);
    ASSERT_TRUE(w.untilOver());
  }
}

TEST(DamagedTeam, AChosenLevelOutsideTheMapIsLoggedAndBroughtIntoRange) {
  struct Case {
    int chosen, fought;
    const char* enemyHp;
  };
  for (const Case& c : {Case{0, 1, "250"}, Case{11, 10, "25000"}, Case{-2147483647 - 1, 1, "250"}}) {
    SCOPED_TRACE(c.chosen);
    BattleWorld w;
    w.fight(c.chosen);
    EXPECT_EQ(w.maxHp(battle_test::kEnemies[0]), c.enemyHp);
    EXPECT_TRUE(w.logMentions("the chosen level " + std::to_string(c.chosen) + " is not an adventure level"));
  }
}

}  // namespace
