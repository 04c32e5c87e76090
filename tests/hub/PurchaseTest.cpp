// Purchases in the whole game: answers that come while a screen without the hub overlay is
// loaded, purchases kept across a restart and settled by the host's owed list, a kill at
// any write of a purchase, and a damaged stored list.
#include <gtest/gtest.h>

#include <optional>

#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreFaults.h"
#include "game/core/GamePrefers.h"
#include "hub/HubWorld.h"
#include "support/TempDir.h"

namespace {

namespace p = testing_support::hubpath;
using testing_support::GameWorld;

std::string productId(int tier) { return "twelveheroes.recharge." + std::to_string(tier); }

// The store's keys and values, but those starting with `prefix`.
std::vector<std::pair<std::string, engine::PrefValue>> othersThan(const std::string& prefix,
                                                                  const std::vector<engine::PrefEntry>& entries) {
  std::vector<std::pair<std::string, engine::PrefValue>> out;
  for (const auto& e : entries)
    if (e.key.rfind(prefix, 0) != 0) out.emplace_back(e.key, e.value);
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
    EXPECT_EQ(w.acks(), (std::vector<std::string>{productId(1), productId(9)}));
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
  ASSERT_EQ(writes, 3) << "the press stores the purchase; the credit writes the coins and the list";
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
      if (kill > 1 && kill <= writes) owed = productId(1);
      w.answer("UiManager", "ShopResult", "1");
    }
    ShopGame w(dir);
    w.open("StartScene");
    w.answer("UiManager", "OwedPurchases", owed);
    EXPECT_EQ(w.prefs().getInt("Coin"), kill == 1 ? coins : coins + 400);
    EXPECT_EQ(w.prefs().getString("PendingPurchases"), "[]");
  }
}

}  // namespace
