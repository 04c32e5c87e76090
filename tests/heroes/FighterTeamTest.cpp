// The fighter slots: the changes a slot button makes, the team invariant over every valid
// team, and how damaged slots read.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/core/Engine.h"
#include "engine/storage/PrefStore.h"
#include "game/core/Keys.h"
#include "game/screens/heroes/FighterTeam.h"

namespace {

using game::FighterTeam;
using Team = std::array<int, 3>;

// Tests the team logic directly on a PrefStore, with no screen involved. TeamWorld fills in the
// twelve hero records, set and get move a whole team in and out of the store, and place runs the
// full cycle: read the team, work out the changes, apply them. Because place reads afresh, a test
// must store its team first.
struct TeamWorld {
  engine::Engine engine{engine::EngineConfig{{}, 1, false}};
  // The reference binds to the engine's own store, so engine has to be declared, and thus
  // constructed, before it.
  engine::PrefStore& store = engine.prefs();
  explicit TeamWorld(std::set<int> owned = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    // Only the last number differs between an owned and an unowned hero.
    for (int n = 1; n <= 12; ++n) store.setString(game::numbered("Hero", n), owned.count(n) ? "1_1_1_1_1_1" : "1_1_1_1_1_0");
  }
  void set(Team t) {
    for (int s = 1; s <= 3; ++s) store.setInt(game::numbered("Fighter", s), t[s - 1]);
  }
  Team get() {
    Team t;
    for (int s = 1; s <= 3; ++s) t[s - 1] = store.getInt(game::numbered("Fighter", s));
    return t;
  }
  void place(int hero, int slot) { FighterTeam::apply(store, FighterTeam::read(store).place(hero, slot)); }
};

TEST(FighterTeamPlace, ReplacesSwapsOrLeavesTheTeam) {
  struct Case {
    Team before;
    int hero, slot;
    Team after;
  };
  // In the last row hero 12 moves from slot 3 to slot 1, and hero 4, displaced, takes slot 3: a
  // swap, so nobody drops out.
  const Case cases[] = {
      {{1, 2, 3}, 5, 2, {1, 5, 3}},  // a newcomer replaces the hero of the slot
      {{1, 2, 3}, 3, 1, {3, 2, 1}},  // a fighter changes places
      {{1, 2, 3}, 2, 2, {1, 2, 3}},  // already there
      {{4, 9, 12}, 12, 1, {12, 9, 4}},
  };
  for (const auto& c : cases) {
    TeamWorld w;
    w.set(c.before);
    w.place(c.hero, c.slot);
    EXPECT_EQ(w.get(), c.after) << "hero " << c.hero << " into slot " << c.slot;
  }
}

TEST(FighterTeamPlace, NothingToWriteForAHeroOrSlotOutOfRange) {
  TeamWorld w;
  w.set({1, 2, 3});
  auto team = FighterTeam::read(w.store);
  // place returns the changes to write, and an empty result means none. The ranges are probed just
  // outside both ends: 0 and 13 for heroes, 0 and 4 for slots.
  EXPECT_TRUE(team.place(0, 1).empty());
  EXPECT_TRUE(team.place(13, 1).empty());
  EXPECT_TRUE(team.place(5, 0).empty());
  EXPECT_TRUE(team.place(5, 4).empty());
  EXPECT_TRUE(team.place(2, 2).empty());
}

TEST(FighterTeamPlace, EveryChangeOfEveryValidTeamKeepsThreeDifferentHeroes) {
  TeamWorld w;
  for (int a = 1; a <= 12; ++a)
    for (int b = 1; b <= 12; ++b)
      for (int c = 1; c <= 12; ++c) {
        // Leaves 12 * 11 * 10 = 1320 valid teams, each tried with 36 hero and slot pairs.
        if (a == b || b == c || a == c) continue;
        for (int hero = 1; hero <= 12; ++hero)
          for (int slot = 1; slot <= 3; ++slot) {
            // The previous move changed the store, so the team is put back before each new one.
            w.set({a, b, c});
            w.place(hero, slot);
            Team t = w.get();
            ASSERT_TRUE(t[0] != t[1] && t[1] != t[2] && t[0] != t[2])
                << a << "," << b << "," << c << " hero " << hero << " slot " << slot;
            // Without this check, a place that did nothing would still pass the test for three
            // different heroes.
            ASSERT_EQ(t[slot - 1], hero);
            // Only the heroes of the team and the newcomer can be in it.
            for (int n : t) ASSERT_TRUE(n == a || n == b || n == c || n == hero);
          }
      }
}

TEST(FighterTeamRead, UnsoundSlotsReadEmptyWithTheReason) {
  struct Case {
    Team stored;
    // What hero(s) gives for each slot, with 0 standing for empty.
    Team heroes;
    const char* problem;  // start of the first problem line, or null
  };
  const Case cases[] = {
      {{1, 2, 3}, {1, 2, 3}, nullptr},
      {{1, 1, 3}, {1, 0, 3}, "fighter slot Fighter2 = 1 repeats the hero of Fighter1"},
      {{0, 2, 3}, {0, 2, 3}, "fighter slot Fighter1 = 0 is not a hero number 1 to 12"},
      {{1, 2, 13}, {1, 2, 0}, "fighter slot Fighter3 = 13 is not a hero number 1 to 12"},
      {{1, -5, 3}, {1, 0, 3}, "fighter slot Fighter2 = -5 is not a hero number"},
      {{4, 2, 3}, {0, 2, 3}, "fighter slot Fighter1 = 4 names a hero that is not owned"},
  };
  for (const auto& c : cases) {
    // Hero 4 is therefore a valid number that fails only on ownership, while 13 fails on range.
    TeamWorld w({1, 2, 3});
    w.set(c.stored);
    auto team = FighterTeam::read(w.store);
    for (int s = 1; s <= 3; ++s) {
      // stored keeps the raw value even where hero reads 0: for {1, 1, 3}, slot 2 gives 1 and 0.
      EXPECT_EQ(team.stored(s), c.stored[s - 1]);
      EXPECT_EQ(team.hero(s), c.heroes[s - 1]) << "slot " << s;
    }
    if (!c.problem) {
      EXPECT_TRUE(team.problems().empty());
      continue;
    }
    // A fatal check, since the next line indexes the first problem.
    ASSERT_EQ(team.problems().size(), 1u);
    // rfind from position 0 returns 0 only if the line starts with the expected text.
    EXPECT_EQ(team.problems()[0].rfind(c.problem, 0), 0u) << team.problems()[0];
    EXPECT_EQ(w.get(), c.stored) << "reading writes nothing";
  }
}

TEST(FighterTeamPlace, PuttingANewcomerIntoAnEmptySlotMendsIt) {
  TeamWorld w({1, 2, 3, 5});
  w.set({1, 1, 3});
  // Slot 2 repeats hero 1 and so counts as empty; slot 1 keeps its hero.
  w.place(5, 2);
  EXPECT_EQ(w.get(), (Team{1, 5, 3}));
  EXPECT_TRUE(FighterTeam::read(w.store).problems().empty());
}

}  // namespace
