// Hero level-ups and equipment rank-ups on the hero screen, driven by taps.
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "game/screens/heroes/ManagerNinja.h"
#include "heroes/HeroWorld.h"

namespace {

using namespace heroes_test;

// Each row runs in a fresh world on hero 2, so a row that used hero 1 by mistake would leave
// record 2 unchanged and fail.
TEST(HeroLevelUp, PaysRaisesAndRefusesAsThePlayerSeesIt) {
  struct Case {
    const char* name;
    const std::string& button;
    const char* record;
    int coins, diamonds;
    // After the press.
    int coinsLeft, diamondsLeft;
    const char* recordAfter;
    const char* tip;
    const char* event;  // "name=value"
    const char* level;  // detail labels
    const char* attack;
    const char* force;
    const char* coinCost;
    const char* diaCost;
  };
  // In the row at level 3 the price is 3 * 50 = 150, leaving 10 of 160 diamonds. Level 4 then
  // gives attack 4 * 200 + 80 = 880 and combat effectiveness 4000 + 800 = 4800, with next prices
  // of 800 coins and 200 diamonds.
  const Case cases[] = {
      {"coins, exactly enough", path::kHeroCoinBtn, "1_1_1_1_1_1", 200, 0, 0, 0, "2_1_1_1_1_1", "Level Up!",
       "Event:Level_Up_Role_Coin_Success=1", "Level: 2", "Attack: 400", "Combat effectiveness: 2000", "400", "100"},
      {"coins, one short", path::kHeroCoinBtn, "1_1_1_1_1_1", 199, 0, 199, 0, "1_1_1_1_1_1",
       "You don't have enough Coin!", "Event:Level_Up_Role_Coin_Failure=No_Enough_Coin", "Level: 1", "Attack: 200",
       "Combat effectiveness: 1000", "200", "50"},
      {"diamonds at level 3", path::kHeroDiaBtn, "3_2_1_4_1_1", 5, 160, 5, 10, "4_2_1_4_1_1", "Level Up!",
       "Event:Level_Up_Role_Diamond_Success=1", "Level: 4", "Attack: 880", "Combat effectiveness: 4800", "800", "200"},
      {"diamonds, short", path::kHeroDiaBtn, "3_2_1_4_1_1", 5000, 149, 5000, 149, "3_2_1_4_1_1",
       "You don't have enough Diamond!", "Event:Level_Up_Role_Diamond_Failure=No_Enough_Dia", "Level: 3",
       "Attack: 680", "Combat effectiveness: 3800", "600", "150"},
      {"several digits", path::kHeroCoinBtn, "9_1_1_1_1_1", 1800, 0, 0, 0, "10_1_1_1_1_1", "Level Up!",
       "Event:Level_Up_Role_Coin_Success=1", "Level: 10", "Attack: 2000", "Combat effectiveness: 10000", "2000", "500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeroWorld w;
    w.setRecord(2, c.record);
    w.prefs().setInt("Coin", c.coins);
    w.prefs().setInt("Diamond", c.diamonds);
    w.openHeroes();
    w.tap(path::box(2));
    // Counted after the box is open, because opening it plays a click of its own.
    int gifts = w.plays(game::cue::kGift), clicks = w.plays(game::cue::kClick);
    w.tap(c.button);
    // A price is at least 50 in these rows, so a balance that moved means the level-up went
    // through.
    bool done = c.coinsLeft != c.coins || c.diamondsLeft != c.diamonds;
    // A refusal is a tip to read; a level-up says the same words in a toast that needs no tap.
    EXPECT_EQ(done ? w.toast() : w.tip(), c.tip);
    // The two ways of answering exclude each other: whichever is not used must be empty.
    EXPECT_EQ(done ? w.tip() : w.toast(), "");
    // The labels count towards their new values for a while. Reading them before this wait would
    // give numbers from half-way; the toast is read before it.
    w.settle();
    // A level-up plays the gift cue in place of the click, and a refusal plays just the click.
    EXPECT_EQ(w.plays(game::cue::kGift), gifts + (done ? 1 : 0));
    EXPECT_EQ(w.plays(game::cue::kClick), clicks + (done ? 0 : 1));
    EXPECT_EQ(w.prefs().getInt("Coin"), c.coinsLeft);
    EXPECT_EQ(w.prefs().getInt("Diamond"), c.diamondsLeft);
    EXPECT_EQ(w.record(2), c.recordAfter);
    EXPECT_EQ(w.text(path::kCoinText), std::to_string(c.coinsLeft));
    EXPECT_EQ(w.text(path::kDiaText), std::to_string(c.diamondsLeft));
    // The shop's own event comes earlier, so the failure event is still the last one.
    EXPECT_EQ(w.events().back(), c.event);
    // A shortage opens the shop of the missing currency (its own event) under the tip.
    EXPECT_EQ(w.events().size(), done ? 2u : 3u);
    const char* shop = c.button == path::kHeroCoinBtn ? "UiCanvas/CoinRechargePanel" : "UiCanvas/DiaRechargePanel";
    EXPECT_EQ(w.shown(shop), !done);
    EXPECT_EQ(w.text(path::kLevel), c.level);
    EXPECT_EQ(w.text(path::kAttack), c.attack);
    EXPECT_EQ(w.text(path::kForce), c.force);
    EXPECT_EQ(w.text(path::kHeroCoinCost), c.coinCost);
    EXPECT_EQ(w.text(path::kHeroDiaCost), c.diaCost);
    EXPECT_TRUE(w.shown(path::kDetail));
  }
}

// What cannot be afforded looks unavailable before it is pressed, on both panels; it
// looks live again as soon as the balance covers it: after a purchase in the shop it led to,
// and after an upgrade spent what another needed.
TEST(HeroLevelUp, WhatCannotBeAffordedLooksUnavailableUntilItCanBe) {
  // 199 coins are one short of the level-up and 50 diamonds are exactly its price, so the two
  // buttons start on either side of the limit.
  HeroWorld w;
  w.prefs().setInt("Coin", 199);
  w.prefs().setInt("Diamond", 50);
  w.openHeroes();
  w.tap(path::box(1));  // level 1: 200 coins or 50 diamonds
  // Looks the button up anew at each call, so the state read is the one after the latest tap.
  auto unavailable = [&](const std::string& button) { return w.find<engine::Button>(button)->unavailable; };
  EXPECT_TRUE(unavailable(path::kHeroCoinBtn));
  EXPECT_FALSE(unavailable(path::kHeroDiaBtn)) << "a balance equal to the price is enough";
  auto priceColor = [&](const std::string& label) { return w.find<engine::Text>(label)->color; };
  EXPECT_EQ(priceColor(path::kHeroCoinCost), game::kShortPriceColor) << "the price out of reach says so";
  EXPECT_EQ(priceColor(path::kHeroDiaCost), engine::Color::white());
  w.tap(path::eqp(1));  // rank 1: 80 coins or 20 diamonds
  EXPECT_FALSE(unavailable(path::kEquipCoinBtn));
  EXPECT_FALSE(unavailable(path::kEquipDiaBtn));
  // Costs (1 + 1) * 10 = 20 diamonds. The 30 left are below the level-up's 50 but exactly the (2 +
  // 1) * 10 of the next rank, so one purchase turns one button off and keeps the other live.
  w.tap(path::kEquipDiaBtn);  // 30 diamonds left: the level-up for 50 is out of reach now
  w.settle();
  EXPECT_TRUE(unavailable(path::kHeroDiaBtn));
  EXPECT_FALSE(unavailable(path::kEquipDiaBtn)) << "the next rank costs 30";
  w.tap(path::kEquipClose);
  // A press leads to the coin shop; the coins bought there make the level-up live.
  w.tap(path::kHeroCoinBtn);
  EXPECT_TRUE(w.shown("UiCanvas/CoinRechargePanel"));
  // The refusal shows a tip over the shop, so the tip is closed before the shop is tapped.
  w.tap("UiCanvas/TipPanel/TipBackBtn");
  w.tap("UiCanvas/CoinRechargePanel/CoinTier1");
  // Plays the part of the host's reply to the purchase. Its coins bring 199 up to 599, well over
  // the 200 needed.
  w.answer("UiManager", "ShopResult", "1");
  EXPECT_EQ(w.prefs().getInt("Coin"), 599);
  EXPECT_FALSE(unavailable(path::kHeroCoinBtn));
  EXPECT_EQ(priceColor(path::kHeroCoinCost), engine::Color::white());
}

TEST(HeroLevelUp, RepeatedLevelUpsEachTakeTheShownPrice) {
  HeroWorld w;
  // Exactly the prices of levels 1, 2 and 3, plus 5 that must be left over.
  w.prefs().setInt("Coin", 200 + 400 + 600 + 5);
  w.openHeroes();
  w.tap(path::box(1));
  for (int level = 1; level <= 3; ++level) {
    int coins = w.prefs().getInt("Coin");
    // Read before the press, since the label moves on to the next level's price afterwards.
    int shown = std::stoi(w.text(path::kHeroCoinCost));
    w.tap(path::kHeroCoinBtn);
    EXPECT_EQ(w.prefs().getInt("Coin"), coins - shown) << "level " << level;
    EXPECT_EQ(w.toast(), "Level Up!");
    // The cost label counts up after each level-up. Without the wait the next round would read a
    // price from the middle of the count and compare it with the full amount taken.
    w.settle();
  }
  EXPECT_EQ(w.record(1), "4_1_1_1_1_1");
  EXPECT_EQ(w.text(path::box(1) + "/Icon/Level"), "Lv 4") << "the roster card behind the panel follows";
  EXPECT_EQ(w.prefs().getInt("Coin"), 5);
  // Level 4 asks for 800 coins and 5 are left, so the fourth press is refused for money and not
  // for the level.
  w.tap(path::kHeroCoinBtn);
  EXPECT_EQ(w.tip(), "You don't have enough Coin!");
}

TEST(HeroLevelUp, TheTopLevelIsRefusedWithATipAndNothingWritten) {
  HeroWorld w;
  w.setRecord(1, "2147483_1_1_1_1_1");
  // The price at this level would be 429496600, so both balances cover it and the refusal can come
  // only from the top level.
  w.prefs().setInt("Coin", 2147483647);
  w.prefs().setInt("Diamond", 2147483647);
  w.openHeroes();
  w.tap(path::box(1));
  // One more level would make 2147484000, past the 32-bit limit of 2147483647.
  EXPECT_EQ(w.text(path::kForce), "Combat effectiveness: 2147483000");
  for (const std::string* button : {&path::kHeroCoinBtn, &path::kHeroDiaBtn}) {
    // Taken anew for each button, so sounds from the previous round, such as closing its tip, do
    // not disturb the count.
    int clicks = w.plays(game::cue::kClick);
    w.tap(*button);
    EXPECT_EQ(w.tip(), "This role has reached the top level!");
    EXPECT_EQ(w.plays(game::cue::kClick), clicks + 1);
    // The tip has to go before the second button can be tapped.
    w.closeTip();
  }
  EXPECT_EQ(w.record(1), "2147483_1_1_1_1_1");
  EXPECT_EQ(w.prefs().getInt("Coin"), 2147483647);
  EXPECT_EQ(w.prefs().getInt("Diamond"), 2147483647);
  // Unlike a shortage, a refusal at the top sends no event and opens no shop; only the opening of
  // the box is on record.
  EXPECT_EQ(w.events(), (std::vector<std::string>{"Event:Open_Role_Box1=1"}));
}

// Slots 1 and 2 add attack, 80 for each rank above 1, and slots 3 and 4 add HP, 120 for each. The
// panel shows the present rank beside the next one: slot 3 at rank 4 reads 3 * 120 = 360 and 4 *
// 120 = 480, and the step costs 5 * 40 = 200 coins or 50 diamonds.
TEST(EquipPanel, OpensOnTheSlotWithItsKindRanksBonusesAndPrices) {
  struct Case {
    int slot;
    const char *rank, *property, *rank2, *property2, *coin, *dia;
  };
  // Hero 1 with 3_2_1_4_1_1: ranks 2, 1, 4, 1.
  const Case cases[] = {
      {1, "Lv: <color=Red>+2</color>", "Attack: <color=Red>+80</color>", "Lv: <color=Red>+3</color>",
       "Attack: <color=Red>+160</color>", "120", "30"},
      {2, "Lv: <color=Red>+1</color>", "Attack: <color=Red>+0</color>", "Lv: <color=Red>+2</color>",
       "Attack: <color=Red>+80</color>", "80", "20"},
      {3, "Lv: <color=Red>+4</color>", "HP: <color=Red>+360</color>", "Lv: <color=Red>+5</color>",
       "HP: <color=Red>+480</color>", "200", "50"},
      {4, "Lv: <color=Red>+1</color>", "HP: <color=Red>+0</color>", "Lv: <color=Red>+2</color>",
       "HP: <color=Red>+120</color>", "80", "20"},
  };
  for (const auto& c : cases) {
    HeroWorld w;
    w.setRecord(1, "3_2_1_4_1_1");
    // The equipment buttons lie on the detail card, so the hero's box is opened before any slot.
    w.openHeroes();
    w.tap(path::box(1));
    int clicks = w.plays(game::cue::kClick);
    w.tap(path::eqp(c.slot));
    EXPECT_TRUE(w.shown(path::kEquip));
    EXPECT_EQ(w.plays(game::cue::kClick), clicks + 1);
    EXPECT_EQ(w.picture(path::kEquipPic), "Image/equip/equip_" + std::to_string(c.slot));
    EXPECT_EQ(w.text(path::kRank), c.rank);
    EXPECT_EQ(w.text(path::kProperty), c.property);
    EXPECT_EQ(w.text(path::kRank2), c.rank2);
    EXPECT_EQ(w.text(path::kProperty2), c.property2);
    EXPECT_EQ(w.text(path::kEquipCoinCost), c.coin);
    EXPECT_EQ(w.text(path::kEquipDiaCost), c.dia);
    EXPECT_EQ(w.events().back(), "Event:Open_Equip_Box" + std::to_string(c.slot) + "=1");
    w.tap(path::kEquipClose);
    EXPECT_FALSE(w.shown(path::kEquip));
    // Closing goes back one panel and not to the roster. It adds no event either, so the two
    // counted below are for the box and the slot.
    EXPECT_TRUE(w.shown(path::kDetail));
    EXPECT_EQ(w.events().size(), 2u);
  }
}

TEST(EquipRankUp, TakesThePriceOnItsLabelAndRefreshesBothPanels) {
  struct Case {
    int slot;
    const std::string& button;
    int coins, diamonds, coinsLeft, diamondsLeft;
    const char* recordAfter;
    const char *attack, *hp, *force;  // detail panel after
    const char* rankAfter;            // the panel's current rank after
    const char* tip;
    const char* event;
  };
  // Hero 1 with 3_2_1_4_1_1 shows attack 680, HP 1260, combat effectiveness 3800.
  const Case cases[] = {
      {1, path::kEquipCoinBtn, 120, 0, 0, 0, "3_3_1_4_1_1", "Attack: 760", "HP: 1260", "Combat effectiveness: 4000",
       "Lv: <color=Red>+3</color>", "Equipment Level Up!", "Event:Level_Up_Equip_Coin_Success=1"},
      {4, path::kEquipDiaBtn, 0, 25, 0, 5, "3_2_1_4_2_1", "Attack: 680", "HP: 1380", "Combat effectiveness: 4000",
       "Lv: <color=Red>+2</color>", "Equipment Level Up!", "Event:Level_Up_Equip_Diamond_Success=1"},
      {3, path::kEquipCoinBtn, 199, 0, 199, 0, "3_2_1_4_1_1", "Attack: 680", "HP: 1260", "Combat effectiveness: 3800",
       "Lv: <color=Red>+4</color>", "You don't have enough Coin!", "Event:Level_Up_Equip_Coin_Failure=No_Enough_Coin"},
      {2, path::kEquipDiaBtn, 1000, 19, 1000, 19, "3_2_1_4_1_1", "Attack: 680", "HP: 1260",
       "Combat effectiveness: 3800", "Lv: <color=Red>+1</color>", "You don't have enough Diamond!",
       "Event:Level_Up_Equip_Diamond_Failure=No_Enough_Dia"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " " + c.button);
    HeroWorld w;
    w.setRecord(1, "3_2_1_4_1_1");
    w.prefs().setInt("Coin", c.coins);
    w.prefs().setInt("Diamond", c.diamonds);
    w.openHeroes();
    w.tap(path::box(1));
    w.tap(path::eqp(c.slot));
    // The label belonging to the pressed button's currency; the other one shows a different
    // number.
    const std::string& costLabel = c.button == path::kEquipCoinBtn ? path::kEquipCoinCost : path::kEquipDiaCost;
    // Has to be read before the press, because a rank-up replaces it with the price of the
    // following rank.
    int price = std::stoi(w.text(costLabel));
    w.tap(c.button);
    // A press spends a single currency, so the sum of both balances changes exactly when something
    // was paid.
    bool done = c.coinsLeft + c.diamondsLeft != c.coins + c.diamonds;
    EXPECT_EQ(done ? w.toast() : w.tip(), c.tip);
    EXPECT_EQ(done ? w.tip() : w.toast(), "");
    w.settle();
    EXPECT_EQ(w.prefs().getInt("Coin"), c.coinsLeft);
    EXPECT_EQ(w.prefs().getInt("Diamond"), c.diamondsLeft);
    // After a refusal nothing is taken, so there is no amount to hold against the label.
    if (c.coinsLeft + c.diamondsLeft != c.coins + c.diamonds) {
      EXPECT_EQ(c.coins + c.diamonds - c.coinsLeft - c.diamondsLeft, price) << "the label's price is the price taken";
    }
    EXPECT_EQ(w.record(1), c.recordAfter);
    EXPECT_EQ(w.text(path::kAttack), c.attack);
    EXPECT_EQ(w.text(path::kHp), c.hp);
    EXPECT_EQ(w.text(path::kForce), c.force);
    EXPECT_EQ(w.text(path::kRank), c.rankAfter);
    // Picks the rank out of the expected text by position: field k starts at character 2 * k as
    // long as the fields before it have one digit. For slot 4, character 8 of 3_2_1_4_2_1 is 2. A
    // row with a longer field would need another way.
    EXPECT_EQ(w.text(path::eqpRank(c.slot)), std::string("+") + c.recordAfter[2 * c.slot]);
    EXPECT_EQ(w.text(path::kCoinText), std::to_string(c.coinsLeft));
    EXPECT_EQ(w.text(path::kDiaText), std::to_string(c.diamondsLeft));
    EXPECT_EQ(w.events().back(), c.event);
    // Both panels stay open after the press, whether it was paid or refused, so the player can
    // press again at once.
    EXPECT_TRUE(w.shown(path::kEquip));
    EXPECT_TRUE(w.shown(path::kDetail));
  }
}

TEST(EquipRankUp, AfterAStepTheNewLabelIsTheNextPrice) {
  HeroWorld w;
  // Exactly two steps of slot 2: rank 1 to 2 for 80 and rank 2 to 3 for 120. Charging the old
  // price twice would leave 40 coins over.
  w.prefs().setInt("Coin", 80 + 120);
  w.openHeroes();
  w.tap(path::box(1));
  w.tap(path::eqp(2));
  EXPECT_EQ(w.text(path::kEquipCoinCost), "80");
  w.tap(path::kEquipCoinBtn);
  // The labels are read only after the count has ended.
  w.settle();
  EXPECT_EQ(w.text(path::kEquipCoinCost), "120");
  EXPECT_EQ(w.text(path::kEquipDiaCost), "30");
  w.tap(path::kEquipCoinBtn);
  w.settle();
  EXPECT_EQ(w.prefs().getInt("Coin"), 0);
  EXPECT_EQ(w.record(1), "1_1_3_1_1_1");
  // Rank 3 stands two ranks above the first, which gives 2 * 80 = 160.
  EXPECT_EQ(w.text(path::kProperty), "Attack: <color=Red>+160</color>");
}

// Rank 10737414 brings combat effectiveness to 1000 + 10737413 * 200 = 2147483600. Only 47 is left
// below the limit, and a rank step needs 200.
TEST(EquipRankUp, TheTopRankIsRefusedWithATipAndNothingWritten) {
  HeroWorld w;
  w.setRecord(1, "1_10737414_1_1_1_1");
  // The step would cost 429496600 coins, so money is not what stops it.
  w.prefs().setInt("Coin", 2147483647);
  w.openHeroes();
  w.tap(path::box(1));
  w.tap(path::eqp(1));
  w.tap(path::kEquipCoinBtn);
  EXPECT_EQ(w.tip(), "This equipment has reached the top level!");
  EXPECT_EQ(w.record(1), "1_10737414_1_1_1_1");
  EXPECT_EQ(w.prefs().getInt("Coin"), 2147483647);
  // Another piece of the same hero is stuck too: the hero's combat effectiveness is at its top.
  w.closeTip();
  w.tap(path::kEquipClose);
  // Slot 3 is still at rank 1. The limit is on the hero's total, so what counts is the room left
  // in the sum and not the rank of the piece itself.
  w.tap(path::eqp(3));
  w.tap(path::kEquipCoinBtn);
  EXPECT_EQ(w.tip(), "This equipment has reached the top level!");
  EXPECT_EQ(w.record(1), "1_10737414_1_1_1_1");
}

// Opening slot 3 on hero 1 leaves a hero and a slot behind. Opening box 2 must replace the hero,
// and the level-up must raise the level field and not the slot looked at earlier.
TEST(EquipRankUp, ActsOnTheHeroOpenedLast) {
  HeroWorld w;
  w.openHeroes();
  w.tap(path::box(1));
  w.tap(path::eqp(3));
  w.tap(path::kEquipClose);
  w.tap(path::kDetailClose);
  w.tap(path::box(2));
  w.tap(path::kHeroCoinBtn);
  EXPECT_EQ(w.record(1), "1_1_1_1_1_1");
  EXPECT_EQ(w.record(2), "2_1_1_1_1_1");
}

// The upgrade buttons sit in panels that only a roster box opens, so no tap reaches them
// before a hero is opened; a click that still arrives (a stale press) must change nothing.
TEST(HeroScreenUpgrades, APressBeforeAnyHeroIsOpenedChangesNothing) {
  // Pointers to the path constants, because an array cannot hold references.
  const std::string* buttons[] = {&path::kHeroCoinBtn, &path::kHeroDiaBtn, &path::kEquipCoinBtn,
                                  &path::kEquipDiaBtn};
  HeroWorld w;
  w.openHeroes();
  // A copy of the whole store, so a write to any key is noticed and not just one to the hero
  // records or balances.
  auto before = w.prefs().entries();
  // click() is called on the widget itself, which skips the test tap's check that the button can
  // be reached; a normal tap on a hidden panel would not get this far.
  for (const std::string* b : buttons) w.find<engine::Button>(*b)->click();
  for (int s = 1; s <= 4; ++s) w.find<engine::Button>(path::eqp(s))->click();
  w.find<engine::Button>(path::kEquipClose)->click();
  // Gives anything that the clicks put off to the next frame a chance to happen before the
  // comparison.
  w.h.frames(1);
  EXPECT_EQ(w.prefs().entries().size(), before.size());
  // Compared position by position, which works because an untouched store lists its entries in the
  // same order. The size check above catches an added or removed key.
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(w.prefs().entries()[i].value, before[i].value);
  EXPECT_TRUE(w.events().empty());
  EXPECT_EQ(w.tip(), "");
  EXPECT_FALSE(w.shown(path::kEquip));
}

}  // namespace
