// The shop's plain rules: the tier of a button name and the amount it credits.
#include <gtest/gtest.h>

#include "game/screens/hub/RechargeRules.h"

namespace {

TEST(RechargeRules, TheTierIsTheLastDigitOfTheObjectName) {
  const std::pair<const char*, int> cases[] = {
      {"CoinTier1", 1}, {"DiaTier9", 9}, {"Tier10", 0}, {"Tier0", 0}, {"Buy", 0}, {"", 0}, {"7", 7},
  };
  for (auto [name, tier] : cases) EXPECT_EQ(game::rechargeTier(name), tier) << name;
}

TEST(RechargeRules, CoinsAreFourTimesTheListedAmount) {
  std::vector<std::int32_t> amounts(std::begin(game::kRechargeAmounts), std::end(game::kRechargeAmounts));
  EXPECT_EQ(game::rechargeAmount(amounts, 1, game::kCoinShop), 400);
  EXPECT_EQ(game::rechargeAmount(amounts, 1, game::kDiaShop), 100);
  EXPECT_EQ(game::rechargeAmount(amounts, 9, game::kCoinShop), 40000);
  EXPECT_EQ(game::rechargeAmount(amounts, 10, game::kCoinShop), 0);
  EXPECT_EQ(game::rechargeAmount(amounts, 0, game::kDiaShop), 0);
}

}  // namespace
