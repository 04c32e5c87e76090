// An edited or damaged store: one log line per fault, nothing lost, the screen still usable.
#include <gtest/gtest.h>

#include "heroes/HeroWorld.h"

namespace {

using namespace heroes_test;

// Drives the heroes screen through taps with broken values already in the store, then checks what
// is shown, logged and stored. Each case builds its own HeroWorld and plants the damage before
// openHeroes, so the screen meets it on its first read. Panels are closed and opened again before
// the log is counted, which is how a repeated report would show up.
TEST(DamagedRecord, IsLoggedOnceShownAsAStandInAndNeverOverwritten) {
  // Every text still ends in 1, which keeps the hero owned. The shapes vary: too few or too many
  // parts, a letter, an empty part, and a first number of 0 or 99999999.
  const char* damaged[] = {"1_1_1", "2_x_1_1_1_1", "1__1_1_1_1", "3_2_1_4_1_1_1", "0_1_1_1_1_1", "99999999_1_1_1_1_1"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    HeroWorld w;
    w.setRecord(2, text);
    // With plenty of both currencies, a refused upgrade can only come from the unreadable record,
    // and any spending would show in the balances checked below.
    w.prefs().setInt("Coin", 100000);
    w.prefs().setInt("Diamond", 100000);
    w.openHeroes();
    // The owned test looks at the last character only, so the hero keeps its box.
    ASSERT_TRUE(w.interactable(path::box(2)));
    w.tap(path::box(2));
    EXPECT_TRUE(w.shown(path::kDetail));
    EXPECT_EQ(w.text(path::kLevel), "Level: 1");
    EXPECT_EQ(w.text(path::kAttack), "Attack: 200");
    for (const std::string* b : {&path::kHeroCoinBtn, &path::kHeroDiaBtn}) {
      w.tap(*b);
      EXPECT_EQ(w.tip(), "This role's record cannot be read!");
      w.closeTip();
    }
    w.tap(path::eqp(1));
    w.tap(path::kEquipCoinBtn);
    EXPECT_EQ(w.tip(), "This role's record cannot be read!");
    w.closeTip();
    w.tap(path::kEquipClose);
    w.tap(path::kDetailClose);
    // Opening the detail a second time gives the screen another chance to log or rewrite the
    // record.
    w.tap(path::box(2));
    EXPECT_EQ(w.record(2), text);
    EXPECT_EQ(w.prefs().getInt("Coin"), 100000);
    EXPECT_EQ(w.prefs().getInt("Diamond"), 100000);
    EXPECT_EQ(w.errorsStartingWith("hero record Hero2 \"" + std::string(text) + "\" is damaged"), 1u);
    // Other heroes are untouched and still work.
    w.tap(path::kDetailClose);
    w.tap(path::box(1));
    w.tap(path::kHeroCoinBtn);
    // The first number rises from 1 to 2, so the refusal is tied to hero 2 alone.
    EXPECT_EQ(w.record(1), "2_1_1_1_1_1");
  }
}

TEST(DamagedFighters, ABadSlotShowsEmptyIsLoggedOnceAndCanBeMended) {
  struct Case {
    std::array<int, 3> stored;
    int badSlot;
    const char* log;
  };
  const Case cases[] = {
      {{1, 99, 3}, 2, "fighter slot Fighter2 = 99 is not a hero number 1 to 12"},
      {{0, 2, 3}, 1, "fighter slot Fighter1 = 0 is not a hero number 1 to 12"},
      {{1, 2, 2}, 3, "fighter slot Fighter3 = 2 repeats the hero of Fighter2"},
      {{1, 2, 6}, 3, "fighter slot Fighter3 = 6 names a hero that is not owned"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    HeroWorld w;
    // Hero 6 stays unowned for the last case, and hero 4 is owned but in none of the stored teams.
    w.own({1, 2, 3, 4});
    w.setFighters(c.stored[0], c.stored[1], c.stored[2]);
    w.openHeroes();
    w.tap(path::kTeamSetBtn);
    for (int s = 1; s <= 3; ++s)
      EXPECT_EQ(w.picture(path::posPic(s)), s == c.badSlot ? "" : heroPicture(c.stored[s - 1])) << "slot " << s;
    w.tap(path::kTeamClose);
    // The second opening reads the same bad slot again, yet the count must stay at one.
    w.tap(path::kTeamSetBtn);
    EXPECT_EQ(w.errorsStartingWith(c.log), 1u);
    // Nothing was written by looking.
    EXPECT_EQ((std::array<int, 3>{w.fighter(1), w.fighter(2), w.fighter(3)}), c.stored);
    // Hero 4 is no fighter: put into the empty slot it mends the team.
    w.tap(path::kTeamClose);
    w.openTeamFor(4);
    w.tap(path::pos(c.badSlot));
    std::array<int, 3> mended = c.stored;
    // Slots count from 1 and the array from 0: {1, 99, 3} with bad slot 2 becomes {1, 4, 3}.
    mended[c.badSlot - 1] = 4;
    EXPECT_EQ((std::array<int, 3>{w.fighter(1), w.fighter(2), w.fighter(3)}), mended);
    EXPECT_EQ(w.picture(path::posPic(c.badSlot)), heroPicture(4));
  }
}

TEST(DamagedStore, AnEmptyStoreGivesAClosedRosterAndEmptySlotsWithoutACrash) {
  HeroWorld w;
  w.prefs().deleteAll();
  w.openHeroes();
  for (int k = 1; k <= 12; ++k) EXPECT_FALSE(w.interactable(path::box(k))) << k;
  w.tap(path::kTeamSetBtn);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(w.picture(path::posPic(s)), "");
  // No hero has been chosen for the team here, so the tap must not create the key.
  w.tap(path::pos(1));
  EXPECT_FALSE(w.prefs().hasKey("Fighter1"));
  // The shared prefix matches the lines of all three slots, one each.
  EXPECT_EQ(w.errorsStartingWith("fighter slot Fighter"), 3u);
}

}  // namespace
