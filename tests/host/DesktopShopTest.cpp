// The whole game with the desktop host: a purchase bought and left unanswered at quit (the
// host had recorded the sale) is credited at the next start, acknowledged, and only once.
#include <gtest/gtest.h>

#include <functional>

#include "HostFixture.h"
#include "engine/core/Engine.h"
#include "engine/storage/PrefStore.h"
#include "engine/testing/Harness.h"
#include "game/GameSetup.h"
#include "game/core/GamePrefers.h"

namespace {

// One run of the game on `dir` with the desktop host: `play` drives it, then the game quits.
void runGame(const std::filesystem::path& dir, const std::function<void(engine::Engine&, engine::Harness&)>& play) {
  engine::Engine engine{engine::EngineConfig{{}, 7, false}};
  engine.setPrefs(engine::openSqliteStore(dir / "prefs.sqlite", engine.log()));
  engine.bridge().setBackend(host::makeDesktopHost(engine.bridge(), dir, host::DesktopHostOptions{}, engine.log()));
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
