// The floating damage number, on a small layout where every strike position is at the
// attacker's home: every attack strikes on its first tick, so strikes come 0.02 s apart.
#include <gtest/gtest.h>

#include "engine/layout/SceneFile.h"
#include "tests/battle/BattleWorld.h"

using battle_test::BattleWorld;

namespace {

engine::Json figure(const std::string& name, float x, float strikeOffset) {
  using engine::Json;
  return Json{{"name", name},
              {"pos", {x, 0}},
              {"size", {160, 160}},
              {"children",
               Json::array({Json{{"name", "Body"},
                                 {"components", Json::array({Json{{"type", "Image"}},
                                                             Json{{"type", "Animator"},
                                                                  {"triggers", {{"Injured", {{"kind", "shake"}}}}}}})}},
                            Json{{"name", "AtkPos"}, {"pos", {strikeOffset, 0}}},
                            Json{{"name", "HpBar"}, {"pos", {0, 90}}, {"components", Json::array({Json{{"type", "Slider"}}})}}})}};
}

engine::Json rolepp(const std::string& base) {
  return {{"HpBar", base + "/HpBar"}, {"HeRTrans", base + "/AtkPos"}, {"MeRTrans", base + "/Body"},
          {"Me", base},               {"Anim", base + "/Body"},        {"RolePic", base + "/Body"}};
}

// Heroes all at (-100, 0), enemies all at (100, 0); each strike position is the other
// side's home.
engine::Json zeroDistanceLayout() {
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
                  {"DamText", "Canvas/DamText"}, {"WinPanel", "Canvas/WinPanel"}, {"LosePanel", "Canvas/LosePanel"}};
  return {{"objects", Json::array({Json{{"name", "Events"}, {"components", Json::array({Json{{"type", "EEEvent"}}})}},
                                   canvas,
                                   Json{{"name", "Manager"}, {"components", Json::array({manager})}}})}};
}

struct ZeroDistanceWorld : BattleWorld {
  std::vector<std::string> layoutErrors;
  ZeroDistanceWorld() {
    auto doc = std::make_shared<engine::Json>(zeroDistanceLayout());
    engine.registerScene("BattleScene", [this, doc](engine::Scene& s) {
      return engine::buildScene(s, *doc, "zero-distance", engine.service<engine::ComponentRegistry>(), engine.resources(),
                                layoutErrors);
    });
  }
};

TEST(DamageNumber, AStrikeShowsTheFullAttackOverTheStruckBodyAtOnceWithoutAnyWalk) {
  ZeroDistanceWorld w;
  w.fight(1);
  ASSERT_TRUE(w.layoutErrors.empty()) << w.layoutErrors.front();
  w.h.waitTicks(1);
  EXPECT_EQ(w.h.property("Canvas/Hero1/Body", "world"), "-100,0") << "struck without moving";
  EXPECT_EQ(w.hp("Canvas/Enemy1"), "50");
  EXPECT_TRUE(w.shown("Canvas/DamText"));
  EXPECT_EQ(w.text("Canvas/DamText"), "-200");
  EXPECT_EQ(w.h.property("Canvas/DamText", "world"), "100,60");
  w.h.waitTicks(1);
  EXPECT_EQ(w.text("Canvas/DamText"), "-200") << "hero 2 kills enemy 1 with 50 HP left: still the full attack";
  EXPECT_EQ(w.hp("Canvas/Enemy1"), "0");
}

TEST(DamageNumber, TheEndOfTheFirstDisplayHidesTheNumberEvenAfterLaterStrikesShowedItAgain) {
  ZeroDistanceWorld w;
  w.fight(1);
  auto until = [&](double t) { w.h.waitGame(t - w.engine.gameTime()); };
  // Strikes on ticks 1 to 8 (game time 0.02 to 0.16); the battle is won on tick 8.
  until(0.5);
  EXPECT_TRUE(w.shown(battle_test::kWinPanel));
  EXPECT_EQ(w.strikes(), 8u);
  EXPECT_TRUE(w.shown("Canvas/DamText"));
  EXPECT_EQ(w.text("Canvas/DamText"), "-200");
  until(0.71);  // the first display (from 0.02) has not ended yet
  EXPECT_TRUE(w.shown("Canvas/DamText"));
  until(0.73);  // it has, although the last one runs until 0.86
  EXPECT_FALSE(w.shown("Canvas/DamText"));
  until(1.0);
  EXPECT_FALSE(w.shown("Canvas/DamText"));
}

}  // namespace
