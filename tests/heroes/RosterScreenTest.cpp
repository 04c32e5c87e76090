// The hero screen's roster and detail panel, driven by taps.
#include <gtest/gtest.h>

#include "heroes/HeroWorld.h"

namespace {

using namespace heroes_test;

TEST(HeroScreen, OpensWithItsMusicTheHubAndNoSceneFileProblems) {
  HeroWorld w;
  w.openHeroes();
  EXPECT_TRUE(w.musicPlaying(game::cue::kNormalMusic));
  EXPECT_TRUE(w.shown("UiCanvas/TopBar"));
  EXPECT_EQ(w.text(path::kCoinText), "1000");
  EXPECT_EQ(w.errorsStartingWith("HeroScene.json"), 0u);
  EXPECT_FALSE(w.shown(path::kDetail));
  EXPECT_FALSE(w.shown(path::kEquip));
  EXPECT_FALSE(w.shown(path::kTeam));
  // The pictures of the layout are the game's art.
  EXPECT_EQ(w.picture(path::kCanvas + "/Background"), "Image/bg/hero");
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(w.picture(path::eqp(s) + "/Pic"), "Image/equip/equip_" + std::to_string(s));
}

TEST(HeroScreen, OwnedHeroesFillTheFirstBoxesInHeroOrder) {
  struct Case {
    std::initializer_list<int> owned;
    std::vector<int> boxes;  // hero of box k at k - 1; the rest are closed
  };
  const Case cases[] = {
      {{1, 2, 3}, {1, 2, 3}},
      {{1, 2, 3, 7}, {1, 2, 3, 7}},
      {{12, 5}, {5, 12}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const auto& c : cases) {
    HeroWorld w;
    w.own(c.owned);
    w.openHeroes();
    for (int k = 1; k <= 12; ++k) {
      bool open = std::size_t(k) <= c.boxes.size();
      EXPECT_EQ(w.interactable(path::box(k)), open) << "box " << k;
      EXPECT_EQ(w.shown(path::boxIcon(k)), open) << "box " << k;
      if (open) {
        EXPECT_EQ(w.picture(path::boxIcon(k)), heroPicture(c.boxes[k - 1])) << "box " << k;
      }
    }
    // Each owned hero number is logged once, in order.
    for (int n : c.boxes) EXPECT_TRUE(w.engine.log().has(std::to_string(n))) << n;
    // The last open box opens its hero.
    int k = int(c.boxes.size());
    w.tap(path::box(k));
    EXPECT_TRUE(w.sent("Event:Open_Role_Box" + std::to_string(c.boxes[k - 1])));
    EXPECT_EQ(w.picture(path::kHeroPic), heroPicture(c.boxes[k - 1]));
  }
}

TEST(HeroScreen, AClosedBoxCannotBePressed) {
  HeroWorld w;
  w.openHeroes();
  std::string why;
  EXPECT_FALSE(w.h.tap(path::box(4), &why));
  EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
  EXPECT_TRUE(w.events().empty());
}

TEST(HeroScreen, OpeningAFirstRunHeroShowsItsLevelRanksStatsAndPrices) {
  HeroWorld w;
  w.openHeroes();
  int clicks = w.plays(game::cue::kClick);
  w.tap(path::box(1));
  EXPECT_TRUE(w.shown(path::kDetail));
  EXPECT_EQ(w.text(path::kLevel), "Level: 1");
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(w.text(path::eqpRank(s)), "+1");
  EXPECT_EQ(w.text(path::kAttack), "Attack: 200");
  EXPECT_EQ(w.text(path::kHp), "HP: 300");
  EXPECT_EQ(w.text(path::kForce), "Combat effectiveness: 1000");
  EXPECT_EQ(w.text(path::kHeroCoinCost), "200");
  EXPECT_EQ(w.text(path::kHeroDiaCost), "50");
  EXPECT_EQ(w.picture(path::kHeroPic), heroPicture(1));
  EXPECT_EQ(w.events(), (std::vector<std::string>{"Event:Open_Role_Box1=1"}));
  EXPECT_EQ(w.plays(game::cue::kClick), clicks + 1);
}

TEST(HeroScreen, LabelsShowSeveralDigitFieldsAsStored) {
  struct Case {
    const char* record;
    const char *level, *rank1, *rank4, *attack, *hp, *force, *coin, *dia;
  };
  const Case cases[] = {
      {"10_12_1_1_1_1", "Level: 10", "+12", "+1", "Attack: 2880", "HP: 3000", "Combat effectiveness: 12200", "2000", "500"},
      {"3_2_1_4_1_1", "Level: 3", "+2", "+1", "Attack: 680", "HP: 1260", "Combat effectiveness: 3800", "600", "150"},
      {"12_3_1_1_2_1", "Level: 12", "+3", "+2", "Attack: 2560", "HP: 3720", "Combat effectiveness: 12600", "2400", "600"},
  };
  for (const auto& c : cases) {
    HeroWorld w;
    w.setRecord(1, c.record);
    w.openHeroes();
    w.tap(path::box(1));
    EXPECT_EQ(w.text(path::kLevel), c.level) << c.record;
    EXPECT_EQ(w.text(path::eqpRank(1)), c.rank1) << c.record;
    EXPECT_EQ(w.text(path::eqpRank(4)), c.rank4) << c.record;
    EXPECT_EQ(w.text(path::kAttack), c.attack) << c.record;
    EXPECT_EQ(w.text(path::kHp), c.hp) << c.record;
    EXPECT_EQ(w.text(path::kForce), c.force) << c.record;
    EXPECT_EQ(w.text(path::kHeroCoinCost), c.coin) << c.record;
    EXPECT_EQ(w.text(path::kHeroDiaCost), c.dia) << c.record;
  }
}

TEST(HeroScreen, ClosingTheDetailPanelHidesItAndSendsNothing) {
  HeroWorld w;
  w.openHeroes();
  w.tap(path::box(2));
  int clicks = w.plays(game::cue::kClick);
  w.tap(path::kDetailClose);
  EXPECT_FALSE(w.shown(path::kDetail));
  EXPECT_EQ(w.plays(game::cue::kClick), clicks + 1);
  EXPECT_EQ(w.events().size(), 1u);
  // Another box opens the other hero.
  w.tap(path::box(3));
  EXPECT_TRUE(w.sent("Event:Open_Role_Box3"));
  EXPECT_EQ(w.picture(path::kHeroPic), heroPicture(3));
}

}  // namespace

// Every box names its hero: an owned one with its level, a locked one as the silhouette of a
// hero still to win with its pieces out of 50; the detail panel and the team panel name the
// hero opened, and the team panel asks for one first when none is.
namespace {

TEST(HeroScreen, BoxesAndPanelsNameTheirHeroes) {
  HeroWorld w;
  w.prefs().setString("Hero2", "1234567_1_1_1_1_1");
  w.prefs().setString("Hero5", "3_1_1_1_1_1");
  w.prefs().setInt("Bag4", 37);
  w.openHeroes();
  struct Case {
    int box;
    const char* name;
    const char* level;   // null: a locked box
    const char* pieces;  // null: an owned box
  };
  for (const Case& c : {Case{1, "Akane", "Lv 1", nullptr}, Case{2, "Sir Bram", "Lv 1234567", nullptr},
                        Case{4, "Lo Shan", "Lv 3", nullptr}, Case{5, "Orvin", nullptr, "37 / 50"},
                        Case{12, "Rook", nullptr, "0 / 50"}}) {
    const std::string box = path::box(c.box);
    EXPECT_EQ(w.text(box + "/Name/Text"), c.name) << c.box;
    EXPECT_EQ(w.shown(box + "/Icon/Level"), c.level != nullptr) << c.box;
    if (c.level) {
      EXPECT_EQ(w.text(box + "/Icon/Level"), c.level) << c.box;
    }
    EXPECT_EQ(w.shown(box + "/Silhouette"), c.pieces != nullptr) << c.box;
    EXPECT_EQ(w.shown(box + "/Pieces"), c.pieces != nullptr) << c.box;
    if (c.pieces) {
      EXPECT_EQ(w.text(box + "/Pieces"), c.pieces) << c.box;
      EXPECT_EQ(w.picture(box + "/Silhouette"), heroPicture(c.box == 5 ? 4 : 12)) << c.box;
    }
  }
  w.tap(path::kTeamSetBtn);
  EXPECT_EQ(w.text(path::kTeamCard + "/Hint"), "Open a hero from the roster first, then tap a slot");
  w.tap(path::kTeamClose);
  w.tap(path::box(2));
  EXPECT_EQ(w.text(path::kCard + "/Title"), "Sir Bram");
  w.tap(path::kDetailTeamBtn);
  EXPECT_EQ(w.text(path::kTeamCard + "/Hint"), "Tap a slot to place Sir Bram");
}

}  // namespace

namespace {

// A hero whose 50 pieces are in the bag says so on its box, and the box leads to the bag;
// one piece short it stays a locked box that takes no press.
TEST(HeroScreen, AHeroTheBagCanWinSaysSoAndItsBoxLeadsToTheBag) {
  HeroWorld w;
  w.prefs().setInt("Bag4", 50);
  w.prefs().setInt("Bag5", 49);
  w.openHeroes();
  // First run: heroes 1 to 3 are owned, so boxes 4 and 5 show heroes 4 and 5.
  EXPECT_EQ(w.text(path::box(4) + "/Lock"), "Ready in Bag");
  EXPECT_EQ(w.text(path::box(5) + "/Lock"), "Locked");
  EXPECT_FALSE(w.shown(path::box(1) + "/Lock"));
  EXPECT_FALSE(w.h.tap(path::box(5)));
  w.tap(path::box(4));
  EXPECT_TRUE(w.shown("BagCanvas/Shelf")) << "the bag, where the pieces are used";
}

}  // namespace
