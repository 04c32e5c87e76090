// Purchases: what the shop is answered and what is recorded.
#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "HostFixture.h"
#include "protocol/HostProtocol.h"
#include "engine/ui/Utf8.h"
#include "game/audit/UiAuditStates.h"
#include "game/services/ShopPrices.h"
#include "host/HostTexts.h"
#include "host/PurchaseConfirm.h"
#include "host/ProductCatalogue.h"
#include "support/FileBytes.h"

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

namespace {

using hosttest::HostTest;

constexpr const char* kAcknowledged = "SELECT product_id, acknowledged FROM purchases ORDER BY rowid";

TEST_F(HostTest, ASaleIsOwedAtEveryStartUntilTheGameAcknowledgesIt) {
  start();
  EXPECT_EQ(owedAtStart, std::optional<std::string>("")) << "an empty list is sent too";
  for (const char* product : {"twelveheroes.recharge.1", "twelveheroes.recharge.9", "twelveheroes.recharge.1"})
    ASSERT_EQ(purchase(product), "1");
  start();
  EXPECT_EQ(owedAtStart, "twelveheroes.recharge.1,twelveheroes.recharge.9,twelveheroes.recharge.1");

  call("SendPurchaseAck", {"twelveheroes.recharge.1"});  // the oldest sale of the product
  start();
  EXPECT_EQ(owedAtStart, "twelveheroes.recharge.9,twelveheroes.recharge.1");
  call("SendPurchaseAck", {"twelveheroes.recharge.9"});
  call("SendPurchaseAck", {"twelveheroes.recharge.1"});
  call("SendPurchaseAck", {"twelveheroes.recharge.1"});  // nothing left to acknowledge
  EXPECT_TRUE(logged("SendPurchaseAck of twelveheroes.recharge.1 with no paid, unacknowledged purchase"));
  EXPECT_TRUE(answers().empty()) << "an acknowledgement is not answered";
  start();
  EXPECT_EQ(owedAtStart, "");
  stop();
  EXPECT_EQ(query(file("purchases.sqlite"), kAcknowledged),
            (hosttest::Rows{{"twelveheroes.recharge.1", "1"}, {"twelveheroes.recharge.9", "1"}, {"twelveheroes.recharge.1", "1"}}));
}

TEST_F(HostTest, SalesRecordedBeforeAcknowledgementsExistedAreNotOwed) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file("purchases.sqlite").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE purchases(transaction_id TEXT PRIMARY KEY NOT NULL, product_id TEXT NOT NULL,"
                           " time TEXT NOT NULL);"
                           "INSERT INTO purchases VALUES('desktop-old', 'twelveheroes.recharge.3', '2025-01-01T00:00:00.000Z');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  start();
  EXPECT_EQ(owedAtStart, "");
  ASSERT_EQ(purchase("twelveheroes.recharge.4"), "1");
  start();
  EXPECT_EQ(owedAtStart, "twelveheroes.recharge.4");
}

TEST_F(HostTest, AnAcknowledgementTakesOneProductId) {
  start();
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"a", "b"}}) {
    try {
      call("SendPurchaseAck", args);
      ADD_FAILURE() << "no error for " << args.size() << " arguments";
    } catch (const engine::HostCallError& e) {
      EXPECT_NE(std::string(e.what()).find("SendPurchaseAck takes 1 argument (purchaseId)"), std::string::npos) << e.what();
    }
  }
}

}  // namespace

namespace {

using hosttest::HostTest;
using hosttest::query;
using host::ConfirmAnswer;

constexpr const char* kSales = "SELECT product_id FROM purchases ORDER BY rowid";

// Before a sale is charged the player is asked, with the product and its price; only Buy
// charges. Cancel, and a question that could not be shown, are declined purchases.
TEST_F(HostTest, TheQuestionBeforeAPurchaseDecidesWhetherItIsCharged) {
  struct Case {
    ConfirmAnswer answer;
    const char* shopResult;
    const char* logged;
  };
  const Case cases[] = {
      {ConfirmAnswer::Cancel, "Purchase declined",
       "the player cancelled the purchase of twelveheroes.recharge.3 (2000 coins, $4.99); nothing is charged"},
      {ConfirmAnswer::NotAsked, "Purchase declined", "could not be put to the player for confirmation"},
      {ConfirmAnswer::Buy, "1", "the player confirmed the purchase of twelveheroes.recharge.3"},
  };
  std::vector<host::PurchaseQuestion> asked;
  ConfirmAnswer next = ConfirmAnswer::Buy;
  auto options = defaults();
  options.confirmPurchase = [&](const host::PurchaseQuestion& q, const host::ConfirmAnswered& answered) {
    asked.push_back(q);
    answered(next);
  };
  start(options);
  for (const Case& c : cases) {
    next = c.answer;
    EXPECT_EQ(purchase("twelveheroes.recharge.3"), c.shopResult);
    EXPECT_TRUE(logged(c.logged)) << c.logged;
  }
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].product, host::findProduct("twelveheroes.recharge.3"));
  EXPECT_EQ(asked[0].title, "Confirm your purchase");
  EXPECT_EQ(asked[0].text, "Buy 2000 coins for $4.99?");
  EXPECT_EQ(asked[0].buy, "Buy");
  EXPECT_EQ(asked[0].cancel, "Cancel");
  // Nothing to ask about: an unknown product, and every purchase with --store decline.
  EXPECT_EQ(purchase("twelveheroes.recharge.10"), "Unknown product.");
  options.declinePurchases = true;
  start(options);
  EXPECT_EQ(purchase("twelveheroes.recharge.3"), "Purchase declined");
  EXPECT_EQ(asked.size(), 3u);
  stop();
  EXPECT_EQ(query(file("purchases.sqlite"), kSales), (hosttest::Rows{{"twelveheroes.recharge.3"}}))
      << "only the sale the player bought is recorded";
}

// The question names what the currency and tier buy, from the table the game credits by.
TEST(PurchaseQuestion, NamesWhatTheSaleCreditsAndItsPrice) {
  const host::Product& top = host::catalogue().back();
  EXPECT_EQ(host::purchaseQuestion(host::catalogue().front(), "Coin", 1).text, "Buy 400 coins for $0.99?");
  EXPECT_EQ(host::purchaseQuestion(top, "Diamond", 9).text, "Buy 10000 diamonds for $99.99?");
  EXPECT_EQ(host::purchaseQuestion(top, "Coin", 9).text, "Buy 40000 coins for $99.99?");
  // A sale the table does not have is named by its product.
  EXPECT_EQ(host::purchaseQuestion(top, "Ruby", 9).text, "Buy Recharge pack 9 for $99.99?");
  // The layout audit shows the longest question there can be: the longest sale name at the
  // longest price a tier shows, which is longer than any the catalogue asks.
  std::string longestName;
  std::size_t longestAsked = 0;
  for (const char* currency : {"Coin", "Diamond"})
    for (int tier = 1; tier <= 9; ++tier) {
      std::string name = host::text::saleName(currency, tier);
      if (name.size() > longestName.size()) longestName = name;
      longestAsked = std::max(longestAsked, host::purchaseQuestion(host::catalogue()[tier - 1], currency, tier).text.size());
    }
  std::string longest = host::text::confirmQuestion(longestName, std::string(game::ShopPrices::kMaxPriceLength, 'W'));
  EXPECT_EQ(longest, game::kLongestPurchaseQuestion);
  EXPECT_LE(longestAsked, longest.size());
}

// The player answers in a later frame: the sale waits, unrecorded, and is answered then; a
// second question while one is open is not shown, so its purchase is declined; an answer
// that comes after the host is gone changes nothing.
TEST_F(HostTest, ALateAnswerSellsThenAndAnAnswerAfterTheHostIsGoneIsIgnored) {
  std::vector<host::ConfirmAnswered> waiting;
  auto options = defaults();
  options.confirmPurchase = [&](const host::PurchaseQuestion&, host::ConfirmAnswered answered) {
    if (!waiting.empty()) return answered(host::ConfirmAnswer::NotAsked);
    waiting.push_back(std::move(answered));
  };
  start(options);
  call("SendPurchase", {"twelveheroes.recharge.2", "late-1", "Diamond", "2"});
  EXPECT_TRUE(answers().empty()) << "answered before the player did";
  EXPECT_EQ(purchase("twelveheroes.recharge.1"), "Purchase declined") << "a second question at once";
  ASSERT_EQ(waiting.size(), 1u);
  waiting[0](host::ConfirmAnswer::Buy);
  auto got = answers();
  ASSERT_EQ(got.size(), 1u);
  auto read = hostproto::parseShopAnswer(got[0].arg);
  EXPECT_EQ(read.answer.purchaseId, "late-1");
  EXPECT_EQ(read.answer.state, hostproto::kPaid);
  EXPECT_TRUE(logged("the player confirmed the purchase of twelveheroes.recharge.2 (300 diamonds, $2.99)"));

  waiting.clear();
  call("SendPurchase", {"twelveheroes.recharge.3", "late-2", "Coin", "3"});
  ASSERT_EQ(waiting.size(), 1u);
  stop();
  waiting[0](host::ConfirmAnswer::Buy);
  EXPECT_EQ(query(file("purchases.sqlite"), "SELECT purchase_id FROM purchases ORDER BY rowid"),
            (hosttest::Rows{{"late-1"}}));
}

TEST_F(HostTest, ScriptedAnswersAreTakenInOrderAndAnEmptyQueueBuys) {
  host::ConfirmQueue queue;
  queue.push(ConfirmAnswer::Cancel);
  queue.push(ConfirmAnswer::Buy);
  queue.push(ConfirmAnswer::Cancel);
  auto options = defaults();
  options.confirmPurchase = queue.confirm();
  start(options);
  std::vector<std::string> got;
  for (int i = 0; i < 5; ++i) got.push_back(purchase("twelveheroes.recharge.1"));
  EXPECT_EQ(got, (std::vector<std::string>{"Purchase declined", "1", "Purchase declined", "1", "1"}));
  EXPECT_EQ(queue.queued(), 0u);
}

// The host's start: what it owes, then its prices; the catalogue sells exactly the products
// the hub's layout names, at prices a tier has room for.
TEST_F(HostTest, AStartSendsThePricesOfTheProductsTheShopSells) {
  start();
  ASSERT_TRUE(pricesAtStart) << "no single ProductPrices after OwedPurchases at the start";
  auto prices = hostproto::parsePriceList(*pricesAtStart);
  ASSERT_TRUE(prices) << *pricesAtStart;
  auto scene = nlohmann::json::parse(readBytes(std::filesystem::path(TH_SOURCE_DIR) / "game/scenes/UiScene.json"));
  std::vector<std::string> layoutIds = scene["objects"][0]["components"][0]["ProductIds"];
  ASSERT_EQ(prices->size(), layoutIds.size());
  ASSERT_EQ(host::catalogue().size(), layoutIds.size());
  for (std::size_t i = 0; i < layoutIds.size(); ++i) {
    EXPECT_EQ((*prices)[i].productId, layoutIds[i]);
    EXPECT_EQ((*prices)[i].price, host::catalogue()[i].price);
    EXPECT_FALSE((*prices)[i].price.empty());
    EXPECT_LE(engine::utf16Length((*prices)[i].price), game::ShopPrices::kMaxPriceLength) << (*prices)[i].price;
  }
}

}  // namespace

namespace {

// What a phone store does and the desktop host now copies: a purchase known by the game's
// id, answered by id, pending for as long as the payment takes (also across a restart),
// never charged twice for one id, and acknowledged by id.
TEST_F(HostTest, APurchaseIsKeptUnderItsIdPendingAcrossARestartAndAcknowledgedById) {
  auto options = defaults();
  options.pendingPurchases = true;
  start(options);
  ASSERT_EQ(purchase("twelveheroes.recharge.9", "Diamond"), "pending");
  const std::string id = lastPurchaseId;
  EXPECT_EQ(ask("SendPurchase", {"twelveheroes.recharge.9", id, "Diamond", "9"}, "ShopResult"),
            hostproto::formatPurchaseAnswer({id, "pending", "twelveheroes.recharge.9", "Diamond", 9, {}}))
      << "the same id again is answered, not charged again";
  start(options);  // the game and its host stop; the payment is still pending
  auto owed = hostproto::parseOwedList(*owedListAtStart);
  ASSERT_EQ(owed.purchases.size(), 1u) << *owedListAtStart;
  EXPECT_EQ(owed.purchases[0], (hostproto::PurchaseAnswer{id, "pending", "twelveheroes.recharge.9", "Diamond", 9, {}}));
  ASSERT_TRUE(host->completePending(true));
  auto completed = answers();
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0].arg,
            hostproto::formatPurchaseAnswer({id, "paid", "twelveheroes.recharge.9", "Diamond", 9, {}}))
      << "an unasked completion names what was bought";
  EXPECT_FALSE(host->completePending(true)) << "nothing else is pending";
  call("SendPurchaseAck", {id});
  EXPECT_TRUE(logged("the game credited " + id));
  start(options);
  EXPECT_EQ(owedAtStart, "");
}

TEST_F(HostTest, ALedgerThatCannotBeReadSaysSoInsteadOfOwingNothing) {
  std::filesystem::create_directories(file("purchases.sqlite"));  // a folder where the file should be
  start();
  auto owed = hostproto::parseOwedList(*owedListAtStart);
  EXPECT_FALSE(owed.known) << *owedListAtStart;
}

}  // namespace
