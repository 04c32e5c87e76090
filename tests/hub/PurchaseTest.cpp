// Purchases in the whole game: answers that come while a screen without the hub overlay is
// loaded, purchases kept across a restart and settled by the host's owed list, a kill at
// any write of a purchase, and a damaged stored list.
#include <gtest/gtest.h>

#include <optional>

#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreFaults.h"
#include "game/core/GamePrefers.h"
#include "hub/HubWorld.h"
#include "protocol/HostProtocol.h"
#include "support/TempDir.h"

namespace {

namespace p = testing_support::hubpath;
using testing_support::GameWorld;

std::string productId(int tier) { return "twelveheroes.recharge." + std::to_string(tier); }

// The store's keys and values, but the purchase service's own.
std::vector<std::pair<std::string, engine::PrefValue>> othersThan(const std::string& prefix,
                                                                  const std::vector<engine::PrefEntry>& entries) {
  std::vector<std::pair<std::string, engine::PrefValue>> out;
  for (const auto& e : entries)
    if (e.key.rfind(prefix, 0) != 0 && e.key != "CreditedPurchases") out.emplace_back(e.key, e.value);
  return out;
}

// The real game on a store file that outlives the world, so a second world is a restart.
struct ShopGame : GameWorld {
  explicit ShopGame(const TempDir& dir) {
    engine.setPrefs(engine::openSqliteStore(dir / "prefs.sqlite", engine.log(), faults));
    if (!prefs().hasKey("Coin")) {
      game::writeFirstRunProfile();
      prefs().setString("myName", "Harry");  // a returning player: the start screen keeps the profile
    }
  }
  std::shared_ptr<engine::StoreFaults> faults = std::make_shared<engine::StoreFaults>();
  // Opens a shop, buys one tier and closes the shop again.
  void buy(bool coins, int tier) {
    tap(coins ? p::kCoinCharge : p::kDiaCharge);
    tap(coins ? p::coinTier(tier) : p::diaTier(tier));
    tap((coins ? p::kCoinShop : p::kDiaShop) + "/CloseBtn");
  }
  std::vector<std::string> purchaseIds() {
    std::vector<std::string> out;
    for (auto& c : host->callsOf("SendPurchase")) out.push_back(c.args.at(1));
    return out;
  }
  std::vector<std::string> acks() {
    std::vector<std::string> out;
    for (auto& c : host->callsOf("SendPurchaseAck")) out.push_back(c.args.at(0));
    return out;
  }
};

// The audit's case: a coin purchase answered while the battle (or the start screen) is
// loaded was dropped and every later purchase was paid one behind.
TEST(Purchases, AnAnswerWithNoOverlayLoadedCreditsThePurchaseItAnswers) {
  for (const char* elsewhere : {"BattleScene", "StartScene"}) {
    SCOPED_TRACE(elsewhere);
    TempDir dir;
    ShopGame w(dir);
    int coins = w.prefs().getInt("Coin"), diamonds = w.prefs().getInt("Diamond");
    w.open("AdvScene");
    w.buy(true, 1);
    if (std::string(elsewhere) == "BattleScene") w.tap("Canvas/ChallengeBtn");
    else w.h.load(elsewhere);
    w.h.frames(1);
    ASSERT_EQ(w.engine.activeSceneName(), elsewhere);
    ASSERT_EQ(w.engine.findComponent<game::ManagerUi>(), nullptr);
    w.answer("UiManager", "ShopResult", "1");
    EXPECT_EQ(w.prefs().getInt("Coin"), coins + 400);
    EXPECT_TRUE(w.sent("Charge_Success", "Coin_400"));

    w.open("AdvScene");
    EXPECT_EQ(w.text(p::kCoin), std::to_string(coins + 400));
    w.buy(false, 9);
    w.answer("UiManager", "ShopResult", "1");
    EXPECT_EQ(w.prefs().getInt("Diamond"), diamonds + 10000);
    EXPECT_EQ(w.prefs().getInt("Coin"), coins + 400);
    EXPECT_TRUE(w.sent("Charge_Success", "Diamond_10000"));
    EXPECT_EQ(w.acks(), w.purchaseIds()) << "each credit is acknowledged by its purchase id";
    EXPECT_EQ(w.prefs().getString("PendingPurchases"), "[]");
  }
}

TEST(Purchases, APurchaseUnansweredAtQuitIsSettledByTheOwedListOfTheNextStart) {
  struct Case {
    const char* name;
    const char* owed;  // what the host owes at the next start
    int coinsCredited;
    std::vector<std::string> acks;
  };
  const Case cases[] = {
      {"paid", "twelveheroes.recharge.2", 1200, {productId(2)}},
      {"never paid", "", 0, {}},
      {"paid twice, one credited before the quit", "twelveheroes.recharge.2,twelveheroes.recharge.2", 1200,
       {productId(2), productId(2)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    int coins = 0;
    {
      ShopGame w(dir);
      coins = w.prefs().getInt("Coin");
      w.open("AdvScene");
      w.buy(true, 2);
    }  // quit before the answer
    ShopGame w(dir);
    w.open("StartScene");
    EXPECT_EQ(w.prefs().getInt("Coin"), coins) << "nothing is credited before the host says so";
    w.answer("UiManager", "OwedPurchases", c.owed);
    EXPECT_EQ(w.prefs().getInt("Coin"), coins + c.coinsCredited);
    EXPECT_EQ(w.acks(), c.acks);
    EXPECT_EQ(w.prefs().getString("PendingPurchases"), "[]");
    w.answer("UiManager", "OwedPurchases", c.owed);  // a second list is not a second credit
    EXPECT_EQ(w.prefs().getInt("Coin"), coins + c.coinsCredited);
  }
}

// A purchase left from the last run never takes the answer of a purchase of this run.
TEST(Purchases, AnswersOfThisRunSettleOnlyPurchasesOfThisRun) {
  TempDir dir;
  int coins = 0, diamonds = 0;
  {
    ShopGame w(dir);
    coins = w.prefs().getInt("Coin");
    diamonds = w.prefs().getInt("Diamond");
    w.open("AdvScene");
    w.buy(true, 1);
  }
  ShopGame w(dir);
  w.open("AdvScene");
  w.buy(false, 9);
  w.answer("UiManager", "ShopResult", "1");
  EXPECT_EQ(w.prefs().getInt("Diamond"), diamonds + 10000);
  EXPECT_EQ(w.prefs().getInt("Coin"), coins);
  EXPECT_EQ(w.text(p::kTipText), "Purchase Succeed");
  w.answer("UiManager", "OwedPurchases", productId(1));
  EXPECT_EQ(w.prefs().getInt("Coin"), coins + 400);
}

TEST(Purchases, ADamagedStoredListIsKeptAsideAndLosesNothingElse) {
  TempDir dir;
  ShopGame w(dir);
  w.prefs().setString("PendingPurchases", "[{\"product\":");
  int coins = w.prefs().getInt("Coin");
  w.open("AdvScene");
  auto before = othersThan("PendingPurchases", w.prefs().entries());
  w.buy(true, 1);
  EXPECT_TRUE(w.logMentions("\"PendingPurchases\" is not a list of purchases"));
  EXPECT_EQ(w.prefs().getString("PendingPurchasesDamaged"), "[{\"product\":");
  EXPECT_TRUE(othersThan("PendingPurchases", w.prefs().entries()) == before) << "another key changed";
  w.answer("UiManager", "ShopResult", "1");
  EXPECT_EQ(w.prefs().getInt("Coin"), coins + 400);
}

}  // namespace

namespace {

// Killed at any write of a purchase (a store fault, not timing), the next start ends with
// the purchase credited exactly once, or not at all when the game died before asking.
TEST(Purchases, KilledAtAnyWriteOfAPurchaseTheNextStartCreditsItOnce) {
  std::int64_t writes = 0;
  {
    TempDir dir;
    ShopGame w(dir);
    w.open("AdvScene");
    std::int64_t start = w.faults->writes;
    w.buy(true, 1);
    w.answer("UiManager", "ShopResult", "1");
    writes = w.faults->writes - start;
  }
  ASSERT_EQ(writes, 5) << "the press stores the purchases and the credited ids; the credit writes the coins and both";
  for (int kill = 1; kill <= writes + 1; ++kill) {
    SCOPED_TRACE(kill <= writes ? "killed before write " + std::to_string(kill) : std::string("not killed"));
    TempDir dir;
    int coins = 0;
    std::string owed;
    {
      ShopGame w(dir);
      coins = w.prefs().getInt("Coin");
      w.open("AdvScene");
      if (kill <= writes) w.faults->killBeforeWrite = kill;
      w.buy(true, 1);
      // A game that died before its call asked nothing; one that died before its
      // acknowledgement leaves the sale owed.
      if (kill > 2 && kill <= writes) owed = productId(1);
      w.answer("UiManager", "ShopResult", "1");
    }
    ShopGame w(dir);
    w.open("StartScene");
    w.answer("UiManager", "OwedPurchases", owed);
    EXPECT_EQ(w.prefs().getInt("Coin"), kill <= 2 ? coins : coins + 400);
    EXPECT_EQ(w.prefs().getString("PendingPurchases"), "[]");
  }
}

}  // namespace

namespace {

std::string answerOf(const std::string& id, const char* state) {
  return hostproto::formatPurchaseAnswer({id, state, {}, {}, 0, {}});
}

// Real stores answer late, out of order, twice, and lose declines: every answer names its
// purchase, so each credits the tier pressed, once.
TEST(Purchases, AnswersByIdCreditThePurchaseTheyNameWhateverTheirOrder) {
  TempDir dir;
  ShopGame w(dir);
  int coins = w.prefs().getInt("Coin"), diamonds = w.prefs().getInt("Diamond");
  w.open("AdvScene");
  w.buy(true, 1);
  w.buy(false, 9);
  w.buy(true, 3);
  auto ids = w.purchaseIds();
  ASSERT_EQ(ids.size(), 3u);
  w.answer("UiManager", "ShopResult", answerOf(ids[1], "paid"));   // the last asked answers first
  w.answer("UiManager", "ShopResult", answerOf(ids[1], "paid"));   // and twice
  w.answer("UiManager", "ShopResult", answerOf(ids[0], "declined"));
  EXPECT_EQ(w.prefs().getInt("Diamond"), diamonds + 10000);
  EXPECT_EQ(w.prefs().getInt("Coin"), coins);
  w.answer("UiManager", "ShopResult", "1");  // a host of the first protocol: the oldest unanswered
  EXPECT_EQ(w.prefs().getInt("Coin"), coins + 2000);
  EXPECT_TRUE(w.logMentions("without a purchase id settles the oldest purchase of this run"));
  EXPECT_EQ(w.acks(), (std::vector<std::string>{ids[1], ids[1], ids[2]})) << "a repeated paid is acknowledged again";
  EXPECT_EQ(w.prefs().getString("PendingPurchases"), "[]");
}

// A pending payment stays a purchase: across a quit, through the host's list, until its
// completion (unasked, in a later run) credits it once.
TEST(Purchases, APendingPaymentIsCreditedWhenItCompletesInALaterRun) {
  TempDir dir;
  int coins = 0;
  std::string id;
  {
    ShopGame w(dir);
    coins = w.prefs().getInt("Coin");
    w.open("AdvScene");
    w.buy(true, 2);
    id = w.purchaseIds().at(0);
    w.answer("UiManager", "ShopResult", answerOf(id, "pending"));
    EXPECT_EQ(w.text(p::kTipText), "Your payment is pending. It is credited when it completes.");
    EXPECT_EQ(w.prefs().getInt("Coin"), coins);
  }
  ShopGame w(dir);
  w.open("AdvScene");
  hostproto::PurchaseAnswer owed{id, "pending", productId(2), "Coin", 2, {}};
  w.answer("UiManager", "OwedPurchases", hostproto::formatOwedList({owed}));
  EXPECT_NE(w.prefs().getString("PendingPurchases"), "[]") << "a pending purchase is not dropped";
  owed.state = "paid";
  w.answer("UiManager", "ShopResult", hostproto::formatPurchaseAnswer(owed));
  EXPECT_EQ(w.prefs().getInt("Coin"), coins + 1200);
  EXPECT_EQ(w.acks(), std::vector<std::string>{id});
  w.answer("UiManager", "OwedPurchases", hostproto::formatOwedList({owed}));  // the ack was lost
  EXPECT_EQ(w.prefs().getInt("Coin"), coins + 1200) << "credited once";
}

// What the host owes decides: a host that cannot read its records settles nothing; a paid
// purchase the game has no record of is credited with the tier and currency the host kept.
TEST(Purchases, TheHostsListCreditsWhatItKeptAndAnUnknownListDropsNothing) {
  TempDir dir;
  int diamonds = 0;
  std::string id;
  {
    ShopGame w(dir);
    diamonds = w.prefs().getInt("Diamond");
    w.open("AdvScene");
    w.buy(false, 4);
    id = w.purchaseIds().at(0);
  }
  ShopGame w(dir);
  w.open("StartScene");
  w.answer("UiManager", "OwedPurchases", hostproto::formatOwedUnknown("cannot read"));
  EXPECT_EQ(w.engine.findComponent<game::ManagerUi>(), nullptr);
  EXPECT_NE(w.prefs().getString("PendingPurchases"), "[]") << "unknown is not nothing";
  w.prefs().setString("PendingPurchases", "");  // and even with the record lost
  hostproto::PurchaseAnswer kept{id, "paid", productId(4), "Diamond", 4, {}};
  ShopGame again(dir);
  again.open("StartScene");
  again.answer("UiManager", "OwedPurchases", hostproto::formatOwedList({kept}));
  EXPECT_EQ(again.prefs().getInt("Diamond"), diamonds + 1000);
  EXPECT_EQ(again.acks(), std::vector<std::string>{id});
}

// Delete User while a purchase is unanswered: the late answer is credited to the fresh
// profile, on top of its first-run values, once the profile starts.
TEST(Purchases, APurchasePaidAfterDeleteUserIsCreditedToTheFreshProfile) {
  TempDir dir;
  ShopGame w(dir);
  w.open("AdvScene");
  w.buy(true, 9);
  std::string id = w.purchaseIds().at(0);
  game::PurchaseService::of(w.engine).keepThrough([&] { w.prefs().deleteAll(); });
  w.open("StartScene");  // the first-run values
  w.answer("UiManager", "ShopResult", answerOf(id, "paid"));
  EXPECT_EQ(w.prefs().getInt("Coin"), 1000) << "not credited into a profile the start writes over";
  EXPECT_TRUE(w.acks().empty());
  game::writeFirstRunProfile();
  w.prefs().setString("myName", "Ann");
  game::PurchaseService::of(w.engine).profileStarted();
  EXPECT_EQ(w.prefs().getInt("Coin"), 1000 + 40000);
  EXPECT_EQ(w.acks(), std::vector<std::string>{id});
}

// A credit the store cannot write yet is not acknowledged: the host goes on owing it until
// the file has it.
TEST(Purchases, NoAcknowledgementBeforeTheCreditIsInTheFile) {
  TempDir dir;
  ShopGame w(dir);
  int diamonds = w.prefs().getInt("Diamond");
  w.open("AdvScene");
  w.buy(false, 9);
  w.faults->full = true;
  w.answer("UiManager", "ShopResult", answerOf(w.purchaseIds().at(0), "paid"));
  EXPECT_EQ(w.prefs().getInt("Diamond"), diamonds + 10000);
  EXPECT_TRUE(w.acks().empty());
  EXPECT_EQ(w.text(p::kTipText), "Purchase Succeed. It is saved once the game's folder can be written.");
  w.h.waitGame(3);
  EXPECT_TRUE(w.acks().empty()) << "still not in the file";
  w.faults->full = false;
  w.h.waitGame(3);
  EXPECT_EQ(w.acks(), w.purchaseIds());
}

TEST(Purchases, HostMessagesAreBounded) {

  TempDir dir;
  ShopGame w(dir);
  w.open("AdvScene");
  w.answer("UiManager", "ProductPrices", "\"" + std::string(300 * 1024, 'x') + "\"");
  EXPECT_TRUE(w.logMentions("dropped: its argument is"));
  std::string many = "{";
  for (int i = 0; i < 5000; ++i) many += (i ? "," : "") + std::string("\"p") + std::to_string(i) + "\":\"$1\"";
  w.answer("UiManager", "ProductPrices", many + "}");
  EXPECT_TRUE(w.logMentions("4000 entries are not read"));
}

}  // namespace
