// The battle step as a plain rule, run tick by tick without a screen.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/screens/battle/BattleSim.h"

using game::BattleSim;
using game::Combatant;

namespace {

constexpr int H = BattleSim::kHeroesAct;
constexpr int E = BattleSim::kEnemiesAct;

struct Seen {
  int side, attacker, target, hpAfter;
  bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Seen& s) {
  return o << (s.side == H ? "H" : "E") << s.attacker + 1 << "->" << s.target + 1 << " hp " << s.hpAfter;
}

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Two columns facing each other, as on the battle screen: heroes on the left with their
// strike positions 170 to their right, enemies on the right with theirs 170 to the left.
BattleSim makeBattle(int heroHp, int heroAtk, int enemyHp, int enemyAtk) {
  BattleSim sim;
  for (int i = 0; i < game::kSideSize; ++i) {
    float y = 100.0f - 90.0f * i;
    sim.HeroList[i].Init(heroHp, heroAtk, {-380, y}, {-210, y});
    sim.EnemyList[i].Init(enemyHp, enemyAtk, {380, y}, {210, y});
  }
  sim.restart();
  return sim;
}

struct Outcome {
  std::vector<Seen> strikes;
  std::vector<int> strikeTicks;
  int overTick = -1;
  int result = 0;
};

Outcome runToEnd(BattleSim& sim, int maxTicks = 100000) {
  Outcome r;
  for (int tick = 1; tick <= maxTicks; ++tick) {
    BattleSim::Tick t = sim.step();
    if (t.strike) {
      int hp = sim.side(-t.side)[t.strike->target].Hp;
      r.strikes.push_back({t.side, t.attacker, t.strike->target, hp});
      r.strikeTicks.push_back(tick);
    }
    if (t.over) {
      r.overTick = tick;
      r.result = t.over;
      return r;
    }
  }
  return r;
}

TEST(BattleSim, TheTwoWorkedBattlesStrikeInTurnOrderAndEndAsGiven) {
  struct Case {
    const char* name;
    int enemyHp, enemyAtk;
    std::vector<Seen> strikes;
    int result;
  };
  const Case cases[] = {
      {"level 1: won after 8 strikes", 250, 60,
       {{H, 0, 0, 50}, {H, 1, 0, 0}, {H, 2, 1, 50},       // enemy 1 dies, enemy 2 at 50
        {E, 1, 0, 240}, {E, 2, 0, 180},                   // dead enemy 1 is skipped
        {H, 0, 1, 0}, {H, 1, 2, 50}, {H, 2, 2, 0}},
       BattleSim::kWon},
      {"level 2: lost after 12 strikes", 1000, 240,
       {{H, 0, 0, 800}, {H, 1, 0, 600}, {H, 2, 0, 400},
        {E, 0, 0, 60}, {E, 1, 0, 0}, {E, 2, 1, 60},
        {H, 1, 0, 200}, {H, 2, 0, 0},                     // hero 1 is dead
        {E, 1, 1, 0}, {E, 2, 2, 60},
        {H, 2, 1, 800},                                   // hero 3 strikes alone
        {E, 1, 2, 0}},
       BattleSim::kLost},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BattleSim sim = makeBattle(300, 200, c.enemyHp, c.enemyAtk);
    Outcome r = runToEnd(sim);
    EXPECT_EQ(r.strikes, c.strikes);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(sim.IsFightOver, c.result);
    EXPECT_EQ(sim.changeAtkPos, BattleSim::kOver);
  }
}

TEST(BattleSim, TheEndComesWhenTheLastStrikerIsHomeNotAtTheKillingBlow) {
  BattleSim sim = makeBattle(300, 200, 250, 60);
  Outcome r = runToEnd(sim);
  ASSERT_EQ(r.strikes.size(), 8u);
  const Combatant& striker = sim.HeroList[2];
  // The walk back covers about the same distance as the walk out.
  int out = r.strikeTicks[7] - r.strikeTicks[6];
  int back = r.overTick - r.strikeTicks[7];
  EXPECT_GT(back, 20);
  EXPECT_LT(back, out);
  EXPECT_LE(distance(striker.body, striker.InitPos), BattleSim::kArrived);
  EXPECT_GT(distance(striker.body, striker.InitPos), 0.0f) << "bodies never snap onto their goal";
}

TEST(BattleSim, EachTickCoversAFifthOfTheRemainingWayAndStrikesOnArrival) {
  BattleSim sim;
  for (int i = 0; i < game::kSideSize; ++i) {
    sim.HeroList[i].Init(300, 10, {0, float(i) * 500}, {0, float(i) * 500});
    sim.EnemyList[i].Init(1000, 1, {500, float(i) * 500}, {100, float(i) * 500});  // 100 from hero 1
  }
  sim.restart();
  BattleSim::Tick first = sim.step();
  EXPECT_FLOAT_EQ(first.body.x, 20);
  EXPECT_FALSE(first.strike);
  int strikeTick = 0, homeTick = 0;
  for (int tick = 2; tick < 200 && !homeTick; ++tick) {
    BattleSim::Tick t = sim.step();
    if (t.strike) strikeTick = tick;
    if (strikeTick && sim.id == 1) homeTick = tick;
  }
  // 100 x 0.8^31 < 0.1 < 100 x 0.8^30.
  EXPECT_EQ(strikeTick, 31);
  // The tick of the strike already takes the first step back; the rest of the way takes 30.
  EXPECT_EQ(homeTick, 61);
}

TEST(BattleSim, AStrikePositionWithinReachOfHomeIsStruckOnTheFirstTickWithoutMoving) {
  // 0.1 exactly is the boundary: such a body neither moves nor would arrive under a strict
  // "less than" test, so it counts as arrived.
  for (float gap : {0.0f, 0.05f, 0.1f}) {
    SCOPED_TRACE(gap);
    BattleSim sim = makeBattle(300, 200, 250, 60);
    sim.HeroList[0].Init(300, 200, {0, 100}, {170, 100});  // at 0, so the gap is exact in floats
    sim.EnemyList[0].EnemyAtkPos = {gap, 100};
    BattleSim::Tick t = sim.step();
    ASSERT_TRUE(t.strike);
    EXPECT_EQ(sim.EnemyList[0].Hp, 50);
    EXPECT_EQ(t.body, sim.HeroList[0].InitPos);
    EXPECT_EQ(sim.id, 1) << "home on the same tick, the next hero acts";
    EXPECT_EQ(sim.situ, 1);
  }
}

TEST(BattleSim, ASideWhoseFirstMembersAreDeadStartsWithItsFirstLivingMemberAndEndsAfterPosition2) {
  BattleSim sim = makeBattle(300, 200, 5000, 10);
  sim.HeroList[0].MeInjured(300);
  sim.HeroList[1].MeInjured(999);
  sim.EnemyList[0].MeInjured(5000);
  std::vector<Seen> strikes;
  for (int tick = 0; tick < 2000 && strikes.size() < 4; ++tick) {
    BattleSim::Tick t = sim.step();
    if (t.strike) strikes.push_back({t.side, t.attacker, t.strike->target, sim.side(-t.side)[t.strike->target].Hp});
  }
  const std::vector<Seen> expected = {
      {H, 2, 1, 4800},  // heroes 1 and 2 are dead: hero 3 alone, at the first living enemy
      {E, 1, 2, 290},   // enemy 1 is dead; the target is hero 3, the first living hero
      {E, 2, 2, 280},
      {H, 2, 1, 4600},  // after position 2 the heroes again
  };
  EXPECT_EQ(strikes, expected);
}

TEST(BattleSim, ADamageLargerThanTheHpLeftEndsAt0AndReportsTheFullAttack) {
  BattleSim sim = makeBattle(300, 200, 50, 60);
  BattleSim::Tick t;
  do t = sim.step();
  while (!t.strike);
  EXPECT_EQ(t.strike->damage, 200);
  EXPECT_EQ(sim.EnemyList[0].Hp, 0);
  EXPECT_TRUE(sim.EnemyList[0].isDeath);
}

TEST(BattleSim, ACombatantSetUpWith0HpStaysAliveUntilStruck) {
  Combatant c;
  c.Init(0, -5, {0, 0}, {1, 1});
  EXPECT_FALSE(c.isDeath);
  EXPECT_EQ(c.Atk, 0) << "a negative attack would heal";
  c.MeInjured(0);
  EXPECT_TRUE(c.isDeath);
}

TEST(BattleSim, AFinishedBattleStandsStill) {
  BattleSim sim = makeBattle(300, 200, 250, 60);
  runToEnd(sim);
  BattleSim before = sim;
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(sim.step().acted);
  for (int i = 0; i < game::kSideSize; ++i) {
    EXPECT_EQ(sim.HeroList[i].body, before.HeroList[i].body);
    EXPECT_EQ(sim.HeroList[i].Hp, before.HeroList[i].Hp);
  }
  EXPECT_EQ(sim.IsFightOver, BattleSim::kWon);
}

TEST(BattleSim, ATamperedSideWithNobodyLeftToActLosesInsteadOfReadingPastTheList) {
  BattleSim sim = makeBattle(300, 200, 250, 60);
  for (auto& h : sim.HeroList) h.SetDeath();
  BattleSim::Tick t = sim.step();
  EXPECT_EQ(t.over, BattleSim::kLost);
  EXPECT_EQ(t.attacker, -1);
  EXPECT_FALSE(sim.step().acted);
}

}  // namespace
