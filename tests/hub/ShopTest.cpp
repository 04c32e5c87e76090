// The two shops: opening and closing, the nine tiers with their amounts and product ids,
// and the purchase results credited to the purchase they answer.
#include <gtest/gtest.h>

#include <limits>

#include "hub/HubWorld.h"
#include "protocol/HostProtocol.h"

using testing_support::HubWorld;
namespace p = testing_support::hubpath;

namespace {

const int kAmounts[] = {100, 300, 500, 1000, 1500, 2000, 3000, 5000, 10000};

std::string productId(int tier) { return "twelveheroes.recharge." + std::to_string(tier); }

// Opens a shop, buys one tier and closes the shop again.
void buy(HubWorld& w, bool coins, int tier) {
  w.tap(coins ? p::kCoinCharge : p::kDiaCharge);
  w.tap(coins ? p::coinTier(tier) : p::diaTier(tier));
  w.tap((coins ? p::kCoinShop : p::kDiaShop) + "/CloseBtn");
}

TEST(Shop, OpeningAndClosingTheShops) {
  HubWorld w;
  w.open("AdvScene");
  w.tap(p::kCoinCharge);
  EXPECT_TRUE(w.shown(p::kBackdrop));
  EXPECT_TRUE(w.shown(p::kCoinShop));
  EXPECT_FALSE(w.shown(p::kDiaShop));
  EXPECT_EQ(w.hub()->isCoinOrDia, 1);
  EXPECT_TRUE(w.sent("Show_Coin_Charge_Panel"));
  // The currency bar stays reachable; the diamond shop replaces the coin shop.
  w.tap(p::kDiaCharge);
  EXPECT_FALSE(w.shown(p::kCoinShop));
  EXPECT_TRUE(w.shown(p::kDiaShop));
  EXPECT_EQ(w.hub()->isCoinOrDia, -1);
  EXPECT_TRUE(w.sent("Show_Dia_Charge_Panel"));
  w.tap(p::kDiaShop + "/CloseBtn");
  for (auto* panel : {&p::kBackdrop, &p::kCoinShop, &p::kDiaShop}) EXPECT_FALSE(w.shown(*panel));
  EXPECT_TRUE(w.sent("Close_Charge_Panel"));
  EXPECT_EQ(w.hub()->isCoinOrDia, -1);
  EXPECT_EQ(w.plays("Click"), 3);
}

// The shop on screen is the one bought from: the "+" of the other currency replaces it, and
// a tier credits the currency of the panel it stands in.
TEST(Shop, WhatIsShownIsWhatIsBought) {
  HubWorld w;
  w.open("AdvScene");
  w.tap(p::kDiaCharge);
  w.tap(p::kCoinCharge);  // the audit's case: the diamond panel stayed drawn on top
  EXPECT_FALSE(w.shown(p::kDiaShop));
  std::string why;
  EXPECT_FALSE(w.h.tap(p::diaTier(1), &why)) << "the diamond tier can still be tapped";
  w.tap(p::coinTier(1));
  w.shopResult("1");
  EXPECT_EQ(w.prefs().getInt("Coin"), 1400);
  EXPECT_EQ(w.prefs().getInt("Diamond"), 0);

  // Whatever the flag says, a diamond tier buys diamonds.
  w.tap(p::kTipBack);
  w.tap(p::kDiaCharge);
  w.hub()->isCoinOrDia = 1;
  w.tap(p::diaTier(1));
  w.shopResult("1");
  EXPECT_EQ(w.prefs().getInt("Diamond"), 100);
  EXPECT_EQ(w.prefs().getInt("Coin"), 1400);
}

TEST(Shop, EveryTierShowsItsAmountAndBuysItsProductInBothShops) {
  for (int tier = 1; tier <= 9; ++tier) {
    SCOPED_TRACE(tier);
    HubWorld w;
    w.open("AdvScene");
    EXPECT_EQ(w.text(p::coinTier(tier) + "/Amount"), std::to_string(kAmounts[tier - 1] * 4));
    EXPECT_EQ(w.text(p::diaTier(tier) + "/Amount"), std::to_string(kAmounts[tier - 1]));
    w.tap(p::kCoinCharge);
    w.tap(p::coinTier(tier));
    EXPECT_EQ(w.hub()->ReChargeNum, kAmounts[tier - 1] * 4);
    w.shopResult("1");
    w.tap(p::kTipBack);
    w.tap(p::kDiaCharge);
    w.tap(p::diaTier(tier));
    EXPECT_EQ(w.hub()->ReChargeNum, kAmounts[tier - 1]);
    EXPECT_EQ(w.purchases(), (std::vector<std::string>{productId(tier), productId(tier)}));
    auto events = w.events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Charge_Btn_Click=1"), 2);
  }
}

struct CreditCase {
  bool coins;
  int tier;
  const char* key;
  int credited;
  const char* value;
};

TEST(Shop, ASuccessfulPurchaseCreditsItsCurrency) {
  const CreditCase cases[] = {
      {true, 1, "Coin", 400, "Coin_400"},
      {true, 9, "Coin", 40000, "Coin_40000"},
      {false, 1, "Diamond", 100, "Diamond_100"},
      {false, 9, "Diamond", 10000, "Diamond_10000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    HubWorld w;
    w.prefs().setInt("Coin", 1000);
    w.prefs().setInt("Diamond", 20);
    w.open("HeroScene");
    buy(w, c.coins, c.tier);
    w.shopResult("1");
    EXPECT_TRUE(w.engine.log().has("This is outside Call Talvo"));
    int before = c.coins ? 1000 : 20;
    EXPECT_EQ(w.prefs().getInt(c.key), before + c.credited);
    EXPECT_EQ(w.prefs().getInt(c.coins ? "Diamond" : "Coin"), c.coins ? 20 : 1000);
    EXPECT_EQ(w.text(c.coins ? p::kCoin : p::kDia), std::to_string(before + c.credited));
    EXPECT_EQ(w.text(p::kTipText), "Purchase Succeed");
    EXPECT_TRUE(w.shown(p::kTip));
    EXPECT_TRUE(w.sent("Charge_Success", c.value));
    EXPECT_EQ(w.plays("Gift"), 1);
    auto acks = w.host->callsOf("SendPurchaseAck");
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_EQ(acks[0].args, std::vector<std::string>{w.purchaseIds().back()}) << "acknowledged by its purchase id";
  }
}

TEST(Shop, AClosedShopStillReceivesItsPurchase) {
  HubWorld w;
  w.open("AdvScene");
  buy(w, true, 1);  // closes the shop before the answer
  w.shopResult("1");
  EXPECT_EQ(w.prefs().getInt("Coin"), 1400);
}

TEST(Shop, AFailedPurchaseCreditsNothing) {
  for (const char* answer : {"0", "1 ", "", "cancelled"}) {
    SCOPED_TRACE(std::string("\"") + answer + "\"");
    HubWorld w;
    w.open("AdvScene");
    buy(w, true, 3);
    w.shopResult(answer);
    EXPECT_EQ(w.prefs().getInt("Coin"), 1000);
    EXPECT_EQ(w.text(p::kTipText), "Purchase Failed");
    EXPECT_TRUE(w.sent("Charge_Failure"));
    EXPECT_EQ(w.plays("Gift"), 0);
    EXPECT_TRUE(w.host->callsOf("SendPurchaseAck").empty()) << "nothing was sold";
  }
}

TEST(Shop, AResultWithNothingPendingIsAFailure) {
  HubWorld w;
  w.open("AdvScene");
  w.tap(p::kCoinCharge);  // a shop is open, but nothing was bought
  w.shopResult("1");
  EXPECT_EQ(w.prefs().getInt("Coin"), 1000);
  EXPECT_EQ(w.text(p::kTipText), "Purchase Failed");
  EXPECT_TRUE(w.sent("Charge_Failure"));
  EXPECT_FALSE(w.sent("Charge_Success", "Coin_0"));
}

TEST(Shop, ARepeatedAnswerCreditsOnce) {
  HubWorld w;
  w.open("AdvScene");
  buy(w, true, 2);
  w.shopResult("1");
  w.shopResult("1");
  EXPECT_EQ(w.prefs().getInt("Coin"), 2200);
  EXPECT_TRUE(w.sent("Charge_Failure"));
}

TEST(Shop, SwitchingTheShopBeforeTheAnswerCreditsThePurchasedCurrency) {
  HubWorld w;
  w.open("AdvScene");
  buy(w, true, 2);
  w.tap(p::kDiaCharge);  // the diamond shop is the one opened last when the answer comes
  w.shopResult("1");
  EXPECT_EQ(w.prefs().getInt("Coin"), 2200);
  EXPECT_EQ(w.prefs().getInt("Diamond"), 0);
  EXPECT_TRUE(w.sent("Charge_Success", "Coin_1200"));
}

TEST(Shop, AnswersSettleThePurchasesInOrder) {
  HubWorld w;
  w.open("AdvScene");
  buy(w, true, 1);
  buy(w, false, 3);
  w.shopResult("0");  // the coin purchase failed
  w.shopResult("1");  // the diamond purchase went through
  EXPECT_EQ(w.prefs().getInt("Coin"), 1000);
  EXPECT_EQ(w.prefs().getInt("Diamond"), 500);
  EXPECT_TRUE(w.sent("Charge_Success", "Diamond_500"));
}

TEST(Shop, APurchaseThatNeverReachedTheHostIsNotPending) {
  HubWorld w;
  w.host->failMethod("SendPurchase");
  w.open("AdvScene");
  buy(w, false, 4);
  EXPECT_EQ(w.engine.log().countStartingWith("callSdk error:"), 1u);
  EXPECT_TRUE(w.sent("Charge_Btn_Click"));
  w.shopResult("1");
  EXPECT_EQ(w.prefs().getInt("Diamond"), 0);
  EXPECT_EQ(w.text(p::kTipText), "Purchase Failed");
}

TEST(Shop, APurchaseAnsweredAfterAScreenChangeIsCredited) {
  HubWorld w;
  w.open("AdvScene");
  buy(w, false, 2);
  w.tap(p::kNav + std::string("BagBtn"));
  w.h.frames(1);
  ASSERT_EQ(w.engine.activeSceneName(), "BagScene");
  EXPECT_EQ(w.hub()->isCoinOrDia, 0);
  w.shopResult("1");
  EXPECT_EQ(w.prefs().getInt("Diamond"), 300);
  EXPECT_EQ(w.text(p::kDia), "300");
}

// The host's owed list names products only, and both shops sell the same products: while a
// tier is being bought in one shop, the other shop's same tier waits.
// Coin tier k and diamond tier k are one product: with an id per purchase both can be
// waiting at once, and each answer credits the tier and currency of its own press.
TEST(Shop, TheSameProductCanBeBoughtInBothShopsAtOnce) {
  HubWorld w;
  w.open("AdvScene");
  buy(w, true, 2);
  buy(w, false, 2);
  EXPECT_FALSE(w.shown(p::kTip)) << "no refusal";
  EXPECT_EQ(w.purchases(), (std::vector<std::string>{productId(2), productId(2)}));
  auto ids = w.purchaseIds();
  EXPECT_NE(ids[0], ids[1]);
  w.shopResult(hostproto::formatPurchaseAnswer({ids[1], "paid", {}, {}, 0, {}}));
  w.shopResult(hostproto::formatPurchaseAnswer({ids[0], "paid", {}, {}, 0, {}}));
  EXPECT_EQ(w.prefs().getInt("Coin"), 1000 + 1200);
  EXPECT_EQ(w.prefs().getInt("Diamond"), 300);
}

// A press whose credit the balance could not hold is refused before anything is charged.
TEST(Shop, APurchaseThatCouldNotFitIsRefusedBeforeTheSale) {
  HubWorld w;
  w.prefs().setInt("Coin", std::numeric_limits<std::int32_t>::max() - 1000);
  w.open("AdvScene");
  buy(w, true, 9);
  EXPECT_TRUE(w.purchases().empty()) << "nothing is sent to the host";
  EXPECT_EQ(w.text(p::kTipText), "You cannot hold that many more coins. Spend some first.");
  EXPECT_EQ(w.prefs().getInt("Coin"), std::numeric_limits<std::int32_t>::max() - 1000);
  w.tap(p::kTipBack);
  buy(w, true, 1);  // 400 fits, once; a second would not while the first is open
  buy(w, true, 1);
  buy(w, true, 1);
  EXPECT_EQ(w.purchases().size(), 2u);
}

}  // namespace
