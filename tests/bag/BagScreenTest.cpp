// The bag screen driven by taps: the slot list, the detail panel and every use of an item.
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "bag/ItemsWorld.h"
#include "game/core/StaticMes.h"

namespace {

using namespace items_test;

// The intro texts are compared whole with what the panel shows, so a change of one word or space
// on the screen's side fails the detail test.
const char* kHeroIntro = "You can consume 50 pieces to get this role or 10 pieces to upgrade it.";
const char* kCoinIntro = "You can get a random number of coins";
const char* kDiamondIntro = "You can get a random number of diamonds";

// Builds the whole text of the panel's count, colour tags included, because the tests compare the
// label's raw text and not only its number.
std::string own(int n) { return "Own: <color=red>" + std::to_string(n) + "</color>"; }

// Tests write counters and hero records first, then call openBag, tap a slot to choose the item
// and call use() to spend it. Most of the checks read the result back both from the store and from
// the screen, so the two cannot drift apart unnoticed.
struct BagWorld : ItemsWorld {
  void openBag() { open("BagScene"); }
  // The button sits inside the detail panel, so a slot has to be tapped before this can reach it.
  void use() { tap(path::kUseBtn); }
  // Every stored value, for checks that nothing was written.
  std::string store() {
    // One key=value line is written for each entry, so an added key, a removed key or a changed
    // value each makes the text differ from an earlier snapshot.
    std::string out;
    for (auto& e : prefs().entries()) {
      out += e.key + "=";
      // A value is either a 32-bit integer or a string. With a third kind of value the std::get in
      // the other branch would throw, so this has to grow with the store's types.
      if (auto* i = std::get_if<std::int32_t>(&e.value)) out += std::to_string(*i);
      else out += std::get<std::string>(e.value);
      out += "\n";
    }
    return out;
  }
};

TEST(BagScreen, OnTheFirstRunEverySlotIsClosed) {
  BagWorld w;
  w.openBag();
  EXPECT_EQ(w.picture("BagCanvas/Background"), "Image/bg/bag");
  EXPECT_TRUE(w.shown("UiCanvas/TopBar"));
  // There are 20 slots but only 14 item numbers, so the last six slots stay closed even for a full
  // bag.
  for (int k = 1; k <= 20; ++k) {
    EXPECT_FALSE(w.interactable(path::slot(k))) << k;
    EXPECT_FALSE(w.shown(path::slotIcon(k))) << k;
    EXPECT_FALSE(w.shown(path::slotNum(k))) << k;
  }
  EXPECT_FALSE(w.shown(path::kDetail));
  // The harness tap returns false when the tap is not taken. A closed slot must refuse it, and the
  // empty event list that follows shows that no item was opened.
  EXPECT_FALSE(w.h.tap(path::slot(1)));
  EXPECT_TRUE(w.events().empty());
  EXPECT_TRUE(w.shown("BagCanvas/Shelf/Empty")) << "an empty bag says so";
}

TEST(BagScreen, ABagEmptiedByAUseSaysItIsEmpty) {
  BagWorld w;
  w.setCount(14, 1);
  w.openBag();
  EXPECT_FALSE(w.shown("BagCanvas/Shelf/Empty"));
  w.tap(path::slot(1));
  // A box draws its prize from the engine's random source, so the draw is scripted to keep the
  // test repeatable. The value 0 falls on the first result, which is 10 diamonds for this box.
  w.engine.random().pushNext(0);
  w.use();
  EXPECT_EQ(w.count(14), 0);
  EXPECT_TRUE(w.shown("BagCanvas/Shelf/Empty"));
}

// Items received in the order 14, 3, 13, 1 must show as 1, 3, 13, 14, and an item stored with
// count 0 takes no slot and leaves no gap.
TEST(BagScreen, HeldItemsFillTheFirstSlotsInAscendingItemNumber) {
  using Counts = std::vector<std::pair<int, int>>;  // item, count
  struct Case {
    Counts received;  // in the order received
    Counts slots;     // what slots 1, 2, ... show
  };
  Counts all;
  // The counts 3, 6, up to 42 all differ, so a slot that shows its neighbour's count is caught.
  for (int n = 1; n <= 14; ++n) all.push_back({n, n * 3});
  const Case cases[] = {
      {{{14, 1}, {3, 7}, {13, 2}, {1, 50}}, {{1, 50}, {3, 7}, {13, 2}, {14, 1}}},
      {{{12, 1}, {2, 0}, {5, 3}}, {{5, 3}, {12, 1}}},
      {all, all},
  };
  for (const auto& c : cases) {
    BagWorld w;
    for (auto [item, n] : c.received) w.setCount(item, n);
    w.openBag();
    for (int k = 1; k <= 20; ++k) {
      // Slots count from 1 and the expected list from 0. With two expected items, slots 1 and 2
      // are open and 3 to 20 are closed.
      bool open = std::size_t(k) <= c.slots.size();
      EXPECT_EQ(w.interactable(path::slot(k)), open) << "slot " << k;
      EXPECT_EQ(w.shown(path::slotIcon(k)), open) << "slot " << k;
      EXPECT_EQ(w.shown(path::slotNum(k)), open) << "slot " << k;
      // A closed slot has no expected item, and reading c.slots[k - 1] for it would run past the
      // end of the list.
      if (!open) continue;
      EXPECT_EQ(w.picture(path::slotIcon(k)), itemPicture(c.slots[k - 1].first)) << "slot " << k;
      EXPECT_EQ(w.text(path::slotNumText(k)), std::to_string(c.slots[k - 1].second)) << "slot " << k;
    }
  }
}

// Each slot names its item on its picture, and the detail panel's title names it too; when a
// use empties a slot, the names move with the items.
TEST(BagScreen, SlotsAndTheDetailNameTheirItems) {
  struct Item {
    int item;
    const char* name;
  };
  const Item held[] = {{4, "Orvin pieces"}, {10, "Seraphine pieces"}, {13, "Coin box"}, {14, "Diamond box"}};
  BagWorld w;
  // Fifty pieces is exactly the price of a hero, so one use later in the test empties this slot
  // and makes the other three move up.
  w.setCount(4, 50);
  // Starts at 1 because held[0], item 4, already has its fifty pieces.
  for (int k = 1; k < 4; ++k) w.setCount(held[k].item, 3);
  w.openBag();
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(w.shown(path::slotName(k))) << "slot " << k;
    EXPECT_EQ(w.text(path::slotName(k)), held[k - 1].name) << "slot " << k;
    w.tap(path::slot(k));
    EXPECT_EQ(w.text(path::kDetailTitle), held[k - 1].name) << "slot " << k;
    // The open panel covers the slots, so it has to be closed before the next slot can be tapped.
    w.tap(path::kCloseBtn);
  }
  EXPECT_FALSE(w.shown(path::slotName(5)));

  w.tap(path::slot(1));
  w.use();  // fifty pieces gain Orvin: the slot goes
  // The panel keeps naming the item that was used, although slot 1 now belongs to item 10.
  EXPECT_EQ(w.text(path::kDetailTitle), "Orvin pieces");
  // The index is now k and no longer k - 1: slot 1 shows held[1], slot 3 shows held[3], and slot 4
  // has nothing left to show.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.text(path::slotName(k)), held[k].name) << "slot " << k;
  EXPECT_FALSE(w.shown(path::slotName(4)));
}

TEST(BagScreen, ASlotOpensTheDetailOfItsItemAndTheCloseButtonHidesIt) {
  struct Case {
    int item;
    const char* intro;
  };
  const Case cases[] = {{2, kHeroIntro}, {12, kHeroIntro}, {13, kCoinIntro}, {14, kDiamondIntro}};
  for (const auto& c : cases) {
    BagWorld w;
    // Item 1 has the lowest number and takes slot 1, which puts the item of each case in slot 2
    // whatever its own number is.
    w.setCount(1, 3);
    w.setCount(c.item, 7);
    w.openBag();
    w.tap(path::slot(2));
    EXPECT_TRUE(w.shown(path::kDetail));
    EXPECT_EQ(w.picture(path::kPropImage), itemPicture(c.item));
    EXPECT_EQ(w.text(path::kOwnText), own(7));
    EXPECT_EQ(w.text(path::kIntro), c.intro);
    // The whole list is compared, so opening a slot sends exactly one event. The size check after
    // closing shows that the close button adds none.
    EXPECT_EQ(w.events(), std::vector<std::string>{"Event:Open_Bag_Item=Bag_" + std::to_string(c.item)});
    EXPECT_EQ(w.plays(game::cue::kClick), 1);
    // The panel covers the slots while it is open.
    EXPECT_FALSE(w.h.tap(path::slot(1)));

    w.tap(path::kCloseBtn);
    EXPECT_FALSE(w.shown(path::kDetail));
    EXPECT_EQ(w.plays(game::cue::kClick), 2);
    EXPECT_EQ(w.events().size(), 1u);
    // Opening another slot must refill the picture and the count, with nothing kept from the item
    // shown before.
    w.tap(path::slot(1));
    EXPECT_EQ(w.picture(path::kPropImage), itemPicture(1));
    EXPECT_EQ(w.text(path::kOwnText), own(3));
  }
}

TEST(BagScreen, FiftyPiecesGainAHeroThatTheHeroScreenListsAtItsNextVisit) {
  BagWorld w;
  w.setCount(4, 50);
  w.openBag();
  // The last field of a record tells whether the hero is owned. It must be 0 here, since an owned
  // hero would spend the pieces on a level instead of being gained.
  ASSERT_EQ(w.record(4), "1_1_1_1_1_0");
  w.tap(path::slot(1));
  w.use();
  EXPECT_EQ(w.record(4), "1_1_1_1_1_1");
  EXPECT_EQ(w.count(4), 0);
  EXPECT_EQ(w.tip(), "You have successfully gained the role!");
  EXPECT_EQ(w.plays(game::cue::kGift), 1);
  EXPECT_EQ(w.events(), (std::vector<std::string>{"Event:Open_Bag_Item=Bag_4", "Use_Bag_Item4=Unlock_Role"}));
  // The item leaves the slots; the panel stays open with the count 0.
  EXPECT_FALSE(w.interactable(path::slot(1)));
  EXPECT_FALSE(w.shown(path::slotIcon(1)));
  EXPECT_TRUE(w.shown(path::kDetail));
  EXPECT_EQ(w.text(path::kOwnText), own(0));

  // A further use of the emptied item takes the shortage row of an owned hero.
  w.closeTip();
  // Hero 4 is now owned and no pieces are left, so the refusal asks for the 10 of an upgrade and
  // no longer for the 50 of a gain.
  w.use();
  EXPECT_EQ(w.tip(), "You don't have 10 pieces to upgrade this role!");
  EXPECT_EQ(w.events().back(), "Use_Bag_Item4=Not_Enough_Pieces");
  EXPECT_EQ(w.record(4), "1_1_1_1_1_1");

  // The tip lies over the navigation until it is closed.
  w.closeTip();
  w.navigate(path::kNinjaBtn);
  ASSERT_EQ(w.engine.activeSceneName(), "HeroScene");
  EXPECT_TRUE(w.interactable("HeroCanvas/Roster/Box4"));
  EXPECT_EQ(w.picture("HeroCanvas/Roster/Box4/Icon"), itemPicture(4));
}

TEST(BagScreen, SixtyPiecesGainAHeroThenRaiseItsLevel) {
  BagWorld w;
  // Sixty pieces cover one gain and one upgrade: 60 - 50 leaves 10, and 10 - 10 leaves 0.
  w.setCount(5, 60);
  w.openBag();
  w.tap(path::slot(1));
  w.use();
  EXPECT_EQ(w.record(5), "1_1_1_1_1_1");
  EXPECT_EQ(w.count(5), 10);
  EXPECT_EQ(w.text(path::kOwnText), own(10));
  EXPECT_EQ(w.text(path::slotNumText(1)), "10");
  EXPECT_EQ(w.tip(), "You have successfully gained the role!");
  // Closing the gain message lets the later check for an empty tip show that an upgrade reports
  // through the toast alone.
  w.closeTip();
  w.use();
  EXPECT_EQ(w.record(5), "2_1_1_1_1_1");
  EXPECT_EQ(w.count(5), 0);
  EXPECT_EQ(w.toast(), "Role successfully upgraded!");
  EXPECT_EQ(w.tip(), "");
  EXPECT_EQ(w.text(path::kOwnText), own(10)) << "the count starts at what it showed";
  // After an upgrade the panel's count runs down from 10 to 0 over time, so the final text can be
  // read only once the screen has settled. The stored count is already 0 before that.
  w.settle();
  EXPECT_EQ(w.text(path::kOwnText), own(0));
  EXPECT_FALSE(w.interactable(path::slot(1)));
  EXPECT_EQ(w.plays(game::cue::kGift), 2);
  EXPECT_EQ(w.events(), (std::vector<std::string>{"Event:Open_Bag_Item=Bag_5", "Use_Bag_Item5=Unlock_Role",
                                                  "Use_Bag_Item5=Upgrade_Role"}));
}

// The level is the first field of the record. The cases use different values in the other fields,
// so a use that changes or reorders them is caught, and 9 to 10 checks a level that gains a digit.
TEST(BagScreen, TenPiecesRaiseOnlyTheLevelOfAnOwnedHero) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"1_1_1_1_1_1", "2_1_1_1_1_1"},
      {"9_3_1_12_1_1", "10_3_1_12_1_1"},
      {"41_2_7_2_2_1", "42_2_7_2_2_1"},
  };
  for (const auto& c : cases) {
    BagWorld w;
    w.setRecord(9, c.before);
    // Twenty-five pieces would cover two upgrades, but one use takes only ten and raises one
    // level, leaving 15.
    w.setCount(9, 25);
    w.openBag();
    w.tap(path::slot(1));
    w.use();
    EXPECT_EQ(w.record(9), c.after) << c.before;
    EXPECT_EQ(w.count(9), 15) << c.before;
    EXPECT_EQ(w.text(path::slotNumText(1)), "15");
    EXPECT_TRUE(w.sent("Use_Bag_Item9", "Upgrade_Role"));
  }
}

TEST(BagScreen, TooFewPiecesAreRefusedAndChangeNothing) {
  struct Case {
    const char* record;
    int pieces;
    const char* tip;
    const char* value;
  };
  // The counts 49 and 9 are each one short of the price, so they check the exact limit. The event
  // values for a missing gain and a missing upgrade are different strings, and both are compared
  // as sent.
  const Case cases[] = {
      {"1_1_1_1_1_0", 49, "You don't have 50 pieces to gain this role!", "Not_Enought_Piece"},
      {"1_1_1_1_1_0", 1, "You don't have 50 pieces to gain this role!", "Not_Enought_Piece"},
      {"1_1_1_1_1_1", 9, "You don't have 10 pieces to upgrade this role!", "Not_Enough_Pieces"},
      {"3_2_1_1_1_1", 1, "You don't have 10 pieces to upgrade this role!", "Not_Enough_Pieces"},
  };
  for (const auto& c : cases) {
    BagWorld w;
    w.setRecord(6, c.record);
    w.setCount(6, c.pieces);
    w.openBag();
    w.tap(path::slot(1));
    // Taken after the slot is opened, so only something written by the use itself could make the
    // store differ.
    std::string before = w.store();
    w.use();
    EXPECT_EQ(w.store(), before) << c.record << " " << c.pieces;
    EXPECT_EQ(w.tip(), c.tip);
    EXPECT_EQ(w.events().back(), std::string("Use_Bag_Item6=") + c.value);
    // One click comes from the slot and one from the refused use. A refusal never plays the gift
    // cue.
    EXPECT_EQ(w.plays(game::cue::kClick), 2);
    EXPECT_EQ(w.plays(game::cue::kGift), 0);
    EXPECT_EQ(w.text(path::kOwnText), own(c.pieces));
    EXPECT_EQ(w.text(path::slotNumText(1)), std::to_string(c.pieces));
  }
}

TEST(BagScreen, BoxesPayByTheDrawAndTheHubShowsTheNewBalance) {
  struct Case {
    int item;
    int draw;
    std::int32_t paid;
    const char* tip;
    const char* value;
  };
  // A box pays its base amount times the result plus one, with 200 coins or 10 diamonds as the
  // base. Draw 40 is result 1 and pays 400 coins, draw 71 is result 3 and pays 40 diamonds, and
  // draw 100 falls back to result 0.
  const Case cases[] = {
      {13, 0, 200, "You've  got 200 coins!", "Get_Random_Coin"},
      {13, 40, 400, "You've  got 400 coins!", "Get_Random_Coin"},
      {13, 99, 2000, "You've  got 2000 coins!", "Get_Random_Coin"},
      {13, 100, 200, "You've  got 200 coins!", "Get_Random_Coin"},
      {14, 0, 10, "You've got 10 diamonds!", "Get_Random_Dia"},
      {14, 71, 40, "You've got 40 diamonds!", "Get_Random_Dia"},
      {14, 99, 100, "You've got 100 diamonds!", "Get_Random_Dia"},
      {14, 100, 10, "You've got 10 diamonds!", "Get_Random_Dia"},
  };
  for (const auto& c : cases) {
    BagWorld w;
    const char* key = c.item == 13 ? game::key::kCoin : game::key::kDiamond;
    const std::string& label = c.item == 13 ? path::kCoinText : path::kDiaText;
    w.prefs().setInt(key, 1000);
    // With two boxes the item stays listed after the use, so the remaining count of 1 can be
    // checked.
    w.setCount(c.item, 2);
    w.openBag();
    w.tap(path::slot(1));
    w.engine.random().pushNext(c.draw);
    w.use();
    EXPECT_EQ(w.prefs().getInt(key), 1000 + c.paid) << c.item << " draw " << c.draw;
    EXPECT_EQ(w.text(label), std::to_string(1000 + c.paid));
    EXPECT_EQ(w.count(c.item), 1);
    EXPECT_EQ(w.text(path::kOwnText), own(1));
    EXPECT_EQ(w.tip(), c.tip);
    EXPECT_EQ(w.events().back(), "Use_Bag_Item" + std::to_string(c.item) + "=" + c.value);
    EXPECT_EQ(w.plays(game::cue::kGift), 1);
    // The scripted value has been taken, so the prize came from the draw of this case and not from
    // a free random number.
    EXPECT_EQ(w.engine.random().scriptedLeft(), 0u);
  }
}

TEST(BagScreen, ABalanceAtTheTopKeepsItsValue) {
  BagWorld w;
  // The balance has room for 100 more coins while draw 0 pays 200. The sum must stop at the
  // largest 32-bit value and not wrap to a negative one.
  w.prefs().setInt(game::key::kCoin, std::numeric_limits<std::int32_t>::max() - 100);
  w.setCount(13, 1);
  w.openBag();
  w.tap(path::slot(1));
  w.engine.random().pushNext(0);
  w.use();
  EXPECT_EQ(w.prefs().getInt(game::key::kCoin), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(w.text(path::kCoinText), "2147483647");
  EXPECT_EQ(w.logLinesStartingWith("bag box: Coin would pass 2147483647"), 1u);
  // The box is spent even though only part of its prize fitted.
  EXPECT_EQ(w.count(13), 0);
  EXPECT_EQ(w.tip(), "You've  got 100 coins!");  // what arrived, not the 200 drawn
  EXPECT_EQ(w.events().back(), "Use_Bag_Item13=Get_Random_Coin");
}

TEST(BagScreen, EveryDrawValueFromZeroToTheSumPaysItsResult) {
  struct Band {
    // Both ends belong to the band: 60 to 70 holds 11 values, which matches the weight 11 of
    // result 2.
    int first, last, result;
  };
  // The weights 40, 20, 11, 8, 6, 5, 4, 3, 2, 1 over the 101 values 0..100; 100 falls back to 0.
  const Band bands[] = {{0, 39, 0},  {40, 59, 1}, {60, 70, 2}, {71, 78, 3}, {79, 84, 4}, {85, 89, 5},
                        {90, 93, 6}, {94, 96, 7}, {97, 98, 8}, {99, 99, 9}, {100, 100, 0}};
  BagWorld w;
  w.prefs().setInt(game::key::kCoin, 0);
  // One box for each of the 101 draw values and one for the extra draw of -1, so the count ends at
  // exactly 0.
  w.setCount(13, 102);
  w.openBag();
  w.tap(path::slot(1));
  for (const auto& b : bands)
    for (int d = b.first; d <= b.last; ++d) {
      // The same world serves all draws and its balance keeps growing, so each prize is measured
      // as a difference.
      std::int32_t before = w.prefs().getInt(game::key::kCoin);
      w.engine.random().pushNext(d);
      w.use();
      EXPECT_EQ(w.prefs().getInt(game::key::kCoin) - before, 200 * (b.result + 1)) << "draw " << d;
    }
  // A scripted -1 is reduced to the top value of the draw's range: 100 (result 0) only when
  // the range holds the 101 values 0..100.
  std::int32_t before = w.prefs().getInt(game::key::kCoin);
  // If the range held only 0..99, the -1 would become 99 and pay 2000 coins instead of 200.
  w.engine.random().pushNext(-1);
  w.use();
  EXPECT_EQ(w.prefs().getInt(game::key::kCoin) - before, 200);
  EXPECT_EQ(w.count(13), 0);
}

TEST(BagScreen, AnEmptiedBoxIsRefusedWithoutADraw) {
  for (int item : {13, 14}) {
    BagWorld w;
    w.setCount(item, 1);
    w.openBag();
    w.tap(path::slot(1));
    w.engine.random().pushNext(0);
    w.use();
    EXPECT_FALSE(w.interactable(path::slot(1)));
    EXPECT_EQ(w.text(path::kOwnText), own(0));
    w.closeTip();
    std::string before = w.store();
    int clicks = w.plays(game::cue::kClick);
    // This second value must stay unread. The first was used up by the paid use, so the one value
    // left at the end shows that the refusal came before any draw.
    w.engine.random().pushNext(0);
    w.use();
    EXPECT_EQ(w.tip(), "You don't have this prop!");
    EXPECT_EQ(w.events().back(), "Use_Bag_Item" + std::to_string(item) + "=Not_Enough_Pieces");
    EXPECT_EQ(w.store(), before);
    EXPECT_EQ(w.engine.random().scriptedLeft(), 1u);
    EXPECT_EQ(w.plays(game::cue::kClick), clicks + 1);
  }
}

TEST(BagScreen, UseWithNoItemChosenOnlyClicks) {
  BagWorld w;
  // Both items could be used at once, sixty pieces for a gain and a box for coins, so a use that
  // fell back on either of them would change the store.
  w.setCount(2, 60);
  w.setCount(13, 3);
  w.openBag();
  std::string before = w.store();
  // Only a slot opens the panel that holds the use button; a layout that shows it from the
  // start lets the button be pressed before any item is chosen.
  w.h.find(path::kDetail)->setVisible(true);
  w.use();
  EXPECT_EQ(w.store(), before);
  EXPECT_TRUE(w.events().empty());
  EXPECT_EQ(w.tip(), "");
  EXPECT_EQ(w.plays(game::cue::kClick), 1);
  EXPECT_EQ(w.plays(game::cue::kGift), 0);
}

TEST(BagScreen, DamagedCountersAreLoggedOnceKeptAndNeverListed) {
  BagWorld w;
  // The three kinds of damage are a negative count, a text where a number belongs, and a counter
  // for an item number above 14. Items 3 and 13 are sound and must fill slots 1 and 2 without
  // gaps.
  w.setCount(2, -5);
  w.prefs().setString(bagKey(5), "lots");
  w.setCount(17, 3);
  w.setCount(3, 4);
  w.setCount(13, 2);
  w.openBag();
  EXPECT_EQ(w.picture(path::slotIcon(1)), itemPicture(3));
  EXPECT_EQ(w.picture(path::slotIcon(2)), itemPicture(13));
  EXPECT_FALSE(w.interactable(path::slot(3)));
  // Using the box rebuilds the slots; each damaged counter is still reported once.
  w.tap(path::slot(2));
  // No draw is scripted because the prize does not matter here; the use only serves to make the
  // slots be built again.
  w.use();
  for (const char* line : {"bag counter Bag2 is -5, below 0", "bag counter Bag5 holds the text \"lots\"",
                           "bag counter Bag17 is 3, but there is no bag item 17"})
    EXPECT_EQ(w.logLinesStartingWith(line), 1u) << line;
  EXPECT_EQ(w.count(2), -5);
  EXPECT_EQ(w.prefs().getString(bagKey(5)), "lots");
  EXPECT_EQ(w.count(17), 3);
}

TEST(BagScreen, AHeroRecordThatCannotBeReadOrRaisedIsNeverOverwritten) {
  struct Case {
    const char* record;
    int pieces;
    const char* tip;
    bool damaged;
    const char* event;
  };
  // Each case holds enough pieces for a gain or an upgrade, so the refusal comes from the record
  // and not from a shortage. The first three are unreadable through a letter, missing fields or an
  // empty text; the last is readable but its level can go no higher.
  const Case cases[] = {
      {"1_1_x_1_1_0", 50, "This role's record cannot be read!", true, "Use_Bag_Item8=Role_Record_Unreadable"},
      {"7_1_1_1", 10, "This role's record cannot be read!", true, "Use_Bag_Item8=Role_Record_Unreadable"},
      {"", 50, "This role's record cannot be read!", true, "Use_Bag_Item8=Role_Record_Unreadable"},
      {"2147483_1_1_1_1_1", 10, "This role has reached the top level!", false, "Use_Bag_Item8=Role_At_Top_Level"},
  };
  for (const auto& c : cases) {
    BagWorld w;
    w.setRecord(8, c.record);
    w.setCount(8, c.pieces);
    w.openBag();
    w.tap(path::slot(1));
    std::string before = w.store();
    w.use();
    EXPECT_EQ(w.store(), before) << c.record;
    EXPECT_EQ(w.tip(), c.tip) << c.record;
    EXPECT_EQ(w.events(), (std::vector<std::string>{"Event:Open_Bag_Item=Bag_8", c.event})) << c.record;
    EXPECT_EQ(w.plays(game::cue::kClick), 2);
    // Only whether a line was logged is compared, not how many, and the readable record at the top
    // level must log none.
    EXPECT_EQ(w.logLinesStartingWith("hero record Hero8") > 0, c.damaged) << c.record;
  }
}

TEST(BagScreen, KeepsTheMusicThatPlays) {
  BagWorld w;
  game::StaticMes::SoundShow(game::cue::kNormalMusic);
  w.openBag();
  // A count of 1 means the track was neither restarted nor requested again when the bag opened.
  EXPECT_EQ(w.plays(game::cue::kNormalMusic), 1);
  for (auto& [p, src] : game::musicState().musicsDic) EXPECT_EQ(src->isPlaying(), p == "MyS/NormalMusic") << p;
}

}  // namespace
