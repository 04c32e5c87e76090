// The battle screen driven as a player sees it: the worked battles, the damage number, the
// speed button, the screen's set-up from damaged slots and records.
#include <gtest/gtest.h>

#include <set>

#include "game/screens/battle/ManagerBattle.h"
#include "game/screens/battle/RolePp.h"
#include "game/screens/hub/ManagerUi.h"
#include "tests/battle/BattleWorld.h"

using battle_test::BattleWorld;
using battle_test::kEnemies;
using battle_test::kHeroes;

namespace {

TEST(BattleScreen, Level1WithTheFirstRunHeroesIsWonAfter8StrikesWithTheGivenHitPoints) {
  BattleWorld w;
  for (int look : {4, 7, 11}) w.engine.random().pushNext(look);
  w.engine.random().pushNext(3);  // the reward draw: pieces of hero 4
  w.fight(1);
  EXPECT_TRUE(w.errors().empty()) << w.errors().front();
  EXPECT_EQ(w.picture(kEnemies[0]), "Image/hero/hero_5");
  EXPECT_EQ(w.picture(kEnemies[1]), "Image/hero/hero_8");
  EXPECT_EQ(w.picture(kEnemies[2]), "Image/hero/hero_12");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w.picture(kHeroes[i]), "Image/hero/hero_" + std::to_string(i + 1));
    EXPECT_EQ(w.maxHp(kHeroes[i]), "300");
    EXPECT_EQ(w.maxHp(kEnemies[i]), "250");
  }
  std::string heroHome = w.h.property("Canvas/Hero3/Body", "world").value();

  ASSERT_TRUE(w.untilOver());
  EXPECT_TRUE(w.shown(battle_test::kWinPanel));
  EXPECT_FALSE(w.shown(battle_test::kLosePanel));
  EXPECT_EQ(w.strikes(), 8u);
  EXPECT_EQ(w.hp(kHeroes[0]), "180");
  EXPECT_EQ(w.hp(kHeroes[1]), "300");
  EXPECT_EQ(w.hp(kHeroes[2]), "300");
  for (auto* e : kEnemies) {
    EXPECT_EQ(w.hp(e), "0");
    EXPECT_FALSE(w.shown(e));
  }
  // The panel came with hero 3 back home, not at its killing blow.
  auto home = w.h.property("Canvas/Hero3/Body", "world").value();
  float hx, hy, x, y;
  std::sscanf(heroHome.c_str(), "%f,%f", &hx, &hy);
  std::sscanf(home.c_str(), "%f,%f", &x, &y);
  EXPECT_LT(std::hypot(x - hx, y - hy), 0.1f);
  EXPECT_TRUE(w.engine.log().has("win"));
  EXPECT_TRUE(w.sent("Event:Pass_Level", "Level1"));
  // Strikes 1.6 s apart: each number was back in the pool before the next, so one copy
  // served all eight.
  int copies = 0;
  w.engine.forEachObject([&](engine::Object& o) { copies += o.name().rfind("DamText", 0) == 0 && o.name() != "DamText"; },
                         false);
  EXPECT_EQ(copies, 1);
}

TEST(BattleScreen, Level2IsLostAfter12StrikesAndTheLossChangesNothingStored) {
  BattleWorld w;
  w.fight(2);
  auto before = w.prefs().entries();
  EXPECT_EQ(w.maxHp(kEnemies[0]), "1000");
  ASSERT_TRUE(w.untilOver());
  EXPECT_TRUE(w.shown(battle_test::kLosePanel));
  EXPECT_FALSE(w.shown(battle_test::kWinPanel));
  EXPECT_EQ(w.strikes(), 12u);
  for (auto* hero : kHeroes) EXPECT_FALSE(w.shown(hero));
  EXPECT_EQ(w.hp(kEnemies[0]), "0");
  EXPECT_EQ(w.hp(kEnemies[1]), "800");
  EXPECT_EQ(w.hp(kEnemies[2]), "1000");
  EXPECT_TRUE(w.engine.log().has("loss"));
  EXPECT_TRUE(w.sent("Event:Lose_Level", "Level2"));
  EXPECT_FALSE(w.sent("Event:Pass_Level", "Level2"));
  auto after = w.prefs().entries();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].key, before[i].key);
    EXPECT_EQ(after[i].value, before[i].value) << after[i].key;
  }
}

TEST(BattleScreen, TheBattleScreenDoesNotLoadTheHubOverlay) {
  BattleWorld w;
  w.fight(1);
  for (auto& s : w.engine.loadedScenes()) EXPECT_NE(s->name(), "UiScene");
  EXPECT_EQ(w.engine.findComponent<game::ManagerUi>(), nullptr);
}

TEST(BattleScreen, TheSpeedButtonDoublesTheTicksAndTheDamageNumberAndSwitchesBack) {
  BattleWorld w;
  w.fight(1);
  EXPECT_EQ(w.text(battle_test::kTimeLabel), "\u00d71");
  w.tap(battle_test::kTimeBtn);
  EXPECT_EQ(w.text(battle_test::kTimeLabel), "\u00d72");
  EXPECT_EQ(w.engine.timeScale(), 2.0f);
  auto ticks = w.engine.tickCount();
  w.h.waitReal(1.0);
  EXPECT_NEAR(double(w.engine.tickCount() - ticks), 100.0, 1.0);

  // The first damage number stays 0.7 s of game time: 0.35 s of real time.
  while (w.damageNumbers().empty()) w.h.frames(1, 0.001);
  double shownAt = w.engine.realTime();
  while (!w.damageNumbers().empty()) w.h.frames(1, 0.001);
  EXPECT_NEAR(w.engine.realTime() - shownAt, 0.35, 0.002);

  w.tap(battle_test::kTimeBtn);
  EXPECT_EQ(w.text(battle_test::kTimeLabel), "\u00d71");
  EXPECT_EQ(w.engine.timeScale(), 1.0f);
  auto events = w.events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Change_Battle_Speed=1"), 2);
}

TEST(BattleScreen, TheSpeedLabelShowsTheScaleInForceWhenTheScreenOpens) {
  BattleWorld w;
  w.engine.setTimeScale(2);
  w.fight(1);
  EXPECT_EQ(w.text(battle_test::kTimeLabel), "\u00d72");
}

// The top bar names the level fought, and "Fight!" stands over the field for a second as
// the battle starts, without holding it up.
TEST(BattleScreen, NamesTheLevelAndOpensWithFight) {
  for (int level : {1, 7}) {
    BattleWorld w;
    w.fight(level);
    EXPECT_EQ(w.text("Canvas/TopBar/Title"), "Level " + std::to_string(level));
    EXPECT_TRUE(w.shown("Canvas/FightCue"));
    w.h.waitGame(0.5);
    EXPECT_NE(w.h.property("Canvas/Hero1/Body", "pos"), "0,0") << "the battle runs under the cue";
    w.h.waitGame(0.6);
    EXPECT_FALSE(w.shown("Canvas/FightCue"));
  }
}

}  // namespace

// The killing blow's number stands over a card that fades and shrinks for 0.6 s of game
// time, then the card goes; the battle goes on meanwhile (the worked battle above still
// takes its 8 strikes and ends as before).
TEST(BattleScreen, ABeatenFighterFadesUnderItsDamageNumberThenGoes) {
  BattleWorld w;
  w.fight(1);
  const std::string enemy = kEnemies[0];
  while (w.hp(enemy) != "0") w.h.frames(1, 0.02);
  auto* fade = w.find<engine::Animator>(enemy);
  ASSERT_NE(fade, nullptr);
  EXPECT_TRUE(w.shown(enemy)) << "the beaten card stays for its defeat effect";
  EXPECT_TRUE(w.engine.log().has("Enemy1 beaten"));
  EXPECT_EQ(fade->playing(), "Defeated");
  ASSERT_FALSE(w.damageNumbers().empty());
  engine::Vec2 card = w.h.find(enemy + "/Body")->rect().worldPosition();
  int over = 0;
  for (auto& o : w.h.find(battle_test::kDamText)->parent()->children())
    if (o->active() && o->name().rfind("DamText", 0) == 0) over += std::abs(o->rect().worldPosition().x - card.x) < 0.5f;
  EXPECT_EQ(over, 1) << "the number stands over the fading card";

  w.h.waitGame(0.3);
  EXPECT_TRUE(w.shown(enemy));
  EXPECT_NEAR(fade->tint().a, 0.5f, 0.1f);
  EXPECT_LT(fade->scale(), 1.0f);
  w.h.waitGame(0.32);
  EXPECT_FALSE(w.shown(enemy));
  for (int i = 1; i < 3; ++i) EXPECT_TRUE(w.shown(kEnemies[i]));
}

namespace {

// A blow lands visibly: the struck fighter flashes and is knocked back, away from the other
// side (heroes to the left, enemies to the right), and is home again before the next blow;
// only its drawing moves, never the position the battle rule reads.
TEST(BattleScreen, AStruckFighterIsKnockedBackAwayFromTheOtherSide) {
  BattleWorld w;
  w.fight(2);
  std::set<std::string> knocked;
  for (int i = 0; i < 4000 && knocked.size() < 2 && !w.shown(battle_test::kLosePanel); ++i) {
    w.h.frames(1);
    for (auto* side : {&kHeroes, &kEnemies})
      for (const char* figure : *side) {
        auto* anim = w.find<engine::Animator>(std::string(figure) + "/Body");
        if (!anim || anim->playing() != game::RolePp::kInjured || anim->offset().x == 0) continue;
        bool hero = side == &kHeroes;
        EXPECT_EQ(anim->offset().x < 0, hero) << figure;
        EXPECT_LT(anim->tint().g, 1.0f) << figure << ": the flash plays with the knock";
        knocked.insert(hero ? "hero" : "enemy");
        w.h.frames(2, 0.2);
        EXPECT_EQ(anim->offset().x, 0) << figure << " is home again";
      }
  }
  EXPECT_EQ(knocked, (std::set<std::string>{"enemy", "hero"})) << "both sides take blows at level 2";
}

// A fighter down to a quarter of its hit points or less shows it on its bar, in amber; the
// others keep their own colour.
TEST(BattleScreen, AFighterAboutToFallShowsItOnItsBar) {
  BattleWorld w;
  w.fight(2);
  auto bar = [&](const char* figure) { return w.find<engine::Slider>(std::string(figure) + "/Body/HpBar"); };
  const engine::Color own = bar(kHeroes[0])->fillColor;
  bool seen = false;
  for (int i = 0; i < 4000 && !seen && !w.shown(battle_test::kLosePanel); ++i) {
    w.h.frames(1);
    for (auto* f : kHeroes) {
      engine::Slider* b = bar(f);
      bool low = b->value() > 0 && b->value() <= b->maxValue() / 4;
      if (low) seen = true;
      if (b->value() > b->maxValue() / 4) {
        EXPECT_EQ(b->fillColor, own) << f;
      }
      if (low) {
        EXPECT_EQ(b->fillColor, game::RolePp::kLowHpColor) << f;
      }
    }
  }
  EXPECT_TRUE(seen) << "level 2 brings a hero low before the end";
}

}  // namespace

namespace {

// The killing blow lands last: on the tick the rule ends the battle the result does not
// cover the field yet; it comes once the beaten fighter's fall has played.
TEST(BattleScreen, TheResultWaitsForTheLastFighterToFall) {
  BattleWorld w;
  w.fight(1);
  auto* battle = w.engine.findComponent<game::ManagerBattle>();
  ASSERT_NE(battle, nullptr);
  for (int i = 0; i < 20000 && battle->sim().IsFightOver == game::BattleSim::kRunning; ++i) w.h.frames(1, 0.005);
  ASSERT_EQ(battle->sim().IsFightOver, game::BattleSim::kWon);
  EXPECT_FALSE(w.shown(battle_test::kWinPanel));
  EXPECT_EQ(w.prefs().getInt("Level1"), 2) << "the win is stored at once";
  w.h.waitGame(0.65);
  EXPECT_TRUE(w.shown(battle_test::kWinPanel));
}

}  // namespace
