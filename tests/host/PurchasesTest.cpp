// Purchases: what the shop is answered and what is recorded.
#include <set>

#include "HostFixture.h"

namespace {

using hosttest::HostTest;
using hosttest::query;

const char* const kProducts[] = {
    "twelveheroes.recharge.1", "twelveheroes.recharge.2", "twelveheroes.recharge.3",
    "twelveheroes.recharge.4", "twelveheroes.recharge.5", "twelveheroes.recharge.6",
    "twelveheroes.recharge.7", "twelveheroes.recharge.8", "twelveheroes.recharge.9",
};

constexpr const char* kPurchases = "SELECT transaction_id, product_id, time FROM purchases ORDER BY rowid";

TEST_F(HostTest, EveryPurchaseOfAKnownProductSucceedsAndIsRecordedOnce) {
  start();
  for (const char* product : kProducts) EXPECT_EQ(purchase(product), "1") << product;
  clock.advance(2);
  EXPECT_EQ(purchase(kProducts[2]), "1") << "the same product can be bought again";
  stop();

  auto rows = query(file("purchases.sqlite"), kPurchases);
  ASSERT_EQ(rows.size(), 10u);
  std::set<std::string> transactions;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][1], kProducts[i < 9 ? i : 2]);
    EXPECT_EQ(rows[i][2], i < 9 ? "2026-01-02T03:04:05.678Z" : "2026-01-02T03:04:07.678Z");
    transactions.insert(rows[i][0]);
  }
  EXPECT_EQ(transactions.size(), rows.size()) << "transaction ids must differ";
}

TEST_F(HostTest, RecordsSurviveARestartAndNewOnesAreAdded) {
  start();
  ASSERT_EQ(purchase(kProducts[0]), "1");
  start();
  ASSERT_EQ(purchase(kProducts[0]), "1");
  stop();
  EXPECT_EQ(query(file("purchases.sqlite"), kPurchases).size(), 2u);
}

TEST_F(HostTest, UnknownProductsFailAndAreNotRecorded) {
  const char* const unknown[] = {
      "", "twelveheroes.recharge.0", "twelveheroes.recharge.10", "twelveheroes.recharge.",
      "TwelveHeroes.recharge.1", "twelveheroes.recharge.1 ", "twelveheroes.recharge.1\n",
  };
  start();
  for (const char* product : unknown) EXPECT_EQ(purchase(product), "Unknown product.") << product;
  stop();
  EXPECT_TRUE(query(file("purchases.sqlite"), kPurchases).empty());
}

TEST_F(HostTest, DeclineModeDeclinesEveryPurchase) {
  auto options = defaults();
  options.declinePurchases = true;
  start(options);
  for (const char* product : {kProducts[0], kProducts[8], "no.such.product"})
    EXPECT_EQ(purchase(product), "Purchase declined") << product;
  stop();
  EXPECT_TRUE(query(file("purchases.sqlite"), kPurchases).empty());
}

}  // namespace
