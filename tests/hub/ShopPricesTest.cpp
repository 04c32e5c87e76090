// The tiers' prices: the host's price list on every tier of both shops, kept for overlays
// loaded after it came, and what of a list cannot be shown.
#include <gtest/gtest.h>

#include "protocol/HostProtocol.h"
#include "hub/HubWorld.h"

using testing_support::HubWorld;
namespace p = testing_support::hubpath;

namespace {

std::string productId(int tier) { return "twelveheroes.recharge." + std::to_string(tier); }
std::string priceLabel(bool coins, int tier) { return (coins ? p::coinTier(tier) : p::diaTier(tier)) + "/Price/Label"; }

// "$1.49" for tier 1, "$2.49" for tier 2, ...: a price per tier that no other tier has.
std::string priceList(int tiers = 9) {
  std::vector<hostproto::ProductPrice> list;
  for (int k = 1; k <= tiers; ++k) list.push_back({productId(k), "$" + std::to_string(k) + ".49"});
  return hostproto::formatPriceList(list);
}

void sendPrices(HubWorld& w, const std::string& list) { w.answer("UiManager", "ProductPrices", list); }

TEST(ShopPrices, EveryTierShowsThePriceOfItsProductInBothShops) {
  HubWorld w;
  w.open("AdvScene");
  for (int k = 1; k <= 9; ++k)
    for (bool coins : {true, false}) EXPECT_EQ(w.text(priceLabel(coins, k)), "Buy") << "no price list yet, tier " << k;
  sendPrices(w, priceList());
  for (int k = 1; k <= 9; ++k)
    for (bool coins : {true, false})
      EXPECT_EQ(w.text(priceLabel(coins, k)), "$" + std::to_string(k) + ".49") << (coins ? "coin" : "diamond") << " tier " << k;
  // A tier with its price still buys its product, and only its product.
  w.tap(p::kCoinCharge);
  w.tap(p::coinTier(3));
  EXPECT_EQ(w.purchases(), std::vector<std::string>{productId(3)});
}

TEST(ShopPrices, AListThatCameWithNoOverlayLoadedIsShownByTheNextOnes) {
  HubWorld w;
  w.open("StartScene");
  sendPrices(w, priceList());
  for (const char* screen : {"AdvScene", "BagScene"}) {
    w.open(screen);
    EXPECT_EQ(w.text(priceLabel(true, 9)), "$9.49") << screen;
    EXPECT_EQ(w.text(priceLabel(false, 1)), "$1.49") << screen;
  }
}

TEST(ShopPrices, WhatCannotBeShownIsLoggedAndLeftOut) {
  struct Case {
    const char* what;
    std::string list;
    const char* tier1;  // what tier 1 shows after a list of "$1.49" ... and then this one
    const char* logged;
  };
  const std::string sixteen = "US$ 1.234.567,89";
  std::string gems;
  for (int i = 0; i < 9; ++i) gems += "\xF0\x9F\x92\x8E";  // U+1F48E, a surrogate pair each
  const Case cases[] = {
      {"not JSON: the prices before stay", "twelveheroes.recharge.1=$0.99", "$1.49", "cannot be read (not a JSON object)"},
      {"not an object", R"(["$0.99"])", "$1.49", "cannot be read (not a JSON object)"},
      {"a price that is not a string", R"({"twelveheroes.recharge.1":0.99})", "$1.49", "is not a string"},
      {"an empty price", R"({"twelveheroes.recharge.1":""})", "Buy", "is not shown (it is empty)"},
      {"one character too long", R"({"twelveheroes.recharge.1":")" + sixteen + R"(0"})", "Buy",
       "is not shown (it is longer than 16 characters)"},
      {"a control character", R"({"twelveheroes.recharge.1":"$0.\n99"})", "Buy", "it holds a control character"},
      {"the longest price there is room for", R"({"twelveheroes.recharge.1":")" + sixteen + R"("})",
       "US$ 1.234.567,89", nullptr},
      {"nine gems: 18 UTF-16 units", R"({"twelveheroes.recharge.1":")" + gems + R"("})", "Buy",
       "is longer than 16 characters"},
      {"a list without the product replaces the one before", R"({"twelveheroes.recharge.2":"$0.99"})", "Buy", nullptr},
      {"a product the shop does not sell", R"({"other.product":"$0.99"})", "Buy", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HubWorld w;
    w.open("AdvScene");
    sendPrices(w, priceList());
    sendPrices(w, c.list);
    EXPECT_EQ(w.text(priceLabel(true, 1)), c.tier1);
    EXPECT_EQ(w.text(priceLabel(false, 1)), c.tier1);
    if (c.logged) {
      EXPECT_TRUE(w.logMentions(c.logged)) << "no log line with: " << c.logged;
    }
  }
}

}  // namespace
