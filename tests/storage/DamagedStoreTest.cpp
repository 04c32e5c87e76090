// Opening store files that cannot be used: the bytes are kept aside under a new name, the
// log says where, and the game gets a working fresh store.
#include <gtest/gtest.h>

#include <regex>

#include "RawDb.h"
#include "StoreFixtures.h"
#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace {

namespace fs = std::filesystem;

const std::string kName = "prefs.sqlite";

// Appends to the whole file name and keeps the extension: "prefs.sqlite" with "-wal" gives
// "prefs.sqlite-wal", the name under which SQLite looks for the log.
fs::path withSuffix(const fs::path& file, const char* suffix) {
  return fs::path(file.string() + suffix);
}

// The files a case leaves at the store's name: the database and its log ("" for none).
struct Damage {
  std::string database;
  std::string log;
  // Tells an empty database file from no file at all, since `database` is "" in both cases.
  bool hasDatabase = true;
};

// A store of many pages; `change` turns its bytes into the damaged ones.
Damage fromStore(const TempDir& dir, void (*change)(std::string& bytes)) {
  // The scratch file has another name than kName, so building the damage leaves nothing at the
  // name under test.
  auto scratch = dir / "scratch.sqlite";
  makeStoreFile(scratch, "k", 2000);
  Damage damage{readBytes(scratch), {}};
  change(damage.database);
  return damage;
}

// `make` runs inside the test with that test's own folder. `name` becomes part of the test's name,
// so it must be unique and hold only letters and digits.
struct DamageCase {
  const char* name;
  Damage (*make)(const TempDir& dir);
};

const DamageCase kDamageCases[] = {
    {"NotSqlite",
     [](const TempDir&) {
       return Damage{"this is the player's shopping list, not a store\n", {}};
     }},
    {"RandomBytes",
     [](const TempDir&) {
       return Damage{randomBytes(3 * kFixturePageSize, 7), {}};
     }},
    {"CutInsideTheHeader",
     [](const TempDir& dir) { return fromStore(dir, [](std::string& b) { b.resize(60); }); }},
    {"TruncatedToHalf",
     [](const TempDir& dir) {
       // The header still gives the page count of the whole store, while half of the bytes are
       // gone.
       return fromStore(dir, [](std::string& b) { b.resize(b.size() / 2); });
     }},
    {"CutInsideAPage",
     [](const TempDir& dir) {
       // Half a page is missing at the end, so the file size is no longer a multiple of the page
       // size.
       return fromStore(dir, [](std::string& b) { b.resize(b.size() - kFixturePageSize / 2); });
     }},
    {"DamagedPages",
     [](const TempDir& dir) {
       return fromStore(dir, [](std::string& b) {
         // The garbage is as long as what it replaces, so the file keeps its size, and page 1 with
         // the header and the schema stays whole.
         auto garbage = randomBytes(2 * kFixturePageSize, 11);
         b.replace(kFixturePageSize, garbage.size(), garbage);  // pages 2 and 3
       });
     }},
    {"ForeignDatabase",
     [](const TempDir& dir) {
       auto file = dir / "foreign.sqlite";
       // The temporary RawDb is destroyed at the end of this line, before the file is read. The
       // result is a sound SQLite database that has no prefs table.
       RawDb(file).exec("CREATE TABLE recipes(name TEXT); INSERT INTO recipes VALUES('soup')");
       return Damage{readBytes(file), {}};
     }},
    {"TableOfAnotherShape",
     [](const TempDir& dir) {
       auto file = dir / "shape.sqlite";
       // The table has the right name but lacks the kind, int_value and text_value columns.
       RawDb(file).exec("CREATE TABLE prefs(key TEXT, value TEXT)");
       return Damage{readBytes(file), {}};
     }},
    {"StrayLogFromAnotherDatabase",
     [](const TempDir& dir) {
       // The empty change leaves the database whole; only the log beside it is wrong.
       auto damage = fromStore(dir, [](std::string&) {});
       damage.log = foreignLog(dir.path());
       return damage;
     }},
    {"LogBesideAnEmptyDatabase",
     [](const TempDir& dir) {
       // hasDatabase keeps its default of true, so an empty file is written beside the log. With a
       // log present it does not count as a new store, unlike in EmptyFileIsANewStore.
       return Damage{"", uncheckpointedLog(dir.path())};
     }},
    {"LogWithoutADatabase",
     [](const TempDir& dir) {
       return Damage{"", uncheckpointedLog(dir.path()), false};
     }},
};

// GoogleTest finds this function by the argument's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedStore : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStore, IsKeptAsideAndAFreshStoreStarts) {
  TempDir dir;
  const auto file = dir / kName;
  const Damage damage = GetParam().make(dir);
  if (damage.hasDatabase) writeBytes(file, damage.database);
  if (!damage.log.empty()) writeBytes(withSuffix(file, "-wal"), damage.log);

  engine::Log log;
  log.setEcho(false);
  {
    // The block closes the store before the checks below, so they look at finished files and the
    // second opening starts from what is on disk.
    auto store = engine::openSqliteStore(file, log);
    // Only values the damaged files held are carried over, each as it was ("lost" and "zz"
    // are the rows of the fixtures' logs).
    for (const auto& e : store->entries()) {
      if (e.key == "lost" || e.key == "zz") continue;
      // makeStoreFile's rows are "k" with five digits, each holding forty x's, so any other key or
      // value would have been made up from garbage. A store with nothing to carry over passes with
      // no rows at all.
      EXPECT_TRUE(std::regex_match(e.key, std::regex(R"(k\d{5})"))) << e.key;
      EXPECT_EQ(e.value, engine::PrefValue(std::string(40, 'x'))) << e.key;
    }
    store->setInt("Coin", 1000);
  }

  auto aside = keptAside(dir.path(), kName);
  // A database and its log count as one name. In LogWithoutADatabase the name is reported although
  // only its "-wal" file exists, which is why the existence of the database is checked on its own.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(prefs\.sqlite\.broken-\d{8}-\d{6})")))
      << aside[0];
  const auto asidePath = dir / aside[0];
  EXPECT_EQ(fs::exists(asidePath), damage.hasDatabase);
  if (damage.hasDatabase) {
    EXPECT_EQ(readBytes(asidePath), damage.database);
  }
  if (!damage.log.empty()) {
    // The suffix goes at the end of the new name, so SQLite would still pair the log with the
    // database it was found beside.
    EXPECT_EQ(readBytes(withSuffix(asidePath, "-wal")), damage.log);
  }

  ASSERT_EQ(log.lines().size(), 1u);
  const auto& warning = log.lines().front();
  EXPECT_EQ(warning.level, engine::LogLevel::Warning);
  // The space after the path matters: the new name begins with the same text, so without it the
  // path of the file kept aside would satisfy this check too.
  EXPECT_NE(warning.text.find(file.string() + " "), std::string::npos) << warning.text;
  EXPECT_NE(warning.text.find(asidePath.string()), std::string::npos) << warning.text;

  // The fresh store is a real file: it keeps what was written and opens without a word.
  log.clear();
  auto reopened = engine::openSqliteStore(file, log);
  EXPECT_EQ(reopened->getInt("Coin"), 1000);
  EXPECT_TRUE(log.lines().empty());
}

// The prefix makes this suite "Files/DamagedStore", so the plain tests below can use the name
// DamagedStore without mixing two fixture classes in one suite.
INSTANTIATE_TEST_SUITE_P(Files, DamagedStore, testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A store of `count` int rows "Key00".., value = number, as one file of two pages.
void smallStore(const fs::path& file, int count) {
  RawDb db(file);
  // WITHOUT ROWID keeps the rows in the primary key's own tree, so there is no second index from
  // which a lost row could be read.
  db.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
          "int_value INTEGER, text_value TEXT) WITHOUT ROWID");
  for (int i = 0; i < count; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, "Key%02d", i);
    db.exec("INSERT INTO prefs VALUES('" + std::string(key) + "', 0, " + std::to_string(i) + ", NULL)");
  }
}

TEST(DamagedStore, OneDamagedByteWhereEveryRowStillReadsLosesNothing) {
  // Bytes of the table page's header; each makes quick_check fail.
  const struct {
    const char* name;
    // Counted from the start of page 2. The place where the cells start is a two-byte number whose
    // low byte is at 6, so the mask 0x40 moves it by 64.
    std::size_t at;
    char change;
  } kBytes[] = {{"the first freeblock's place", 1, '\xff'},
                {"where the cells start, lowered", 6, '\x40'}};
  for (const auto& damaged : kBytes) {
    SCOPED_TRACE(damaged.name);
    TempDir dir;
    const auto file = dir / kName;
    smallStore(file, 45);
    std::string bytes = readBytes(file);
    // XOR with a mask that is not zero changes the byte whatever it held, so the file is sure to
    // differ from the sound one.
    bytes[kFixturePageSize + damaged.at] ^= damaged.change;
    writeBytes(file, bytes);
    engine::Log log;
    log.setEcho(false);
    auto store = engine::openSqliteStore(file, log);
    ASSERT_EQ(store->entries().size(), 45u);
    EXPECT_EQ(store->getInt("Key44"), 44);
    EXPECT_FALSE(store->health().partlyRead) << "nothing was lost: no notice";
    auto aside = keptAside(dir.path(), kName);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(dir / aside[0]), bytes) << "the damaged file is kept as it was";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find("with all 45 values"), std::string::npos) << log.lines().front().text;
  }
}

TEST(DamagedStore, DamagedPageInTheMiddleCostsOnlyItsRowsAndIsTold) {
  TempDir dir;
  const auto file = dir / kName;
  makeStoreFile(file, "k", 2000);
  std::string bytes = readBytes(file);
  const std::size_t pages = bytes.size() / kFixturePageSize;
  // The offset is a whole number of pages and the garbage is exactly one page long, so the
  // neighbours stay whole: with 41 pages, 41 / 2 = 20 would hit the page that starts after the
  // first twenty.
  bytes.replace((pages / 2) * kFixturePageSize, kFixturePageSize, randomBytes(kFixturePageSize, 3));
  writeBytes(file, bytes);
  engine::Log log;
  log.setEcho(false);
  auto store = engine::openSqliteStore(file, log);
  auto entries = store->entries();
  // The two bounds allow between 1 and 199 lost rows out of 2000.
  EXPECT_GT(entries.size(), 1800u) << "rows on both sides of the damage are kept";
  EXPECT_LT(entries.size(), 2000u);
  EXPECT_TRUE(store->hasKey("k00000"));
  EXPECT_TRUE(store->hasKey("k01999"));
  EXPECT_TRUE(store->health().partlyRead);
  // The store is closed first, so the same count at the second opening shows that the rescued rows
  // are in the new file and not only in memory.
  store.reset();
  EXPECT_EQ(engine::openSqliteStore(file, log)->entries().size(), entries.size()) << "carried into the file";
}

TEST(DamagedStore, EmptyFileIsANewStore) {
  TempDir dir;
  const auto file = dir / kName;
  writeBytes(file, "");
  engine::Log log;
  log.setEcho(false);
  // The store is a temporary that closes at the end of the statement, so the next line reads the
  // value back from disk.
  engine::openSqliteStore(file, log)->setString("myName", "Ann");
  EXPECT_EQ(engine::openSqliteStore(file, log)->getString("myName"), "Ann");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(keptAside(dir.path(), kName).empty());
}

TEST(DamagedStore, GarbageLogIsKeptAsideAndTheValuesStay) {
  TempDir dir;
  const auto file = dir / kName;
  makeStoreFile(file, "k", 10);
  const std::string garbage = randomBytes(8192, 5);
  writeBytes(withSuffix(file, "-wal"), garbage);
  engine::Log log;
  log.setEcho(false);
  {
    auto store = engine::openSqliteStore(file, log);
    EXPECT_EQ(store->entries().size(), 10u);
    store->setInt("Coin", 1);  // would overwrite the log in place
  }
  auto aside = keptAside(dir.path(), kName);
  ASSERT_EQ(aside.size(), 1u);
  // Only the log was moved. The sound database stays at its own name, so nothing exists at the new
  // base name.
  EXPECT_FALSE(fs::exists(dir / aside[0]));
  EXPECT_EQ(readBytes(withSuffix(dir / aside[0], "-wal")), garbage);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front().level, engine::LogLevel::Warning);
  EXPECT_NE(log.lines().front().text.find(withSuffix(dir / aside[0], "-wal").string()),
            std::string::npos);
  // The ten fixture rows and the Coin written above.
  EXPECT_EQ(engine::openSqliteStore(file, log)->entries().size(), 11u);
}

TEST(DamagedStore, EachDamagedFileGetsItsOwnName) {
  TempDir dir;
  const auto file = dir / kName;
  engine::Log log;
  log.setEcho(false);
  const std::vector<std::string> contents = {"first broken file", "second broken file",
                                             "third broken file"};
  // The rounds can easily fall within one second, and the time in the name goes no finer, so the
  // name has to be made unique in some other way or one file would replace another.
  for (const auto& bytes : contents) {
    writeBytes(file, bytes);
    engine::openSqliteStore(file, log);
  }
  auto aside = keptAside(dir.path(), kName);
  ASSERT_EQ(aside.size(), contents.size());
  // A multiset, because the order of the names need not follow the order in which the files were
  // damaged.
  std::multiset<std::string> kept;
  for (const auto& name : aside) kept.insert(readBytes(dir / name));
  EXPECT_EQ(kept, std::multiset<std::string>(contents.begin(), contents.end()));
}

}  // namespace
