// The floating damage number, on a small layout where every strike position is at the
// attacker's home: every attack strikes on its first tick, so strikes come 0.02 s apart.
// With a pool each strike shows its own copy of the label; without one, the one label.
#include <gtest/gtest.h>

#include "engine/layout/SceneFile.h"
#include "tests/battle/BattleWorld.h"

using battle_test::BattleWorld;

namespace {

constexpr const char* kLabel = "Canvas/DamText";

engine::Json figure(const std::string& name, float x, float strikeOffset) {
  using engine::Json;
  return Json{{"name", name},
              {"pos", {x, 0}},
              {"size", {160, 160}},
              {"children",
               Json::array({Json{{"name", "Body"},
                                 {"components", Json::array({Json{{"type", "Image"}},
                                                             Json{{"type", "Animator"},
                                                                  {"triggers", {{"Injured", {{"kind", "shake"}}}}}}})},
                                 {"children", Json::array({Json{{"name", "HpBar"},
                                                                {"pos", {0, 90}},
                                                                {"components", Json::array({Json{{"type", "Slider"}}})}}})}},
                            Json{{"name", "AtkPos"}, {"pos", {strikeOffset, 0}}}})}};
}

engine::Json rolepp(const std::string& base) {
  return {{"HpBar", base + "/Body/HpBar"}, {"HeRTrans", base + "/AtkPos"}, {"MeRTrans", base + "/Body"},
          {"Me", base},               {"Anim", base + "/Body"},        {"RolePic", base + "/Body"}};
}

// Heroes all at (-100, 0), enemies all at (100, 0); each strike position is the other
// side's home.
engine::Json zeroDistanceLayout(bool pooled) {
  using engine::Json;
  Json canvas = {{"name", "Canvas"}, {"size", {1280, 720}}, {"children", Json::array()}};
  Json heroes = Json::array(), enemies = Json::array();
  for (int i = 1; i <= 3; ++i) {
    canvas["children"].push_back(figure("Hero" + std::to_string(i), -100, 200));
    canvas["children"].push_back(figure("Enemy" + std::to_string(i), 100, -200));
    heroes.push_back(rolepp("Canvas/Hero" + std::to_string(i)));
    enemies.push_back(rolepp("Canvas/Enemy" + std::to_string(i)));
  }
  canvas["children"].push_back(
      {{"name", "DamText"}, {"visible", false}, {"components", Json::array({Json{{"type", "Text"}}})}});
  for (const char* panel : {"WinPanel", "LosePanel"})
    canvas["children"].push_back({{"name", panel}, {"visible", false}});
  Json manager = {{"type", "ManagerBattle"}, {"HeroList", heroes}, {"EnemyList", enemies},
                  {"DamText", kLabel}, {"WinPanel", "Canvas/WinPanel"}, {"LosePanel", "Canvas/LosePanel"}};
  Json components = Json::array({manager});
  if (pooled) {
    components[0]["DamPool"] = "Manager";
    components.push_back({{"type", "Pools"}});
  }
  return {{"objects", Json::array({Json{{"name", "Events"}, {"components", Json::array({Json{{"type", "EEEvent"}}})}},
                                   canvas, Json{{"name", "Manager"}, {"components", components}}})}};
}

struct ZeroDistanceWorld : BattleWorld {
  std::vector<std::string> layoutErrors;
  explicit ZeroDistanceWorld(bool pooled) {
    auto doc = std::make_shared<engine::Json>(zeroDistanceLayout(pooled));
    engine.registerScene("BattleScene", [this, doc](engine::Scene& s) {
      return engine::buildScene(s, *doc, "zero-distance", engine.service<engine::ComponentRegistry>(), engine.resources(),
                                layoutErrors);
    });
  }
  std::vector<std::string> numbers() { return damageNumbers(kLabel); }
  // Runs to game time `t`.
  void until(double t) { h.waitGame(t - engine.gameTime()); }
};

using Numbers = std::vector<std::string>;

TEST(DamageNumber, AStrikeShowsTheFullAttackOverTheStruckBodyAtOnceWithoutAnyWalk) {
  for (bool pooled : {false, true}) {
    SCOPED_TRACE(pooled ? "pool" : "one label");
    ZeroDistanceWorld w(pooled);
    w.fight(1);
    ASSERT_TRUE(w.layoutErrors.empty()) << w.layoutErrors.front();
    w.h.waitTicks(1);
    EXPECT_EQ(w.h.property("Canvas/Hero1/Body", "world"), "-100,0") << "struck without moving";
    EXPECT_EQ(w.hp("Canvas/Enemy1"), "50");
    EXPECT_EQ(w.numbers(), Numbers{"-200"});
    engine::Object* shown = nullptr;
    for (auto& o : w.h.find("Canvas")->children())
      if (o->active() && o->name().rfind("DamText", 0) == 0) shown = o.get();
    ASSERT_TRUE(shown);
    EXPECT_EQ(engine::formatNumber(shown->rect().worldPosition().x) + "," +
                  engine::formatNumber(shown->rect().worldPosition().y),
              "100,60");
    w.h.waitTicks(1);
    EXPECT_EQ(w.numbers().back(), "-200") << "hero 2 kills enemy 1 with 50 HP left: still the full attack";
    EXPECT_EQ(w.hp("Canvas/Enemy1"), "0");
  }
}

TEST(DamageNumber, WithAPoolEveryStrikeKeepsItsOwnNumberForItsFullTime) {
  ZeroDistanceWorld w(true);
  w.fight(1);
  // Strikes on ticks 1 to 8 (game time 0.02 to 0.16): heroes, heroes, heroes, enemies 2 and
  // 3, heroes; the battle is won on tick 8.
  w.until(0.5);
  EXPECT_TRUE(w.shown(battle_test::kWinPanel));
  EXPECT_EQ(w.numbers(), (Numbers{"-200", "-200", "-200", "-60", "-60", "-200", "-200", "-200"}));
  w.until(0.71);
  EXPECT_EQ(w.numbers().size(), 8u);
  w.until(0.73);  // the first one's time is up, the others stay
  EXPECT_EQ(w.numbers().size(), 7u);
  w.until(0.87);
  EXPECT_TRUE(w.numbers().empty());
}

TEST(DamageNumber, WithoutAPoolTheEndOfTheFirstDisplayHidesTheOneLabelEvenAfterLaterStrikes) {
  ZeroDistanceWorld w(false);
  w.fight(1);
  w.until(0.5);
  EXPECT_TRUE(w.shown(battle_test::kWinPanel));
  EXPECT_EQ(w.strikes(), 8u);
  EXPECT_EQ(w.numbers(), Numbers{"-200"});
  w.until(0.71);  // the first display (from 0.02) has not ended yet
  EXPECT_EQ(w.numbers(), Numbers{"-200"});
  w.until(0.73);  // it has, although the last one runs until 0.86
  EXPECT_TRUE(w.numbers().empty());
  w.until(1.0);
  EXPECT_TRUE(w.numbers().empty());
}

}  // namespace
