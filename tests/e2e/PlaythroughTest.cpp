// The whole game played through by the real binary: tests/e2e/playthrough.txt from a fresh
// store to a deleted user, once with the scripted host (which checks every host call) and
// once with the desktop host, which answers registration, login and the purchase for real
// and writes the analytics lines that a phone's host would send on; and the shop through the
// desktop host (tests/e2e/shop_confirm.txt), its question before it charges answered by the
// script.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <regex>
#include <utility>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "engine/testing/Script.h"

namespace {

namespace fs = std::filesystem;
using e2e::readFile;
using e2e::runGame;
using e2e::TempDir;

const std::vector<std::string> kFixedRun = {"--headless", "--date", "20261229", "--network", "lan", "--seed", "1"};

fs::path playthroughScript() { return e2e::sourceDir() / "tests" / "e2e" / "playthrough.txt"; }

std::vector<std::string> withArgs(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// `twelve-heroes prefs get KEY` on a closed store: the value, or "(absent)".
std::string storedValue(const fs::path& dataDir, const std::string& key, const fs::path& scratch) {
  e2e::Run r = runGame({"prefs", "get", key, "--data-dir", dataDir.string()}, scratch);
  std::string v = r.out;
  while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
  return v;
}

// The play-through as the desktop host sees it: host answers become real-time waits (the
// desktop host answers by itself), and the analytics checks are returned to be looked up in
// analytics.jsonl; the other host-call checks have no meaning without the scripted host.
struct DesktopScript {
  std::string text;
  std::vector<std::pair<std::string, std::string>> events;  // (name, value)
};

DesktopScript forDesktopHost(const std::string& scripted) {
  DesktopScript d;
  std::istringstream in(scripted);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> a;
    std::string error;
    if (!engine::ScriptRunner::split(line, a, error) || a.empty() || a[0][0] == '#') {
      d.text += line + "\n";
      continue;
    }
    const std::string& cmd = a[0];
    if (cmd == "host" || cmd == "host-purchase") {
      d.text += "wait-real 1\n";
    } else if (cmd == "expect-call" && a.size() == 4 && a[1] == "SendEvent") {
      d.events.emplace_back(a[2], a[3]);
      d.text += "# " + line + "\n";
    } else if (cmd == "expect-call" || cmd == "expect-no-call" || cmd == "clear-calls" || cmd == "host-calls" ||
               cmd == "host-fail") {
      d.text += "# " + line + "\n";
    } else {
      d.text += line + "\n";
    }
  }
  return d;
}

// Rows of a one-column query on an SQLite file of the desktop host.
std::vector<std::string> column(const fs::path& file, const char* sql) {
  std::vector<std::string> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
    return out;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
  } else {
    while (sqlite3_step(st) == SQLITE_ROW) {
      auto* text = sqlite3_column_text(st, 0);
      out.push_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

TEST(Playthrough, TheScriptedHostSeesTheWholeGameFromAFreshStoreToADeletedUser) {
  TempDir dir;
  fs::path data = dir.path() / "data";
  e2e::Run run = runGame(withArgs(kFixedRun, {"--host", "scripted", "--data-dir", data.string(), "--script",
                                              playthroughScript().string()}),
                         dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.transcript();

  // The store the next start of the game finds: the first-run profile, nobody logged in.
  EXPECT_EQ(storedValue(data, "Coin", dir.path()), "1000");
  EXPECT_EQ(storedValue(data, "Hero1", dir.path()), "1_1_1_1_1_1");
  EXPECT_EQ(storedValue(data, "myName", dir.path()), "(absent)");
  EXPECT_EQ(storedValue(data, "PlayerNum", dir.path()), "(absent)");
  // The debug log of the run is in the data folder: the battle and the course were won.
  std::string log = readFile(data / "twelve-heroes.log");
  EXPECT_NE(log.find("[info] win\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Now PlayerPower:68,TrainTarget:68"), std::string::npos) << log;
  EXPECT_NE(log.find("[info] Win\n"), std::string::npos) << log;
}

// The play-through as a phone's player makes it: every tap a touch through the window's
// finger events, and a field touched before it is typed into.
std::string onTouch(const std::string& script) {
  std::string out;
  std::istringstream in(script);
  std::string line;
  int touches = 0;
  while (std::getline(in, line)) {
    std::vector<std::string> a;
    std::string error;
    if (engine::ScriptRunner::split(line, a, error) && !a.empty() && (a[0] == "tap" || a[0] == "type")) {
      if (a[0] == "tap") out += "touch " + line.substr(line.find("tap") + 4) + "\n";
      else out += "touch " + a[1] + "\n" + line + "\n";
      ++touches;
      continue;
    }
    out += line + "\n";
  }
  EXPECT_GT(touches, 50) << "the play-through lost its taps";
  return out;
}

TEST(Playthrough, TheWholeGameIsPlayedByTouch) {
  TempDir dir;
  fs::path data = dir.path() / "data";
  fs::path scriptFile = dir.path() / "playthrough-touch.txt";
  std::ofstream(scriptFile) << onTouch(readFile(playthroughScript()));
  e2e::Run run = runGame(
      withArgs(kFixedRun, {"--host", "scripted", "--data-dir", data.string(), "--script", scriptFile.string()}),
      dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.transcript();
  std::string log = readFile(data / "twelve-heroes.log");
  EXPECT_NE(log.find("[info] win\n"), std::string::npos) << log;
  EXPECT_NE(log.find("[info] Win\n"), std::string::npos) << log;
}

TEST(Playthrough, TheDesktopHostAnswersForRealAndKeepsEveryAnalyticsLine) {
  TempDir dir;
  fs::path data = dir.path() / "data";
  DesktopScript script = forDesktopHost(readFile(playthroughScript()));
  ASSERT_GT(script.events.size(), 40u) << "the play-through lost its analytics checks";
  fs::path scriptFile = dir.path() / "playthrough-desktop.txt";
  std::ofstream(scriptFile) << script.text;

  e2e::Run run = runGame(
      withArgs(kFixedRun, {"--host", "desktop", "--data-dir", data.string(), "--script", scriptFile.string()}),
      dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.transcript();

  // Every line is one event with its time, name and value.
  std::map<std::pair<std::string, std::string>, int> seen;
  std::istringstream lines(readFile(data / "analytics.jsonl"));
  std::string line;
  const std::regex isoTime(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    auto j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(j.is_object() && j.size() == 3 && j["time"].is_string() && j["name"].is_string() &&
                j["value"].is_string())
        << "line " << count << ": " << line;
    EXPECT_TRUE(std::regex_match(j["time"].get<std::string>(), isoTime)) << line;
    ++seen[{j["name"].get<std::string>(), j["value"].get<std::string>()}];
  }
  for (auto& [name, value] : script.events)
    EXPECT_GE((seen[{name, value}]), 1) << "no analytics line " << name << " = " << value;
  // Three starts of the start screen (the first, the returning player, after the deletion),
  // two battles, one purchase.
  EXPECT_EQ((seen[{"Talvo_Start", "1"}]), 3);
  EXPECT_EQ((seen[{"Battle_Start", "Level1"}]), 2);
  EXPECT_EQ((seen[{"Charge_Success", "Coin_400"}]), 1);
  EXPECT_EQ((seen[{"Delete_User", "1"}]), 1);

  // The purchase is on record; the account was made, used and deleted with the user.
  EXPECT_EQ(column(data / "purchases.sqlite", "SELECT product_id FROM purchases"),
            std::vector<std::string>{"twelveheroes.recharge.1"});
  EXPECT_EQ(column(data / "accounts.sqlite", "SELECT name FROM accounts"), std::vector<std::string>{});

  EXPECT_EQ(storedValue(data, "Coin", dir.path()), "1000");
  EXPECT_EQ(storedValue(data, "myName", dir.path()), "(absent)");
}

// The script answers the host's question before it charges, Cancel and then Buy: the host's
// records show the one sale, acknowledged, and the analytics the declined purchase.
TEST(Playthrough, TheDesktopHostChargesOnlyWhatThePlayerConfirms) {
  TempDir dir;
  fs::path data = dir.path() / "data";
  fs::path script = e2e::sourceDir() / "tests" / "e2e" / "shop_confirm.txt";
  e2e::Run run = runGame(withArgs(kFixedRun, {"--host", "desktop", "--data-dir", data.string(), "--script", script.string()}),
                         dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.transcript();

  EXPECT_EQ(column(data / "purchases.sqlite", "SELECT product_id || ' ' || acknowledged FROM purchases"),
            std::vector<std::string>{"twelveheroes.recharge.1 1"});
  std::map<std::string, int> seen;
  std::istringstream lines(readFile(data / "analytics.jsonl"));
  for (std::string line; std::getline(lines, line);) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object()) ++seen[j.value("name", "") + "=" + j.value("value", "")];
  }
  EXPECT_EQ(seen["Charge_Btn_Click=1"], 2);
  EXPECT_EQ(seen["Charge_Failure=1"], 1);
  EXPECT_EQ(seen["Charge_Success=Coin_400"], 1);
}

// Only a host that asks can be answered.
TEST(Playthrough, AnAnswerToThePurchaseQuestionNeedsTheDesktopHost) {
  TempDir dir;
  fs::path script = dir.path() / "answer.txt";
  std::ofstream(script) << "load StartScene\nconfirm-purchase buy\n";
  e2e::Run run = runGame(withArgs(kFixedRun, {"--host", "scripted", "--data-dir", (dir.path() / "data").string(),
                                              "--script", script.string()}),
                         dir.path());
  EXPECT_EQ(run.exitCode, 1) << run.transcript();
  EXPECT_NE(run.err.find(":2: confirm-purchase needs a host that asks before it charges (run with --host desktop)"),
            std::string::npos)
      << run.transcript();
}

}  // namespace
