// The wild screen driven by taps: the daily search, its reward and the reward box.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "bag/ItemsWorld.h"
#include "game/core/StaticMes.h"
#include "game/screens/wild/WildReward.h"

namespace {

using namespace items_test;

struct WildWorld : ItemsWorld {
  // The first start stores the day before it, so the first day's search is open.
  explicit WildWorld(std::int32_t date = 20261229, std::optional<std::int32_t> lastSearch = 20261228)
      : ItemsWorld(date) {
    if (lastSearch) prefs().setInt(game::key::kLoginTime, *lastSearch);
  }
  void openWild() { open("WildScene"); }
  // Taps the search button with the draw that picks item n (the draw is 0-based).
  void search(int n) {
    engine.random().pushNext(n - 1);
    tap(path::kSearchBtn);
  }
  void confirm() { tap(path::kConfirmBtn); }
  std::int32_t lastSearch() { return prefs().getInt(game::key::kLoginTime); }
  std::int64_t allItems() {
    std::int64_t sum = 0;
    for (int n = 1; n <= 14; ++n) sum += count(n);
    return sum;
  }
  void setDay(std::int32_t day) { ASSERT_TRUE(engine.calendar().setFixed(day)) << day; }
};

TEST(WildScreen, TheFirstDaysSearchPaysIntoTheBagAtOnce) {
  WildWorld w;
  w.openWild();
  EXPECT_EQ(w.picture("WildCanvas/Background"), "Image/bg/wild");
  EXPECT_EQ(w.picture(path::kSearchBtn), "Image/ui/search");
  EXPECT_FALSE(w.shown(path::kRewards));
  w.search(3);
  EXPECT_EQ(w.count(3), 20);
  EXPECT_TRUE(w.shown(path::kRewards));
  EXPECT_EQ(w.picture(path::kRewardIcon), itemPicture(3));
  EXPECT_EQ(w.text(path::kRewardNum), "×20");
  EXPECT_EQ(w.lastSearch(), 20261229);
  EXPECT_TRUE(w.engine.log().has("index:3"));
  EXPECT_EQ(w.plays(game::cue::kGift), 1);
  EXPECT_EQ(w.events(), std::vector<std::string>{"Event:Search_Wild_Btn_Click=1"});

  w.confirm();
  EXPECT_FALSE(w.shown(path::kRewards));
  EXPECT_EQ(w.count(3), 20);
  EXPECT_EQ(w.plays(game::cue::kClick), 1);
  EXPECT_EQ(w.events().back(), "Event:Receive_Wild_Search_Reward=1");
}

TEST(WildScreen, EachDrawAddsItsAmountAndShowsItsLabel) {
  for (int n = 1; n <= 14; ++n) {
    WildWorld w;
    w.setCount(n, 7);
    w.openWild();
    w.search(n);
    bool box = n >= 13;
    EXPECT_EQ(w.count(n), 7 + (box ? 5 : 20)) << n;
    EXPECT_EQ(w.text(path::kRewardNum), box ? "×5" : "×20") << n;
    EXPECT_EQ(w.picture(path::kRewardIcon), itemPicture(n)) << n;
    EXPECT_TRUE(w.engine.log().has("index:" + std::to_string(n))) << n;
    EXPECT_EQ(w.allItems(), 7 + (box ? 5 : 20)) << "only item " << n << " changes";
  }
}

// The find is named, so twenty pieces never read as twenty heroes; the amount label keeps
// only the amount.
TEST(WildScreen, TheFindIsNamedAboveItsAmount) {
  struct Case {
    int draw;
    const char* name;
    const char* amount;
  };
  const Case cases[] = {{1, "Akane pieces", "×20"},
                        {10, "Seraphine pieces", "×20"},
                        {12, "Rook pieces", "×20"},
                        {13, "Coin box", "×5"},
                        {14, "Diamond box", "×5"}};
  for (const auto& c : cases) {
    WildWorld w;
    w.openWild();
    w.search(c.draw);
    w.h.waitGame(1.5);
    EXPECT_TRUE(w.shown(path::kRewardName)) << c.draw;
    EXPECT_EQ(w.text(path::kRewardName), c.name) << c.draw;
    EXPECT_EQ(w.text(path::kRewardNum), c.amount) << c.draw;
  }
}

TEST(WildScreen, OneSearchPerCalendarDay) {
  WildWorld w;
  w.openWild();
  w.search(1);
  w.confirm();
  std::int64_t items = w.allItems();

  // The same day: only the tip, after the search event.
  w.search(2);
  EXPECT_EQ(w.tip(), "Please search again tomorrow.");
  EXPECT_FALSE(w.shown(path::kRewards));
  EXPECT_EQ(w.allItems(), items);
  EXPECT_EQ(w.lastSearch(), 20261229);
  EXPECT_EQ(w.engine.log().countStartingWith("index:"), 1u);
  EXPECT_EQ(w.plays(game::cue::kGift), 1);
  EXPECT_EQ(w.plays(game::cue::kClick), 2);  // the confirm and the refusal
  EXPECT_EQ(w.events().back(), "Event:Search_Wild_Btn_Click=1");
  w.closeTip();
  w.engine.random().clearScripted();

  // Right after midnight it opens again.
  w.setDay(20261230);
  w.search(14);
  EXPECT_EQ(w.count(14), 5);
  EXPECT_EQ(w.lastSearch(), 20261230);
  w.confirm();

  // A date set back keeps it closed until the date passes the stored one again.
  for (std::int32_t day : {20261215, 20261230}) {
    w.setDay(day);
    w.search(5);
    EXPECT_EQ(w.tip(), "Please search again tomorrow.") << day;
    EXPECT_EQ(w.count(5), 0) << day;
    EXPECT_EQ(w.lastSearch(), 20261230) << day;
    w.closeTip();
    w.engine.random().clearScripted();
  }
  w.setDay(20261231);
  w.search(5);
  EXPECT_EQ(w.count(5), 20);
}

TEST(WildScreen, TheStoredDayDecidesByIntegerComparison) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::optional<std::int32_t> stored;
    std::int32_t today;
    bool open;
  };
  const Case cases[] = {
      {20261228, 20261229, true},   // the first start's value
      {20270100, 20270101, true},   // a first start on New Year's day stores "day 0"
      {20261231, 20270101, true},
      {20261229, 20261229, false},
      {20261230, 20261229, false},  // the date was set back
      {std::nullopt, 20261229, true},
      {kMin, 20261229, true},       // edited stores: no overflow either way
      {kMax, 20261229, false},
  };
  for (const auto& c : cases) {
    WildWorld w(c.today, c.stored);
    w.openWild();
    w.search(4);
    std::string what = std::to_string(c.stored.value_or(0)) + " -> " + std::to_string(c.today);
    EXPECT_EQ(w.shown(path::kRewards), c.open) << what;
    EXPECT_EQ(w.count(4), c.open ? 20 : 0) << what;
    EXPECT_EQ(w.lastSearch(), c.open ? c.today : c.stored.value_or(0)) << what;
    EXPECT_EQ(w.tip(), c.open ? "" : "Please search again tomorrow.") << what;
  }
}

TEST(WildScreen, AnUnconfirmedRewardStaysInTheBag) {
  WildWorld w;
  w.openWild();
  w.search(13);
  ASSERT_TRUE(w.shown(path::kRewards));
  w.navigate(path::kBagBtn);
  ASSERT_EQ(w.engine.activeSceneName(), "BagScene");
  EXPECT_EQ(w.picture(path::slotIcon(1)), itemPicture(13));
  EXPECT_EQ(w.text(path::slotNumText(1)), "5");
  // Back on the wild screen the box is closed and the day's search is used.
  w.navigate(path::kWildBtn);
  EXPECT_FALSE(w.shown(path::kRewards));
  w.search(13);
  EXPECT_EQ(w.tip(), "Please search again tomorrow.");
  EXPECT_EQ(w.count(13), 5);
}

TEST(WildScreen, TheSearchDoesNotCheckTheNetwork) {
  WildWorld w;
  w.openWild();
  w.engine.network().force(engine::Reachability::NotReachable);
  w.search(8);
  w.h.frames(1);
  EXPECT_EQ(w.engine.activeSceneName(), "WildScene");
  EXPECT_EQ(w.count(8), 20);
  EXPECT_FALSE(w.engine.log().has(game::netlog::kNone));
}

TEST(WildScreen, ACounterAtTheTopKeepsItsValue) {
  WildWorld w;
  w.setCount(6, std::numeric_limits<std::int32_t>::max() - 5);
  w.openWild();
  w.search(6);
  EXPECT_EQ(w.count(6), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(w.logLinesStartingWith("wild search: Bag6 would pass 2147483647"), 1u);
  EXPECT_EQ(w.lastSearch(), 20261229);
}

TEST(WildScreen, KeepsTheMusicThatPlays) {
  WildWorld w;
  game::StaticMes::SoundShow(game::cue::kNormalMusic);
  w.openWild();
  EXPECT_EQ(w.plays(game::cue::kNormalMusic), 1);
  for (auto& [p, src] : game::musicState().musicsDic) EXPECT_EQ(src->isPlaying(), p == "MyS/NormalMusic") << p;
}

// The box searches for a moment before it shows the find; the reward is in the bag from the
// press, and OK closes the box at any time without the find coming back.
TEST(WildScreen, TheBoxSearchesBeforeItShowsTheFind) {
  const std::string searching = path::kRewards + "/Box/Searching";
  const std::string title = path::kRewards + "/Box/TitleBar/Title";
  WildWorld w;
  w.openWild();
  w.search(4);
  EXPECT_EQ(w.count(4), 20);
  EXPECT_TRUE(w.shown(searching));
  EXPECT_FALSE(w.shown(path::kRewardNum));
  EXPECT_FALSE(w.shown(path::kRewardName));
  EXPECT_EQ(w.text(title), "Searching\u2026");
  w.h.waitGame(1.5);
  EXPECT_FALSE(w.shown(searching));
  EXPECT_TRUE(w.shown(path::kRewardNum));
  EXPECT_TRUE(w.shown(path::kRewardName));
  EXPECT_TRUE(w.shown(path::kRewardIcon));
  EXPECT_EQ(w.text(title), "You found");

  WildWorld early;
  early.openWild();
  early.search(4);
  early.confirm();
  early.h.waitGame(1.5);
  EXPECT_FALSE(early.shown(path::kRewards));
  EXPECT_EQ(early.count(4), 20);
}

// Once the day's search is used the screen says when the next one opens (local midnight);
// a stored day ahead of the clock has no true countdown, so nothing is said then.
TEST(WildScreen, AUsedSearchSaysWhenTheNextOneOpens) {
  const std::string next = "WildCanvas/NextSearch";
  WildWorld w;  // the fixed day is pinned at noon
  w.openWild();
  EXPECT_FALSE(w.shown(next));
  w.search(2);
  w.confirm();
  EXPECT_TRUE(w.shown(next));
  EXPECT_EQ(w.text(next), "Next search in 12 h");

  WildWorld ahead(20261229, 20261231);
  ahead.openWild();
  EXPECT_FALSE(ahead.shown(next));

  struct Case {
    int hour, min, sec;
    const char* text;
  };
  for (const Case& c : {Case{12, 0, 0, "Next search in 12 h"}, Case{23, 59, 30, "Next search in 1 min"},
                        Case{23, 59, 59, "Next search in 1 min"}, Case{0, 0, 0, "Next search in 24 h"},
                        Case{9, 14, 1, "Next search in 14 h 46 min"}, Case{23, 7, 0, "Next search in 53 min"}}) {
    std::tm t{};
    t.tm_hour = c.hour, t.tm_min = c.min, t.tm_sec = c.sec;
    EXPECT_EQ(game::nextSearchText(t), c.text) << c.hour << ":" << c.min << ":" << c.sec;
  }
}

}  // namespace
