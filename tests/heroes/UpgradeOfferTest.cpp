// What a press of each upgrade does for a record and a balance.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/storage/PrefStore.h"
#include "game/rules/HeroRecord.h"
#include "game/screens/heroes/UpgradeOffer.h"

namespace {

using game::UpgradeOutcome;

// A hero level costs level * 200 coins or level * 50 diamonds; a rank-up costs (rank + 1) * 40
// coins or (rank + 1) * 10 diamonds. For 3_2_1_4_1_1, field 3 has rank 4 and costs 5 * 40 = 200
// coins, while field 1 has rank 2 and costs 120, so 119 is one short.
TEST(PlanUpgrade, PricesRefusalsAndTheBalanceLeft) {
  struct Case {
    const char* button;
    const char* record;
    int field;
    int balance;
    UpgradeOutcome outcome;
    int price, left;
  };
  // A balance equal to the price is enough and leaves 0, and a negative balance is merely short.
  // The zeros in the last column of refused rows are fillers that are not compared.
  const Case cases[] = {
      {"HeroCoinLevelUpBtn", "1_1_1_1_1_1", 0, 200, UpgradeOutcome::Done, 200, 0},
      {"HeroCoinLevelUpBtn", "1_1_1_1_1_1", 0, 199, UpgradeOutcome::Short, 200, 0},
      {"HeroDiaLevelUpBtn", "3_2_1_4_1_1", 0, 150, UpgradeOutcome::Done, 150, 0},
      {"HeroDiaLevelUpBtn", "3_2_1_4_1_1", 0, 1000, UpgradeOutcome::Done, 150, 850},
      {"HeroDiaLevelUpBtn", "3_2_1_4_1_1", 0, -7, UpgradeOutcome::Short, 150, 0},
      {"EquipCoinLevelUpBtn", "3_2_1_4_1_1", 3, 200, UpgradeOutcome::Done, 200, 0},
      {"EquipCoinLevelUpBtn", "3_2_1_4_1_1", 1, 119, UpgradeOutcome::Short, 120, 0},
      {"EquipDiaLevelUpBtn", "3_2_1_4_1_1", 4, 20, UpgradeOutcome::Done, 20, 0},
      // The top is refused whatever the balance.
      {"HeroCoinLevelUpBtn", "2147483_1_1_1_1_1", 0, 2147483647, UpgradeOutcome::AtTop, 0, 0},
      {"EquipDiaLevelUpBtn", "1_10737414_1_1_1_1", 1, 2147483647, UpgradeOutcome::AtTop, 0, 0},
      // No piece of equipment opened, or the wrong field for the offer.
      {"EquipCoinLevelUpBtn", "1_1_1_1_1_1", 0, 1000, UpgradeOutcome::Nothing, 0, 0},
      {"HeroCoinLevelUpBtn", "1_1_1_1_1_1", 2, 1000, UpgradeOutcome::Nothing, 0, 0},
  };
  for (const auto& c : cases) {
    const game::UpgradeOffer* offer = game::findUpgradeOffer(c.button);
    ASSERT_TRUE(offer) << c.button;
    auto record = game::HeroRecord::parse(c.record);
    ASSERT_TRUE(record);
    // The record goes in as a pointer because null stands for no hero opened, which the next test
    // covers.
    auto plan = game::planUpgrade(*offer, &*record, c.field, c.balance);
    EXPECT_EQ(plan.outcome, c.outcome) << c.button << " " << c.record << " balance " << c.balance;
    // A shortage still has a price, as the player is told what is lacking. For the other refusals
    // no price is promised, so none is checked.
    if (c.outcome == UpgradeOutcome::Done || c.outcome == UpgradeOutcome::Short) {
      EXPECT_EQ(plan.price, c.price) << c.button;
    }
    // The remaining balance has a meaning only when the upgrade goes through.
    if (c.outcome == UpgradeOutcome::Done) {
      EXPECT_EQ(plan.balanceAfter, c.left) << c.button;
    }
  }
}

TEST(PlanUpgrade, NoRecordDoesNothingAndADamagedOneIsRefused) {
  const game::UpgradeOffer* offer = game::findUpgradeOffer("HeroCoinLevelUpBtn");
  ASSERT_TRUE(offer);
  EXPECT_EQ(game::planUpgrade(*offer, nullptr, 0, 1000).outcome, UpgradeOutcome::Nothing);
  engine::Engine engine{engine::EngineConfig{{}, 1, false}};
  engine.prefs().setString("Hero1", "1_1_1_1_1_1_1");
  auto damaged = game::HeroRecord::read(engine.prefs(), 1);
  EXPECT_EQ(game::planUpgrade(*offer, &damaged, 0, 1000).outcome, UpgradeOutcome::Damaged);
  // A button that is no upgrade has no offer, and callers can tell by the null.
  EXPECT_EQ(game::findUpgradeOffer("BoxBtn"), nullptr);
}

}  // namespace
