// The adventure level map, driven through taps: level states on the icons and their marks,
// the marker, the chosen level, its preview and the challenge button.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/core/GamePrefers.h"
#include "game/core/StaticMes.h"
#include "tests/support/GameWorld.h"

namespace {

// Opens the adventure map on a chosen set of stored level states and checks it through what a
// player sees and touches. Each test builds a MapWorld, which writes the states to the store
// before the scene opens; taps then move the marker, change the chosen level in
// StaticMes::InWhichLevel and send events, and the challenge button leaves the map. The chosen
// level is static, so it outlives a reopened scene, and opening the map replaces it only when some
// level is open.
constexpr const char* kMarker = "Canvas/Map/LevelPing";
constexpr const char* kChallenge = "Canvas/ChallengeBtn";
constexpr const char* kWonColour = "#00ff00ff";  // pure green, as the level map is described
constexpr const char* kLayoutColour = "#ffffffff";
constexpr const char* kLockMark = "Image/ui/mark_lock";
constexpr const char* kWonMark = "Image/ui/mark_won";

std::string icon(int n) { return "Canvas/Map/Level" + std::to_string(n); }

// Level states are 0 locked, 1 open and 2 won. The first-run profile goes in first and the given
// states overwrite it, so an empty list leaves level 1 open and the rest locked. The scene opens
// last because the map must find the finished store.
struct MapWorld : testing_support::GameWorld {
  // states[n - 1] is the state of level n.
  explicit MapWorld(std::vector<int> states = {}) {
    game::writeFirstRunProfile();
    for (std::size_t i = 0; i < states.size(); ++i) prefs().setInt("Level" + std::to_string(i + 1), states[i]);
    open("AdvScene");
  }
  // Where the marker stands over icon n: 75 above its anchored position.
  std::string markerOver(int n) {
    // The position is read as "x,y" and rebuilt with formatNumber, so the result can be compared
    // as text with marker(). An icon at "10,20" expects the marker at "10,95".
    float x, y;
    std::sscanf(h.property(icon(n), "pos").value().c_str(), "%f,%f", &x, &y);
    return engine::formatNumber(x) + "," + engine::formatNumber(y + 75);
  }
  std::string marker() { return h.property(kMarker, "pos").value_or("?"); }
  std::string interactable(int n) { return h.property(icon(n), "interactable").value_or("?"); }
  std::string colour(int n) { return h.property(icon(n), "color").value_or("?"); }
  // The picture of icon n's mark, or "" when it is hidden.
  std::string mark(int n) { return shown(icon(n) + "/Mark") ? h.property(icon(n) + "/Mark", "picture").value_or("?") : ""; }
};

TEST(AdvMap, EachIconShowsItsLevelStateAndTheMarkerStandsOverTheHighestOpenLevel) {
  struct Case {
    const char* name;
    std::vector<int> states;  // levels 1..10; empty: the first-run profile
    int marked;
  };
  // The marked level is the highest one whose state is exactly 1: {1, 2, 1, 0, ...} gives 3.
  // Values outside 0 to 2, such as -3 and 9, must look won and stay tappable.
  const Case cases[] = {
      {"first run", {}, 1},
      {"levels 1 to 3 won", {2, 2, 2, 1, 0, 0, 0, 0, 0, 0}, 4},
      {"two open levels: the higher one", {1, 2, 1, 0, 0, 0, 0, 0, 0, 0}, 3},
      {"level 10 open", {2, 2, 2, 2, 2, 2, 2, 2, 2, 1}, 10},
      {"a damaged state counts as won", {2, -3, 9, 1, 0, 0, 0, 0, 0, 0}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MapWorld w(c.states);
    for (int n = 1; n <= 10; ++n) {
      SCOPED_TRACE(n);
      // Without given states the expectation is the first-run profile: level 1 open, the others
      // locked.
      int s = c.states.empty() ? (n == 1 ? 1 : 0) : c.states[n - 1];
      EXPECT_EQ(w.interactable(n), s == 0 ? "false" : "true");
      EXPECT_EQ(w.colour(n), s == 0 || s == 1 ? kLayoutColour : kWonColour);
      EXPECT_EQ(w.mark(n), s == 0 ? kLockMark : s == 1 ? "" : kWonMark);
      EXPECT_EQ(w.text(icon(n) + "/Num"), std::to_string(n));
    }
    EXPECT_EQ(w.marker(), w.markerOver(c.marked));
    EXPECT_EQ(game::StaticMes::InWhichLevel(), c.marked);
  }
}

TEST(AdvMap, ALockedIconCannotBeTapped) {
  MapWorld w;
  std::string why;
  EXPECT_FALSE(w.h.tap(icon(2), &why));
  EXPECT_EQ(why, "\"" + icon(2) + "\" is not interactable");
  EXPECT_FALSE(w.sent("Change_Choose_Level", "To_Level_2"));
}

TEST(AdvMap, TappingAWonLevelChoosesItAndTheChallengeFightsIt) {
  MapWorld w({2, 2, 2, 1, 0, 0, 0, 0, 0, 0});
  w.tap(icon(2));
  EXPECT_EQ(w.marker(), w.markerOver(2));
  EXPECT_EQ(game::StaticMes::InWhichLevel(), 2);
  EXPECT_TRUE(w.sent("Change_Choose_Level", "To_Level_2"));
  w.tap(kChallenge);
  // The tap only asks for the new scene; one frame has to run before BattleScene is the active
  // one.
  w.h.frames(1);
  EXPECT_TRUE(w.sent("Battle_Start", "Level2"));
  EXPECT_EQ(w.engine.activeSceneName(), "BattleScene");
  EXPECT_EQ(w.h.property("Canvas/Enemy1/Body/HpBar", "max"), "1000") << "level 2 enemies";
}

TEST(AdvMap, TheTenthIconSendsATwoDigitLevel) {
  MapWorld w({2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  w.tap(icon(10));
  EXPECT_TRUE(w.sent("Change_Choose_Level", "To_Level_10"));
  EXPECT_EQ(w.marker(), w.markerOver(10));
  w.tap(kChallenge);
  EXPECT_TRUE(w.sent("Battle_Start", "Level10"));
}

// Reopening picks the marker from the stored states again, so level 4, still open, replaces the
// chosen level 1.
TEST(AdvMap, ComingBackAfterChoosingAWonLevelMarksTheOpenLevelAgain) {
  MapWorld w({2, 2, 2, 1, 0, 0, 0, 0, 0, 0});
  w.tap(icon(1));
  ASSERT_EQ(game::StaticMes::InWhichLevel(), 1);
  w.open("AdvScene");
  EXPECT_EQ(w.marker(), w.markerOver(4));
  EXPECT_EQ(game::StaticMes::InWhichLevel(), 4);
}

TEST(AdvMap, WithAllTenWonTheMarkerKeepsItsPlaceAndTheChallengeUsesTheLevelChosenLast) {
  MapWorld w({2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  std::string layoutPlace = w.marker();
  EXPECT_EQ(game::StaticMes::InWhichLevel(), 1) << "as at program start";
  for (int n = 1; n <= 10; ++n) {
    // The layout place must differ from the place over each icon; otherwise the check after
    // reopening could not tell an unmoved marker from one set over icon 7.
    EXPECT_NE(layoutPlace, w.markerOver(n));
    EXPECT_EQ(w.colour(n), kWonColour);
  }
  w.tap(icon(7));
  w.open("AdvScene");
  // No state is 1 here, so opening moves neither the marker nor the chosen level: the marker is
  // back at its layout place while level 7 stays chosen for the challenge.
  EXPECT_EQ(w.marker(), layoutPlace);
  EXPECT_EQ(game::StaticMes::InWhichLevel(), 7);
  w.tap(kChallenge);
  EXPECT_TRUE(w.sent("Battle_Start", "Level7"));
}

TEST(AdvMap, TheChallengeWithoutANetworkGoesToTheStartScreenAndSendsNothing) {
  MapWorld w;
  // The network goes down after the map has opened, so it is the challenge press that meets the
  // missing connection.
  w.engine.network().force(engine::Reachability::NotReachable);
  w.tap(kChallenge);
  w.h.frames(1);
  EXPECT_EQ(w.engine.activeSceneName(), "StartScene");
  // rfind with position 0 matches only at the start of the event, so this rejects Battle_Start
  // with whatever level follows it.
  for (auto& e : w.events()) EXPECT_NE(e.rfind("Battle_Start", 0), 0u) << e;
}

TEST(AdvMap, TheMapLoadsTheHubOverlayOnTopOfItself) {
  MapWorld w;
  bool hub = false;
  for (auto& s : w.engine.loadedScenes()) hub = hub || s->name() == "UiScene";
  EXPECT_TRUE(hub);
}

TEST(AdvMap, AnIconWhoseNameCarriesNoLevelNumberIsLoggedAndIgnored) {
  // Level 1 is won, so its icon takes taps, and level 2 is the chosen one. Had the renamed icon
  // still counted as level 1, the chosen level would have changed from 2 to 1.
  MapWorld w({2, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  w.h.find(icon(1))->setName("LevelX");
  w.tap("Canvas/Map/LevelX");
  EXPECT_EQ(game::StaticMes::InWhichLevel(), 2);
  EXPECT_EQ(w.engine.log().countStartingWith("level icon \"LevelX\" carries no level number"), 1u);
  for (auto& e : w.events()) EXPECT_NE(e.rfind("Change_Choose_Level", 0), 0u) << e;
}

}  // namespace
