// What a level-up answers with: the tip's words in a toast that goes by itself, never over
// the values it reports and never in the way of a tap, and the changed numbers counting to
// their new values. Refusals stay tips.
#include <gtest/gtest.h>

#include "engine/ui/NumberRoll.h"
#include "engine/ui/Widgets.h"
#include "game/core/Feedback.h"
#include "heroes/HeroWorld.h"

namespace {

using namespace heroes_test;
using game::Feedback;

const std::string kToast = "UiCanvas/Toast";

engine::Rect rectOf(HeroWorld& w, const std::string& p) { return w.h.find(p)->rect().worldRect(); }

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Each upgrade: the button, what opens it, the toast's words, and the labels it changes
// with the texts they end at. Long numbers: the dearest level-up and rank-up that the
// 32-bit rule still allows, with the largest balances.
struct Case {
  const char* name;
  const char* record;
  bool equipment;
  const std::string& button;
  const char* words;
  std::vector<std::pair<std::string, std::string>> ends;
};

TEST(LevelUpFeedback, AToastWithTheTipsWordsBesideTheValuesThatCountToTheirNewNumbers) {
  const Case cases[] = {
      {"hero, coins", "2147482_1_1_1_1_1", false, path::kHeroCoinBtn, "Level Up!",
       {{path::kLevel, "Level: 2147483"},
        {path::kAttack, "Attack: 429496600"},
        {path::kCoinText, "1717987247"},
        {path::kHeroCoinCost, "429496600"}}},
      {"hero, diamonds", "2147482_1_1_1_1_1", false, path::kHeroDiaBtn, "Level Up!",
       {{path::kLevel, "Level: 2147483"}, {path::kDiaText, "2040109547"}, {path::kHeroDiaCost, "107374150"}}},
      {"equipment, coins", "1_10737412_1_1_1_1", true, path::kEquipCoinBtn, "Equipment Level Up!",
       {{path::kRank, "Lv: <color=Red>+10737413</color>"},
        {path::kProperty, "Attack: <color=Red>+858992960</color>"},
        {path::kCoinText, "1717987127"}}},
      {"equipment, diamonds", "1_10737412_1_1_1_1", true, path::kEquipDiaBtn, "Equipment Level Up!",
       {{path::kRank2, "Lv: <color=Red>+10737414</color>"}, {path::kDiaText, "2040109517"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeroWorld w;
    w.setRecord(1, c.record);
    w.prefs().setInt("Coin", 2147483647);
    w.prefs().setInt("Diamond", 2147483647);
    w.openHeroes();
    w.tap(path::box(1));
    if (c.equipment) w.tap(path::eqp(1));
    std::vector<std::string> was;
    for (auto& [label, end] : c.ends) was.push_back(w.text(label));
    w.tap(c.button);

    EXPECT_EQ(w.toast(), c.words);
    EXPECT_EQ(w.tip(), "") << "no tip waits for an OK";
    engine::Rect toast = rectOf(w, kToast);
    for (auto& [label, end] : c.ends) EXPECT_FALSE(overlaps(toast, rectOf(w, label))) << "the toast covers " << label;
    for (const std::string& p : {path::kForce, path::kHp, path::kCoinText, path::kDiaText})
      EXPECT_FALSE(overlaps(toast, rectOf(w, p))) << "the toast covers " << p;
    EXPECT_FALSE(w.find<engine::Image>(kToast)->raycastTarget);

    // The count starts at what the label showed and ends exactly at the new text.
    for (std::size_t i = 0; i < c.ends.size(); ++i) EXPECT_EQ(w.text(c.ends[i].first), was[i]) << c.ends[i].first;
    w.h.waitGame(Feedback::kRollSeconds / 10);
    for (std::size_t i = 0; i < c.ends.size(); ++i) {
      std::string early = w.text(c.ends[i].first);
      EXPECT_NE(early, c.ends[i].second) << c.ends[i].first << " is still counting";
    }
    w.settle();
    for (auto& [label, end] : c.ends) EXPECT_EQ(w.text(label), end);
    EXPECT_EQ(w.toast(), c.words) << "the toast outlasts the count";

    w.h.waitGame(Feedback::kToastSeconds);
    EXPECT_EQ(w.toast(), "") << "gone after its time, without a tap";
    for (auto& [label, end] : c.ends) EXPECT_EQ(w.text(label), end);
  }
}

TEST(LevelUpFeedback, TheToastTakesNoPressesAndATipTakesItsPlace) {
  HeroWorld w;
  w.prefs().setInt("Coin", 200);
  w.prefs().setInt("Diamond", 0);
  w.openHeroes();
  w.tap(path::box(1));
  w.tap(path::kHeroCoinBtn);
  ASSERT_EQ(w.toast(), "Level Up!");
  // A refusal right after: the tip shows, the toast goes.
  w.tap(path::kHeroDiaBtn);
  EXPECT_EQ(w.tip(), "You don't have enough Diamond!");
  EXPECT_EQ(w.toast(), "");
  w.closeTip();
  w.tap("UiCanvas/DiaRechargePanel/CloseBtn");  // the shortage opened the diamond shop

  w.prefs().setInt("Coin", 400);
  w.tap(path::kHeroCoinBtn);
  ASSERT_EQ(w.toast(), "Level Up!");
  // The navigation button under the toast still takes the tap.
  engine::Rect toast = rectOf(w, kToast);
  ASSERT_TRUE(overlaps(toast, rectOf(w, "UiCanvas/NavBar/AdvBtn")));
  w.tap("UiCanvas/NavBar/AdvBtn");
  w.h.frames(1);
  EXPECT_TRUE(w.sent("Event:Load_Scene_Adv"));
  EXPECT_EQ(w.engine.activeSceneName(), "AdvScene");
}

// A count whose panel is closed half-way, or whose label the screen writes again, never
// leaves a stale number behind.
TEST(LevelUpFeedback, ACountCutShortEndsAtTheLabelsText) {
  HeroWorld w;
  w.setRecord(2, "5_1_1_1_1_1");
  w.prefs().setInt("Coin", 100000);
  w.openHeroes();
  w.tap(path::box(1));
  w.tap(path::kHeroCoinBtn);
  w.h.waitGame(Feedback::kRollSeconds / 3);
  w.tap(path::kDetailClose);
  EXPECT_EQ(w.text(path::kAttack), "Attack: 400") << "hidden, the count jumps to its end";
  w.tap(path::box(1));
  w.tap(path::kHeroCoinBtn);
  w.h.waitGame(Feedback::kRollSeconds / 3);
  w.tap(path::kDetailClose);
  w.tap(path::box(2));
  w.settle();
  EXPECT_EQ(w.text(path::kLevel), "Level: 5") << "the other hero's label is not overwritten";
  EXPECT_EQ(w.text(path::kCoinText), std::to_string(100000 - 200 - 400));
}

}  // namespace
