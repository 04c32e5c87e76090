// The team-set panel: showing the fighters and putting the opened hero into a slot.
#include <gtest/gtest.h>

#include <random>

#include "heroes/HeroWorld.h"

namespace {

using namespace heroes_test;

// Slot order, left as the panel holds it, so a swap of two fighters shows up as a difference.
std::vector<std::string> teamPictures(HeroWorld& w) {
  return {w.picture(path::posPic(1)), w.picture(path::posPic(2)), w.picture(path::posPic(3))};
}

TEST(TeamPanel, ShowsTheStoredFightersAndSendsItsEvent) {
  HeroWorld w;
  w.own({1, 2, 3, 9});
  // The fighters are deliberately not in hero order, so a panel that sorted them or showed heroes
  // 1 to 3 would fail.
  w.setFighters(9, 1, 3);
  w.openHeroes();
  w.tap(path::kTeamSetBtn);
  EXPECT_TRUE(w.shown(path::kTeam));
  EXPECT_EQ(teamPictures(w), (std::vector<std::string>{heroPicture(9), heroPicture(1), heroPicture(3)}));
  EXPECT_EQ(w.events(), (std::vector<std::string>{"Event:Open_Team_Set_Panel=1"}));
  int clicks = w.plays(game::cue::kClick);
  w.tap(path::kTeamClose);
  EXPECT_FALSE(w.shown(path::kTeam));
  EXPECT_EQ(w.plays(game::cue::kClick), clicks + 1);
  // Still the one event from opening: closing the panel plays a click but reports nothing.
  EXPECT_EQ(w.events().size(), 1u);
}

TEST(TeamPanel, ASlotButtonPutsTheOpenedHeroIn) {
  struct Case {
    int hero;  // opened (hero n is in box n: heroes 1 to 5 are owned)
    int slot;
    std::array<int, 3> after;
  };
  // The team starts as 1, 2, 3. A hero from outside replaces the one in the slot; a hero already
  // in the team changes places with it, so 3 into slot 1 gives 3, 2, 1. Putting hero 2 into its
  // own slot 2 leaves the team as it was.
  const Case cases[] = {
      {5, 2, {1, 5, 3}},
      {3, 1, {3, 2, 1}},
      {2, 2, {1, 2, 3}},
      {4, 3, {1, 2, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("hero " + std::to_string(c.hero) + " into slot " + std::to_string(c.slot));
    HeroWorld w;
    w.own({1, 2, 3, 4, 5});
    w.openHeroes();
    w.openTeamFor(c.hero);
    int clicks = w.plays(game::cue::kClick);
    w.tap(path::pos(c.slot));
    EXPECT_EQ(w.plays(game::cue::kClick), clicks + 1);
    EXPECT_EQ((std::array<int, 3>{w.fighter(1), w.fighter(2), w.fighter(3)}), c.after);
    EXPECT_EQ(teamPictures(w), (std::vector<std::string>{heroPicture(c.after[0]), heroPicture(c.after[1]),
                                                         heroPicture(c.after[2])}));
    // The event goes out for each press, also in the row where the team stays the same.
    EXPECT_EQ(w.events().back(), "Event:Change_Team_Role=1");
    EXPECT_TRUE(w.shown(path::kTeam));
  }
}

TEST(TeamPanel, BeforeAHeroIsOpenedOnThisVisitASlotChangesNothingButIsCounted) {
  HeroWorld w;
  w.openHeroes();
  // A hero opened on an earlier visit does not count: the screen is loaded afresh.
  w.tap(path::box(2));
  // The panel is closed and the scene entered again through the navigation bar; the frame lets the
  // load happen. Clearing the host drops the earlier events, so the list below holds this visit's
  // alone.
  w.tap(path::kDetailClose);
  w.tap(path::kNinjaBtn);
  w.h.frames(1);
  w.host->clear();
  w.tap(path::kTeamSetBtn);
  int clicks = w.plays(game::cue::kClick);
  for (int c = 1; c <= 3; ++c) w.tap(path::pos(c));
  EXPECT_EQ(w.plays(game::cue::kClick), clicks + 3);
  // Hero 2 from the earlier visit must not turn up in any slot, so the first-run team is expected
  // unchanged.
  EXPECT_EQ((std::array<int, 3>{w.fighter(1), w.fighter(2), w.fighter(3)}), (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(w.events(), (std::vector<std::string>{"Event:Open_Team_Set_Panel=1", "Event:Change_Team_Role=1",
                                                  "Event:Change_Team_Role=1", "Event:Change_Team_Role=1"}));
}

TEST(TeamPanel, AnySequenceOfPressesKeepsThreeDifferentOwnedFighters) {
  // Has gaps on purpose: box 4 opens hero 5, so mixing up box and hero numbers is caught.
  const std::vector<int> owned = {1, 2, 3, 5, 8, 12};
  HeroWorld w;
  w.own({1, 2, 3, 5, 8, 12});
  w.openHeroes();
  // A fixed seed makes each run press the same sequence, so a failing step number can be
  // reproduced.
  std::mt19937 rng(20261229);
  for (int step = 0; step < 60; ++step) {
    int box = 1 + int(rng() % owned.size());
    int slot = 1 + int(rng() % 3);
    w.openTeamFor(box);
    w.tap(path::pos(slot));
    int f[3] = {w.fighter(1), w.fighter(2), w.fighter(3)};
    ASSERT_EQ(f[slot - 1], owned[box - 1]) << "step " << step;
    // Two equal fighters would mean that a hero was copied into a slot instead of changing places
    // with the one there.
    ASSERT_TRUE(f[0] != f[1] && f[1] != f[2] && f[0] != f[2]) << "step " << step;
    for (int n : f) ASSERT_NE(std::find(owned.begin(), owned.end(), n), owned.end()) << "step " << step;
    ASSERT_EQ(teamPictures(w), (std::vector<std::string>{heroPicture(f[0]), heroPicture(f[1]), heroPicture(f[2])}));
    // Both panels are closed, the upper one first, so that the next round can start from the
    // roster boxes again.
    w.tap(path::kTeamClose);
    w.tap(path::kDetailClose);
  }
}

}  // namespace
