// The whole game with the desktop host: its question before it charges asked in the game's
// own panel and answered there by tap or key; a purchase bought and left unanswered at quit
// (the host had recorded the sale) is credited at the next start, acknowledged, and only once.
#include <gtest/gtest.h>

#include <functional>

#include "HostFixture.h"
#include "engine/core/Engine.h"
#include "engine/storage/PrefStore.h"
#include "engine/testing/Harness.h"
#include "game/GameSetup.h"
#include "game/core/GamePrefers.h"
#include "engine/ui/UiInput.h"
#include "host/PurchaseConfirm.h"

namespace {

// One run of the game on `dir` with the desktop host: `play` drives it, then the game quits.
// `askInGame`: the host asks in the game's question panel, as in a window.
void runGame(const std::filesystem::path& dir, const std::function<void(engine::Engine&, engine::Harness&)>& play,
             bool askInGame = false) {
  engine::Engine engine{engine::EngineConfig{{}, 7, false}};
  engine.setPrefs(engine::openSqliteStore(dir / "prefs.sqlite", engine.log()));
  host::DesktopHostOptions options;
  if (askInGame) options.confirmPurchase = host::askInGame(engine);
  engine.bridge().setBackend(host::makeDesktopHost(engine.bridge(), dir, options, engine.log()));
  engine.calendar().setFixed(20261229);
  engine.network().force(engine::Reachability::LocalAreaNetwork);
  game::registerGame(engine);
  if (!engine.prefs().hasKey("Coin")) {
    game::writeFirstRunProfile();
    engine.prefs().setString("myName", "Harry");  // a returning player: the start screen keeps the profile
  }
  engine::Harness h(engine);
  play(engine, h);
}

constexpr const char* kPanel = "UiCanvas/ConfirmPanel";

bool shown(engine::Harness& h, const std::string& path) { return h.property(path, "active").value_or("") == "true"; }

// On the level map, once the host has started: coin tier 1 pressed, its question open.
void askForTier1(engine::Harness& h) {
  h.load("AdvScene");
  h.waitReal(1);
  ASSERT_TRUE(h.tap("UiCanvas/TopBar/CoinChargeBtn"));
  ASSERT_TRUE(h.tap("UiCanvas/CoinRechargePanel/CoinTier1"));
  ASSERT_TRUE(shown(h, kPanel));
}

// A tier pressed: the panel names what is bought and its price, and nothing is charged
// until it is answered; Buy (a tap, Enter) charges, Cancel (a tap, Escape, Back) does not.
TEST(DesktopShop, TheQuestionBeforeAChargeIsTheGamesOwnPanel) {
  struct Case {
    const char* how;
    std::function<void(engine::Engine&, engine::Harness&)> answer;
    bool bought;
  };
  const Case cases[] = {
      {"tap Buy", [](engine::Engine&, engine::Harness& h) { ASSERT_TRUE(h.tap("UiCanvas/ConfirmPanel/Box/BuyBtn")); }, true},
      {"Enter", [](engine::Engine& e, engine::Harness&) { e.input().enter(); }, true},
      {"tap Cancel", [](engine::Engine&, engine::Harness& h) { ASSERT_TRUE(h.tap("UiCanvas/ConfirmPanel/Box/CancelBtn")); }, false},
      {"Escape", [](engine::Engine& e, engine::Harness&) { e.input().escape(); }, false},
      {"Back", [](engine::Engine& e, engine::Harness&) { e.input().back(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    hosttest::TempFolder folder;
    runGame(folder.path(), [&](engine::Engine& e, engine::Harness& h) {
      int coins = e.prefs().getInt("Coin");
      ASSERT_NO_FATAL_FAILURE(askForTier1(h));
      EXPECT_EQ(h.property("UiCanvas/ConfirmPanel/Box/Question", "text"), "Buy 400 coins for $0.99?");
      EXPECT_EQ(h.property("UiCanvas/ConfirmPanel/Box/Title", "text"), "Confirm your purchase");
      EXPECT_EQ(h.property("UiCanvas/ConfirmPanel/Box/BuyBtn/Label", "text"), "Buy");
      EXPECT_EQ(h.property("UiCanvas/ConfirmPanel/Box/CancelBtn/Label", "text"), "Cancel");
      // The shop under it takes no press while it is open.
      EXPECT_FALSE(h.tap("UiCanvas/CoinRechargePanel/CoinTier2"));
      h.waitReal(1);
      EXPECT_TRUE(shown(h, kPanel)) << "the sale waits for the player";
      EXPECT_EQ(hosttest::query(folder.path() / "purchases.sqlite", "SELECT count(*) FROM purchases"),
                (hosttest::Rows{{"0"}}));
      c.answer(e, h);
      EXPECT_FALSE(shown(h, kPanel));
      h.waitReal(1);
      EXPECT_EQ(e.prefs().getInt("Coin"), coins + (c.bought ? 400 : 0));
      EXPECT_EQ(h.property("UiCanvas/TipPanel/TipText", "text"), c.bought ? "Purchase Succeed" : "Purchase Failed");
      EXPECT_TRUE(shown(h, "UiCanvas/CoinRechargePanel")) << "the shop stays open behind the answer";
    }, true);
  }
}

// A screen change while the question is open takes the panel with it: the purchase is
// declined, nothing is charged, and the game is told.
TEST(DesktopShop, AQuestionWhoseScreenGoesIsDeclined) {
  hosttest::TempFolder folder;
  runGame(folder.path(), [&](engine::Engine& e, engine::Harness& h) {
    int coins = e.prefs().getInt("Coin");
    ASSERT_NO_FATAL_FAILURE(askForTier1(h));
    h.load("BattleScene");
    h.waitReal(1);
    EXPECT_EQ(e.prefs().getInt("Coin"), coins);
    EXPECT_EQ(e.prefs().getString("PendingPurchases"), "[]");
  }, true);
  EXPECT_EQ(hosttest::query(folder.path() / "purchases.sqlite", "SELECT count(*) FROM purchases"), (hosttest::Rows{{"0"}}));
}

TEST(DesktopShop, APurchaseUnansweredAtQuitIsCreditedAtTheNextStartOnce) {
  hosttest::TempFolder folder;
  const auto& dir = folder.path();
  int coins = 0;
  runGame(dir, [&](engine::Engine& e, engine::Harness& h) {
    coins = e.prefs().getInt("Coin");
    h.load("AdvScene");
    ASSERT_TRUE(h.tap("UiCanvas/TopBar/CoinChargeBtn"));
    ASSERT_TRUE(h.tap("UiCanvas/CoinRechargePanel/CoinTier1"));
    h.frames(1);  // quit well within the host's answer delay
  });
  auto owed = hosttest::query(dir / "purchases.sqlite", "SELECT product_id, acknowledged FROM purchases");
  ASSERT_EQ(owed, (hosttest::Rows{{"twelveheroes.recharge.1", "0"}})) << "the host sold it";

  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "the next start" : "the start after");
    runGame(dir, [&](engine::Engine& e, engine::Harness& h) {
      h.load("StartScene");
      h.waitReal(1);
      EXPECT_EQ(e.prefs().getInt("Coin"), coins + 400);
    });
  }
  EXPECT_EQ(hosttest::query(dir / "purchases.sqlite", "SELECT product_id, acknowledged FROM purchases"),
            (hosttest::Rows{{"twelveheroes.recharge.1", "1"}}));
}

}  // namespace
