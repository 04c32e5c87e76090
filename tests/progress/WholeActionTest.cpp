// Every player action that writes more than one key is all or nothing: the game is killed
// before each of the action's writes in turn (a store fault, not timing) and a restarted
// game finds the action wholly done or not begun.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>

#include "StoredWorld.h"
#include "game/core/StaticMes.h"

namespace {

using progress_test::onDisk;
using progress_test::StoredWorld;

struct Action {
  const char* name;
  bool entered;                              // a returning player (else a new device)
  std::function<void(StoredWorld&)> before;  // set up and tap up to the action
  std::function<void(StoredWorld&)> act;     // the player's tap (or the battle's end)
};

// The entries of `found` that are in neither `before` nor `after`, and those it lacks.
std::string halfDone(const std::string& before, const std::string& after, const std::string& found) {
  auto words = [](const std::string& text) {
    std::set<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.insert(w);
    return out;
  };
  auto b = words(before), a = words(after), f = words(found);
  std::string out;
  for (const auto& w : a)
    if (!b.count(w)) out += (f.count(w) ? "  written: " : "  missing: ") + w + "\n";
  return out;
}

// Plays a course through its video, taking `roads` ("L" or "R") at the road choices.
void playCourse(StoredWorld& w, int course, const std::string& roads) {
  w.tap("Canvas/Courses/Train" + std::to_string(course));
  std::size_t taken = 0;
  for (double until = w.engine.gameTime() + 200; w.engine.gameTime() < until;) {
    if (w.shown("Canvas/WinPanel") || w.shown("Canvas/LosePanel")) return;
    w.h.frames(1);
    if (w.shown("Canvas/TrainVideoRoot/RoadChooseBtnRoot") && taken < roads.size())
      w.tap(roads[taken++] == 'L' ? "Canvas/TrainVideoRoot/RoadChooseBtnRoot/LeftRoad"
                                  : "Canvas/TrainVideoRoot/RoadChooseBtnRoot/RightRoad");
  }
}

void strongTeam(StoredWorld& w) {
  for (int n = 1; n <= 3; ++n) w.prefs().setString("Hero" + std::to_string(n), "200_1_1_1_1_1");
}

const Action kActions[] = {
    {"FirstRunProfile", false, [](StoredWorld&) {}, [](StoredWorld& w) { w.open("StartScene"); }},
    {"FirstStart", false,
     [](StoredWorld& w) {
       w.prefs().setInt("PlayerNum", 1);
       w.open("StartScene");
       std::string why;
       ASSERT_TRUE(w.h.type("Canvas/FirstInPanel/NameField", "Ann", &why)) << why;
     },
     [](StoredWorld& w) { w.tap("Canvas/FirstInPanel/StartBtn"); }},
    {"HeroLevelUp", true,
     [](StoredWorld& w) {
       w.open("HeroScene");
       w.tap("HeroCanvas/Roster/Box1");
     },
     [](StoredWorld& w) { w.tap("HeroCanvas/DetailPanel/Card/HeroCoinLevelUpBtn"); }},
    {"EquipmentUpgrade", true,
     [](StoredWorld& w) {
       w.open("HeroScene");
       w.tap("HeroCanvas/Roster/Box1");
       w.tap("HeroCanvas/DetailPanel/Card/Equips/Eqp2");
     },
     [](StoredWorld& w) { w.tap("HeroCanvas/EquipPanel/Card/EquipCoinLevelUpBtn"); }},
    {"FighterSwap", true,
     [](StoredWorld& w) {
       w.open("HeroScene");
       w.tap("HeroCanvas/Roster/Box1");
       w.tap("HeroCanvas/DetailPanel/Card/CloseBtn");
       w.tap("HeroCanvas/TitleBar/TeamSetBtn");
     },
     [](StoredWorld& w) { w.tap("HeroCanvas/TeamPanel/Card/Slots/Pos3"); }},
    {"BagHeroPieces", true,
     [](StoredWorld& w) {
       w.prefs().setInt("Bag1", 50);
       w.open("BagScene");
       w.tap("BagCanvas/Shelf/Box1");
     },
     [](StoredWorld& w) { w.tap("BagCanvas/BagDetail/Panel/UseBtn"); }},
    {"BagCoinBox", true,
     [](StoredWorld& w) {
       w.prefs().setInt("Bag13", 2);
       w.open("BagScene");
       w.tap("BagCanvas/Shelf/Box1");
     },
     [](StoredWorld& w) { w.tap("BagCanvas/BagDetail/Panel/UseBtn"); }},
    {"WildSearch", true, [](StoredWorld& w) { w.open("WildScene"); },
     [](StoredWorld& w) { w.tap("WildCanvas/SearchBtn"); }},
    {"BattleRewards", true,
     [](StoredWorld& w) {
       strongTeam(w);
       game::StaticMes::SetInWhichLevel(1);
       w.open("BattleScene");
     },
     [](StoredWorld& w) {
       for (double t = 0; t < 120 && !w.shown("Canvas/WinPanel"); t += 0.05) w.h.waitGame(0.05);
       ASSERT_TRUE(w.shown("Canvas/WinPanel"));
     }},
    {"TrainingWin", true, [](StoredWorld& w) { w.open("TrainScene"); },
     [](StoredWorld& w) {
       playCourse(w, 1, "LLLRL");
       ASSERT_TRUE(w.shown("Canvas/WinPanel"));
     }},
};

void PrintTo(const Action& a, std::ostream* os) { *os << a.name; }

class WholeAction : public testing::TestWithParam<Action> {};

TEST_P(WholeAction, KilledBeforeAnyOfItsWritesItIsWhollyDoneOrNot) {
  const Action& action = GetParam();
  std::string before, after;
  std::int64_t writes = 0;
  {
    TempDir dir;
    StoredWorld w(dir, action.entered);
    action.before(w);
    before = onDisk(dir);
    std::int64_t start = w.faults->writes;
    action.act(w);
    writes = w.faults->writes - start;
    after = onDisk(dir);
  }
  ASSERT_GT(writes, 1) << "not a multi-write action any more";
  ASSERT_NE(before, after);
  // Every kill point for short actions; for long ones the edges and the middle.
  std::vector<std::int64_t> kills;
  for (std::int64_t k = 1; k <= writes; ++k)
    if (writes <= 8 || k <= 2 || k == writes / 2 || k >= writes - 1) kills.push_back(k);
  for (std::int64_t k : kills) {
    SCOPED_TRACE("killed before write " + std::to_string(k) + " of " + std::to_string(writes));
    TempDir dir;
    {
      StoredWorld w(dir, action.entered);
      action.before(w);
      w.faults->killBeforeWrite = int(k);
      action.act(w);
      ASSERT_TRUE(w.faults->killed);
    }
    std::string found = onDisk(dir);
    EXPECT_TRUE(found == before || found == after) << "half done:\n" << halfDone(before, after, found);
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, WholeAction, testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
