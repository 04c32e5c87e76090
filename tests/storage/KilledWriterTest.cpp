// A write that returned survives the process being killed with SIGKILL, at any moment.
// A child process writes through the store and reports each returned write through a
// pipe; the parent kills it and then looks at the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <thread>

#include "RawDb.h"
#include "StoreFixtures.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreFiles.h"

namespace {

using Value = engine::PrefValue;
using Values = std::map<std::string, Value>;

void report(int fd, std::int64_t value) {
  [[maybe_unused]] auto written = ::write(fd, &value, sizeof value);
}

// A connection that leaves the files as the killed child left them for the next child to
// recover, but for the rollback SQLite makes of a journal left when the child was killed
// while switching a new file to WAL.
struct LookingDb : RawDb {
  explicit LookingDb(const std::filesystem::path& file) : RawDb(file, SQLITE_OPEN_READWRITE) {
    sqlite3_db_config(get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
};

// What a file holds, read without the store, which would judge and maybe move it.
Values readRaw(LookingDb& db) {
  Values out;
  // Killed while making the file: no table yet, which is an empty store.
  if (db.text("SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'") == "0") return out;
  for (const auto& row : db.rows("SELECT key, kind, int_value, text_value FROM prefs")) {
    if (row[1] == "0")
      out[row[0]] = std::int32_t(std::stol(row[2]));
    else
      out[row[0]] = row[3];
  }
  return out;
}

TEST(KilledWriter, EveryReturnedWriteSurvives) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  const Values written = {
      {"Coin", 1000}, {"myName", "勇者"}, {"Hero4", "2_1_1_1_1_1"}, {"Level2", 1}};
  ChildProcess child([&](int fd) {
    engine::Log log;
    log.setEcho(false);
    auto store = engine::openSqliteStore(file, log);
    store->setInt("Coin", 1);  // replaced below: the last write counts
    for (const auto& [key, value] : written) {
      if (const auto* number = std::get_if<std::int32_t>(&value))
        store->setInt(key, *number);
      else
        store->setString(key, std::get<std::string>(value));
      report(fd, 1);
    }
    for (;;) pause();
  });
  ASSERT_EQ(child.read<std::int64_t>(written.size()).size(), written.size());
  child.kill();

  engine::Log log;
  log.setEcho(false);
  auto store = engine::openSqliteStore(file, log);
  std::vector<engine::PrefEntry> expected;
  for (const auto& [key, value] : written) expected.push_back({key, value});
  auto entries = store->entries();
  ASSERT_EQ(entries.size(), expected.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].key, expected[i].key);
    EXPECT_EQ(entries[i].value, expected[i].value) << entries[i].key;
  }
  EXPECT_TRUE(log.lines().empty());
}

// Write number n goes to one of a few keys, as an int or a string of varying length, so
// that the same key changes type and rows grow and shrink across pages.
constexpr int kSlots = 12;
std::string keyOf(std::int64_t n) { return "slot" + std::to_string(n % kSlots); }
Value valueOf(std::int64_t n) {
  if ((n / kSlots) % 2 == 0) return std::int32_t(n);
  return "v" + std::to_string(n) + std::string(std::size_t(n % 7) * 300, '.');
}

constexpr std::int64_t kOpened = -1;  // reported once the store is open

[[noreturn]] void writeForever(const std::filesystem::path& file, std::int64_t first, int fd) {
  engine::Log log;
  log.setEcho(false);
  auto store = engine::openSqliteStore(file, log);
  report(fd, kOpened);
  for (std::int64_t n = first;; ++n) {
    Value value = valueOf(n);
    if (const auto* number = std::get_if<std::int32_t>(&value))
      store->setInt(keyOf(n), *number);
    else
      store->setString(keyOf(n), std::get<std::string>(value));
    report(fd, n);
  }
}

void removeStore(const std::filesystem::path& file) {
  for (const char* suffix : engine::kStoreFileSuffixes)
    std::filesystem::remove(std::filesystem::path(file.string() + suffix));
}

TEST(KilledWriter, ThousandRandomKillsLoseNoReturnedWrite) {
  constexpr int kKills = 1000;
  constexpr int kFreshFileEvery = 100;       // also kill while the file is being made
  constexpr int kKillWhileOpeningEvery = 5;  // the others kill after the first write returned
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delayUs(0, 2000);
  Values expected;  // what the file holds for certain
  std::int64_t next = 0;

  for (int round = 0; round < kKills; ++round) {
    if (round % kFreshFileEvery == 0) {
      removeStore(file);
      expected.clear();
    }
    const bool whileOpening = round % kKillWhileOpeningEvery == 0;
    ChildProcess child([&](int fd) { writeForever(file, next, fd); });
    if (!whileOpening) {
      ASSERT_EQ(child.read<std::int64_t>(2), (std::vector<std::int64_t>{kOpened, next}));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    child.kill();
    auto returned = child.read<std::int64_t>(SIZE_MAX);
    if (!whileOpening) returned.insert(returned.begin(), next);  // read above
    std::erase(returned, kOpened);
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(returned.size()) +
                 " writes returned");

    for (std::int64_t n : returned) expected[keyOf(n)] = valueOf(n);
    const std::int64_t inFlight = returned.empty() ? next : returned.back() + 1;
    if (!std::filesystem::exists(file)) {
      ASSERT_TRUE(expected.empty()) << "writes returned but the file is gone";
      continue;
    }
    LookingDb db(file);
    ASSERT_EQ(db.text("PRAGMA integrity_check"), "ok");
    Values actual = readRaw(db);
    // The write in flight may or may not have landed; every other key is exact.
    const std::string inFlightKey = keyOf(inFlight);
    auto landed = actual.find(inFlightKey);
    if (landed != actual.end() && landed->second == valueOf(inFlight))
      expected[inFlightKey] = valueOf(inFlight);
    ASSERT_EQ(actual, expected) << "write in flight: " << inFlight;
    next = inFlight + 1;
  }
  EXPECT_TRUE(keptAside(dir.path(), "prefs.sqlite").empty()) << "a killed store was judged damaged";
}

}  // namespace
