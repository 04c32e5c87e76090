// The SQLite store where the file system or another process gets in the way.
#include <gtest/gtest.h>

#include "RawDb.h"
#include "StoreFixtures.h"
#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace {

// Drives the store through bad paths, a held write lock, rows written by hand and a table of 20001
// rows, and checks both the values read and what was logged. Each test opens a store on a fresh
// temporary folder with a silent log and counts that log's lines by level. A second plain
// connection plays the other process or plants rows in the file. The store goes on reporting to
// the log after it is opened, so the log is declared first and outlives it. Stores are closed
// before a reopen, so that later reads come from the file.
struct Quiet : engine::Log {
  Quiet() { setEcho(false); }
  std::size_t count(engine::LogLevel level) const {
    std::size_t n = 0;
    for (const auto& line : lines()) n += line.level == level;
    return n;
  }
  // Returns an empty string when no line has this level, so a search in the result fails the check
  // instead of crashing.
  std::string first(engine::LogLevel level) const {
    for (const auto& line : lines())
      if (line.level == level) return line.text;
    return {};
  }
};

// Places where no store file can be made; the store must still work for the run.
struct Unusable {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; the folder reaches them
  // as the argument.
  void (*make)(const TempDir& dir);
  const char* file;  // inside the test's folder
};

// The first case blocks the parent folder with a regular file, the second puts a folder at the
// database path itself.
const Unusable kUnusable[] = {
    {"FolderIsAFile", [](const TempDir& dir) { writeBytes(dir / "data", "not a folder"); },
     "data/prefs.sqlite"},
    {"FileIsAFolder",
     [](const TempDir& dir) { std::filesystem::create_directory(dir / "prefs.sqlite"); },
     "prefs.sqlite"},
};

void PrintTo(const Unusable& c, std::ostream* os) { *os << c.name; }

class UnusableLocation : public testing::TestWithParam<Unusable> {};

TEST_P(UnusableLocation, FallsBackToMemoryWithAnError) {
  TempDir dir;
  GetParam().make(dir);
  const auto file = dir / GetParam().file;
  Quiet log;
  auto store = engine::openSqliteStore(file, log);
  ASSERT_NE(store, nullptr);
  store->setInt("Coin", 12);
  EXPECT_EQ(store->getInt("Coin"), 12);
  // Counted after the write and the read, so the one error covers the failed open and using the
  // fallback adds no other.
  ASSERT_EQ(log.count(engine::LogLevel::Error), 1u);
  EXPECT_NE(log.first(engine::LogLevel::Error).find(file.string()), std::string::npos);
  EXPECT_TRUE(keptAside(dir.path(), "prefs.sqlite").empty());
}

INSTANTIATE_TEST_SUITE_P(Locations, UnusableLocation, testing::ValuesIn(kUnusable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStore, RefusedWriteIsLoggedReadBackAndWrittenLater) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  Quiet log;
  auto store = engine::openSqliteStore(file, log);
  store->setInt("Coin", 1);
  RawDb other(file);
  // In SQLite this takes the write lock at once, without waiting for a first write, while reads by
  // other connections still work.
  other.exec("BEGIN IMMEDIATE");  // holds the write lock past the store's busy timeout
  store->setInt("Coin", 2);
  // The new value is served although the file still holds 1.
  EXPECT_EQ(store->getInt("Coin"), 2);
  ASSERT_EQ(log.count(engine::LogLevel::Error), 1u);
  EXPECT_NE(log.first(engine::LogLevel::Error).find("\"Coin\""), std::string::npos);
  other.exec("ROLLBACK");
  store->setInt("Diamond", 3);  // writes what was refused along, once the lock is gone
  // Closes the store so that the reopened one can know 2 and 3 only from the file.
  store.reset();
  auto reopened = engine::openSqliteStore(file, log);
  EXPECT_EQ(reopened->getInt("Coin"), 2);
  EXPECT_EQ(reopened->getInt("Diamond"), 3);
}

TEST(SqliteStore, RowsNoStoreWritesAreSkippedWithAWarning) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  Quiet log;
  // The temporary store dies at the end of this statement, so the file has its table and is closed
  // before the raw connection opens it.
  engine::openSqliteStore(file, log)->setInt("Coin", 5);
  {
    RawDb db(file);
    // 4294967296 is 2^32, one past what 32 unsigned bits hold, and cut to 32 bits it would read as
    // 0. Kind 9 is neither 0 (integer) nor 1 (text).
    db.exec("INSERT INTO prefs VALUES('wide', 0, 4294967296, NULL), ('odd', 9, 1, 'x')");
  }
  auto store = engine::openSqliteStore(file, log);
  EXPECT_EQ(store->getInt("Coin"), 5);
  EXPECT_FALSE(store->hasKey("wide"));
  EXPECT_FALSE(store->hasKey("odd"));
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 2u);
  EXPECT_TRUE(keptAside(dir.path(), "prefs.sqlite").empty());
  store->setInt("wide", 1);  // a write replaces such a row
  store.reset();
  EXPECT_EQ(engine::openSqliteStore(file, log)->getInt("wide"), 1);
}

TEST(SqliteStore, ManyKeysAndLargeValuesReadBackInOrderAndTakeNewKeysBetween) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  Quiet log;
  engine::openSqliteStore(file, log)->setInt("Coin", 1);
  constexpr int kKeys = 20000;
  {
    RawDb db(file);
    // One transaction for all 20000 inserts; otherwise SQLite would commit each one separately.
    db.exec("BEGIN");
    // Written out of order, a few with values of many kilobytes among them.
    for (int i = kKeys - 1; i >= 0; --i) {
      std::string key = "'K" + std::to_string(i) + "'";
      // Matches 7, 1007, up to 19007: 20 rows of 30000 characters. These numbers are all odd, so
      // this test must come before the one for odd numbers.
      if (i % 1000 == 7) db.exec("INSERT INTO prefs VALUES(" + key + ", 1, NULL, printf('%.*c', 30000, 'x'))");
      else if (i % 2) db.exec("INSERT INTO prefs VALUES(" + key + ", 1, NULL, 'v" + std::to_string(i) + "')");
      else db.exec("INSERT INTO prefs VALUES(" + key + ", 0, " + std::to_string(i) + ", NULL)");
    }
    db.exec("COMMIT");
  }
  auto store = engine::openSqliteStore(file, log);
  auto entries = store->entries();
  ASSERT_EQ(entries.size(), std::size_t(kKeys + 1));
  // Strictly less, so a key listed twice fails as well as one out of order.
  for (std::size_t i = 1; i < entries.size(); ++i) ASSERT_LT(entries[i - 1].key, entries[i].key);
  EXPECT_EQ(store->getInt("K18000"), 18000);
  EXPECT_EQ(store->getString("K17"), "v17");
  EXPECT_EQ(store->getString("K1007").size(), 30000u);
  EXPECT_EQ(store->getInt("Coin"), 1);
  // New keys fall between the old ones; both kinds read back after reopening.
  store->setInt("K10000a", 5);
  store->setString("A", "first");
  store->setInt("K10000", -3);
  store.reset();
  store = engine::openSqliteStore(file, log);
  // 20001 rows plus the new keys "K10000a" and "A" make 20003; "K10000" only had its value
  // replaced.
  EXPECT_EQ(store->entries().size(), std::size_t(kKeys + 3));
  EXPECT_EQ(store->entries().front().key, "A");
  EXPECT_EQ(store->getInt("K10000a"), 5);
  EXPECT_EQ(store->getInt("K10000"), -3);
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
}

}  // namespace
