// The shop's plain rules: the tier of a button name and the amount it credits; the stored
// purchases and how the host's owed list settles them.
#include <gtest/gtest.h>

#include <set>

#include "protocol/HostProtocol.h"

#include "game/rules/PurchaseRecords.h"
#include "game/rules/RechargeRules.h"

namespace {

// Only the final character counts, so "Tier10" reads as 0, the same result as a name with no digit
// or an empty one. A result of 0 therefore means no tier.
TEST(RechargeRules, TheTierIsTheLastDigitOfTheObjectName) {
  const std::pair<const char*, int> cases[] = {
      {"CoinTier1", 1}, {"DiaTier9", 9}, {"Tier10", 0}, {"Tier0", 0}, {"Buy", 0}, {"", 0}, {"7", 7},
  };
  for (auto [name, tier] : cases) EXPECT_EQ(game::rechargeTier(name), tier) << name;
}

TEST(RechargeRules, CoinsAreFourTimesTheListedAmount) {
  std::vector<std::int32_t> amounts(std::begin(game::kRechargeAmounts), std::end(game::kRechargeAmounts));
  // Tiers count from 1: tier 1 takes the first amount, 100, and the coin shop makes it 4 * 100 =
  // 400. Tiers 0 and 10 fall outside the table and give 0.
  EXPECT_EQ(game::rechargeAmount(amounts, 1, game::kCoinShop), 400);
  EXPECT_EQ(game::rechargeAmount(amounts, 1, game::kDiaShop), 100);
  EXPECT_EQ(game::rechargeAmount(amounts, 9, game::kCoinShop), 40000);
  EXPECT_EQ(game::rechargeAmount(amounts, 10, game::kCoinShop), 0);
  EXPECT_EQ(game::rechargeAmount(amounts, 0, game::kDiaShop), 0);
}

}  // namespace

namespace {

using game::PurchaseRecord;

// The tier indexes the amounts unchecked, so it must be one the table has.
PurchaseRecord coins(int tier) {
  return {"5f0c" + std::to_string(tier), "twelveheroes.recharge." + std::to_string(tier), "Coin", tier,
          4 * game::kRechargeAmounts[tier - 1], game::PurchaseState::Asked};
}
// Unlike coins(), this leaves the id empty and the tier 0 and uses the other state, so the round
// trip below covers records without them.
PurchaseRecord diamonds(int tier) {
  return {"", "twelveheroes.recharge." + std::to_string(tier), "Diamond", 0, game::kRechargeAmounts[tier - 1],
          game::PurchaseState::Pending};
}

TEST(PurchaseRecords, TheStoredFormReadsBackAndDamageIsNamed) {
  // coins(1) stands in twice because equal records must both survive, in order.
  const std::vector<PurchaseRecord> list = {coins(1), diamonds(9), coins(1)};
  EXPECT_EQ(game::parsePurchases(game::formatPurchases(list), nullptr), list);
  // Empty text is an empty list, not damage.
  EXPECT_EQ(game::parsePurchases("", nullptr), std::vector<PurchaseRecord>{});
  // Positions in the reasons count from 1. 4294967296 is 2^32, which would become 0 if cut to 32
  // bits.
  const std::pair<const char*, const char*> damaged[] = {
      {"garbage", "not a JSON array"},
      {"{\"product\":\"p\"}", "not a JSON array"},
      {"[7]", "purchase 1: not an object"},
      {"[{\"currency\":\"Coin\",\"amount\":4}]", "purchase 1: no product id"},
      {"[{\"product\":\"p\",\"currency\":\"Gold\",\"amount\":4}]", "purchase 1: the currency"},
      {"[{\"product\":\"p\",\"currency\":\"Coin\",\"amount\":0}]", "purchase 1: the amount"},
      {"[{\"product\":\"p\",\"currency\":\"Coin\",\"amount\":4294967296}]", "purchase 1: the amount"},
      {"[{\"product\":\"p\",\"currency\":\"Coin\",\"amount\":\"4\"}]", "purchase 1: the amount"},
  };
  for (auto [text, reason] : damaged) {
    std::string why;
    EXPECT_FALSE(game::parsePurchases(text, &why)) << text;
    // The reason needs only to contain the expected words.
    EXPECT_NE(why.find(reason), std::string::npos) << text << ": " << why;
  }
}

TEST(PurchaseRecords, AListFromBeforeIdsReadsAsAskedWithoutAnId) {
  auto read = game::parsePurchases("[{\"product\":\"p\",\"currency\":\"Coin\",\"amount\":400}]", nullptr);
  // Stops here on a failed parse, since the next line dereferences the result.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->at(0), (PurchaseRecord{"", "p", "Coin", 0, 400, game::PurchaseState::Asked}));
}

TEST(PurchaseRecords, MintedIdsAreLongRandomAndDistinct) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    std::string id = game::mintPurchaseId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(hostproto::isPurchaseId(id));
    // insert() reports false for an id already in the set.
    EXPECT_TRUE(seen.insert(id).second) << "an id came twice";
  }
}

}  // namespace
