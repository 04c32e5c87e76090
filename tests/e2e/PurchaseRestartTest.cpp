// Purchases through the real binary and the real desktop host across restarts, as a phone
// store behaves: a payment pending at the quit and completed in the next run, and a host
// that cannot read its records at a start. Each ends with the balance the player paid for and
// a ledger whose acknowledged sales are exactly the credited ones.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;
using e2e::runGame;
using e2e::TempDir;

// A returning player with 1000 coins on the adventure screen, after the host's first answers.
constexpr const char* kReturningPlayer =
    "load StartScene\nset-pref-string myName Harry\nset-pref Coin 1000\nload AdvScene\nwait-real 1\n";

struct Game {
  TempDir dir;
  fs::path data = dir.path() / "data";
  // Runs `script` with the desktop host and `more` options; the run's exit code.
  e2e::Run run(const std::string& script, std::vector<std::string> more = {}) {
    fs::path file = dir.path() / "script.txt";
    std::ofstream(file) << script;
    std::vector<std::string> args = {"--headless", "--date", "20261229", "--network", "lan", "--seed", "1",
                                     "--host", "desktop", "--data-dir", data.string(), "--script", file.string()};
    args.insert(args.end(), more.begin(), more.end());
    return runGame(args, dir.path());
  }
  // "state acknowledged" of every sale in the ledger, oldest first.
  std::vector<std::string> ledger() {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((data / "purchases.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return {"?"};
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT state || ' ' || acknowledged FROM purchases ORDER BY rowid", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  }
};

TEST(PurchaseRestart, APaymentPendingAtTheQuitIsCreditedWhenItCompletesInTheNextRun) {
  Game g;
  auto first = g.run(std::string(kReturningPlayer) +
                         "tap UiCanvas/TopBar/CoinChargeBtn\n"
                         "tap UiCanvas/CoinRechargePanel/CoinTier2\n"
                         "wait-real 1\n"
                         "expect UiCanvas/TipPanel/TipText text \"Your payment is pending. It is credited when it completes.\"\n"
                         "expect-pref Coin 1000\n",
                     {"--store", "pending"});
  ASSERT_EQ(first.exitCode, 0) << first.transcript();
  EXPECT_EQ(g.ledger(), std::vector<std::string>{"pending 0"});

  auto second = g.run(
      "load StartScene\nload AdvScene\nwait-real 1\n"
      "expect-pref Coin 1000\n"  // the owed list keeps it pending, credits nothing yet
      "store-complete paid\n"
      "wait-real 1\n"
      "expect-pref Coin 2200\n"
      "expect-pref PendingPurchases \"[]\"\n"
      "expect-log-start \"desktop host: the game credited \"\n");
  ASSERT_EQ(second.exitCode, 0) << second.transcript();
  EXPECT_EQ(g.ledger(), std::vector<std::string>{"paid 1"});

  auto third = g.run("load StartScene\nload AdvScene\nwait-real 1\nexpect-pref Coin 2200\n");
  ASSERT_EQ(third.exitCode, 0) << third.transcript();
}

// Bought and quit before the answer; at the next start the host cannot read its records: the
// game keeps its purchase instead of dropping it as unpaid, and credits it once they read again.
TEST(PurchaseRestart, AHostThatCannotReadItsRecordsMakesTheGameDropNothing) {
  Game g;
  auto first = g.run(std::string(kReturningPlayer) +
                     "tap UiCanvas/TopBar/CoinChargeBtn\n"
                     "tap UiCanvas/CoinRechargePanel/CoinTier1\n");  // ends before the answer comes
  ASSERT_EQ(first.exitCode, 0) << first.transcript();
  ASSERT_EQ(g.ledger(), std::vector<std::string>{"paid 0"});

  fs::path ledger = g.data / "purchases.sqlite", aside = g.data / "purchases.kept";
  fs::rename(ledger, aside);
  fs::create_directory(ledger);  // a folder where the file should be: the host cannot read it
  auto blind = g.run("load StartScene\nload AdvScene\nwait-real 1\nexpect-pref Coin 1000\n"
                     "expect-log-start \"the host cannot say which purchases it owes\"\n");
  ASSERT_EQ(blind.exitCode, 0) << blind.transcript();
  fs::remove(ledger);
  fs::rename(aside, ledger);

  auto again = g.run("load StartScene\nload AdvScene\nwait-real 1\nexpect-pref Coin 1400\n");
  ASSERT_EQ(again.exitCode, 0) << again.transcript();
  EXPECT_EQ(g.ledger(), std::vector<std::string>{"paid 1"});
}

}  // namespace
