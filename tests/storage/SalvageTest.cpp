// What a damaged store file still gives: every row on a page that the damage did not touch,
// each with its value, and a store that saves again afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "RawDb.h"
#include "StoreFixtures.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreFileReader.h"
#include "engine/storage/StoreSchema.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::map<std::string, engine::PrefValue>;

Rows rowsOf(engine::PrefStore& store) {
  Rows rows;
  for (auto& entry : store.entries()) rows.emplace(entry.key, entry.value);
  return rows;
}

// Which pages hold each row, from SQLite's own page statistics: an index b-tree (a WITHOUT
// ROWID table) keeps rows in its interior cells too, between its children, so the rows in
// key order are dealt to the pages in that order.
std::map<std::string, std::set<std::uint32_t>> pagesOfRows(const fs::path& file, const Rows& rows) {
  struct Node {
    std::uint32_t page;
    int cells;
    bool interior;
  };
  std::map<std::string, Node> nodes;
  std::map<std::pair<std::string, int>, std::set<std::uint32_t>> overflow;
  RawDb db(file, SQLITE_OPEN_READONLY);
  for (const auto& r : db.rows("SELECT path, pageno, pagetype, ncell FROM dbstat WHERE name = 'prefs'")) {
    auto page = std::uint32_t(std::stoul(r[1]));
    if (auto plus = r[0].find('+'); plus != std::string::npos)  // "<page path><cell>+<n>"
      overflow[{r[0].substr(0, plus - 3), std::stoi(r[0].substr(plus - 3, 3), nullptr, 16)}].insert(page);
    else
      nodes[r[0]] = {page, std::stoi(r[3]), r[2] == "internal"};
  }
  std::map<std::string, std::set<std::uint32_t>> out;
  auto next = rows.begin();
  std::function<void(const std::string&)> visit = [&](const std::string& path) {
    const Node node = nodes.at(path);
    for (int i = 0; i <= node.cells; ++i) {
      char child[16];
      std::snprintf(child, sizeof child, "%03x/", i);
      if (node.interior) visit(path + child);
      if (i == node.cells) break;
      auto& pages = out[(next++)->first];
      pages = overflow[{path, i}];
      pages.insert(node.page);
    }
  };
  visit("/");
  EXPECT_EQ(next, rows.end()) << "every row dealt to a page";
  return out;
}

// A store of a few hundred rows on several leaf pages under one interior page: strings,
// integers and a text long enough to need overflow pages.
struct Fixture {
  std::string bytes;
  Rows rows;
  std::map<std::string, std::set<std::uint32_t>> pages;
  std::uint32_t root = 0;  // the table's interior page

  Fixture() {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    {
      engine::Log log;
      log.setEcho(false);
      auto store = engine::openSqliteStore(file, log);
      for (int i = 0; i < 445; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "Key%03d", i);
        if (i % 3 == 0) store->setInt(key, i * 1000 - 7);
        else store->setString(key, "value of " + std::string(key) + std::string(i % 40, '.'));
      }
      store->setString("Key200 long", std::string(9000, 'L'));
      rows = rowsOf(*store);
    }
    bytes = readBytes(file);
    pages = pagesOfRows(file, rows);
    const std::string rootPage = RawDb(file).text("SELECT rootpage FROM sqlite_schema WHERE name = 'prefs'");
    root = std::uint32_t(std::stoul(rootPage));
  }
};

const Fixture& fixture() {
  static const Fixture made;
  return made;
}

std::uint32_t pageCount() { return std::uint32_t(fixture().bytes.size() / kFixturePageSize); }

// The first page of the table that holds `key` (and a page of its overflow chain).
std::uint32_t pageOf(const std::string& key) { return *fixture().pages.at(key).begin(); }
std::uint32_t lastPageOf(const std::string& key) { return *fixture().pages.at(key).rbegin(); }

void scramblePage(std::string& bytes, std::uint32_t page) {
  bytes.replace(std::size_t(page - 1) * kFixturePageSize, kFixturePageSize,
                randomBytes(kFixturePageSize, page));
}

// Lowers the count of cells in the b-tree header of `page` (not page 1) by one: the last
// cell is no longer listed, but its bytes stay where they are.
void dropLastCell(std::string& bytes, std::uint32_t page) {
  const std::size_t count = std::size_t(page - 1) * kFixturePageSize + 3;
  const int cells = std::uint8_t(bytes[count]) << 8 | std::uint8_t(bytes[count + 1]);
  bytes[count] = char((cells - 1) >> 8);
  bytes[count + 1] = char(cells - 1);
}

struct Damage {
  std::string name;
  std::function<void(std::string& bytes)> change;
  const char* tmpdir = nullptr;  // TMPDIR while the store opens: a missing or read-only folder
};

std::vector<Damage> damageCases() {
  std::vector<Damage> cases;
  for (int at = 0; at < 100; ++at)  // the file header, byte by byte
    cases.push_back({"header byte " + std::to_string(at), [at](std::string& b) { b[at] ^= '\xff'; }});
  for (std::size_t keep : {std::size_t(kFixturePageSize), std::size_t(2 * kFixturePageSize),
                           std::size_t(2 * kFixturePageSize + 1500), fixture().bytes.size() / 2,
                           fixture().bytes.size() - kFixturePageSize / 2, fixture().bytes.size() - 1})
    cases.push_back({"cut to " + std::to_string(keep) + " bytes", [keep](std::string& b) { b.resize(keep); }});
  cases.push_back({"the interior page", [](std::string& b) { scramblePage(b, fixture().root); }});
  // The page still reads, with one cell fewer: the row is lost and must be told.
  cases.push_back({"a leaf's cell count lowered",
                   [](std::string& b) { dropLastCell(b, pageOf("Key300")); }});
  cases.push_back({"the interior page's cell count lowered",
                   [](std::string& b) { dropLastCell(b, fixture().root); }});
  cases.push_back({"a leaf in the middle", [](std::string& b) { scramblePage(b, pageOf("Key300")); }});
  cases.push_back({"an overflow page", [](std::string& b) { scramblePage(b, lastPageOf("Key200 long")); }});
  cases.push_back({"header and a leaf", [](std::string& b) {
                     b[16] = 0x7f;  // no page size at all
                     scramblePage(b, pageOf("Key300"));
                   }});
  for (const char* tmpdir : {"/nonexistent-th-tmp", "READONLY"})
    cases.push_back({std::string("header and a leaf, TMPDIR ") + tmpdir,
                     [](std::string& b) {
                       b[47] ^= '\xff';
                       scramblePage(b, pageOf("Key300"));
                     },
                     tmpdir});
  return cases;
}

// Sets TMPDIR for as long as it lives.
class TmpDirOverride {
 public:
  explicit TmpDirOverride(const char* value) {
    if (const char* old = getenv("TMPDIR")) old_ = old;
    if (value) setenv("TMPDIR", value, 1);
  }
  ~TmpDirOverride() {
    if (old_) setenv("TMPDIR", old_->c_str(), 1);
    else unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> old_;
};

TEST(Salvage, EveryRowOnAnUndamagedPageIsKeptAndTheStoreSavesAfterwards) {
  const Fixture& base = fixture();
  ASSERT_GE(pageCount(), 8u);
  ASSERT_GT(base.pages.at("Key200 long").size(), 2u) << "the long text has overflow pages";
  ASSERT_EQ(base.bytes[std::size_t(base.root - 1) * kFixturePageSize], 2) << "the root is an interior page";
  for (const Damage& damage : damageCases()) {
    SCOPED_TRACE(damage.name);
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    std::string bytes = base.bytes;
    damage.change(bytes);
    writeBytes(file, bytes);
    std::set<std::uint32_t> damaged;
    for (std::uint32_t page = 1; page <= pageCount(); ++page) {
      std::size_t at = std::size_t(page - 1) * kFixturePageSize;
      if (at + kFixturePageSize > bytes.size() ||
          bytes.compare(at, kFixturePageSize, base.bytes, at, kFixturePageSize) != 0)
        damaged.insert(page);
    }

    std::string readOnly = (dir / "readonly").string();
    fs::create_directory(readOnly);
    chmod(readOnly.c_str(), 0555);
    engine::Log log;
    log.setEcho(false);
    Rows kept;
    {
      TmpDirOverride tmp(damage.tmpdir && std::string(damage.tmpdir) == "READONLY" ? readOnly.c_str()
                                                                                 : damage.tmpdir);
      auto store = engine::openSqliteStore(file, log);
      kept = rowsOf(*store);
      if (kept.size() < base.rows.size()) {
        EXPECT_TRUE(store->health().partlyRead) << "a loss is told";
      }
      store->setInt("SavedAfter", 1);
      EXPECT_FALSE(store->health().notSaving);
    }
    chmod(readOnly.c_str(), 0755);

    std::size_t expected = 0;
    for (const auto& [key, value] : base.rows) {
      bool intact = true;
      for (std::uint32_t page : base.pages.at(key)) intact = intact && !damaged.count(page);
      expected += intact;
      if (intact) {
        EXPECT_EQ(kept.count(key), 1u) << key << " lies on undamaged pages";
      }
    }
    for (const auto& [key, value] : kept) {
      auto it = base.rows.find(key);
      if (it == base.rows.end()) ADD_FAILURE() << "a key that was never written: " << key;
      else EXPECT_TRUE(value == it->second) << "a wrong value for " << key;
    }
    EXPECT_GE(kept.size(), expected);

    log.clear();
    auto reopened = engine::openSqliteStore(file, log);
    EXPECT_EQ(reopened->getInt("SavedAfter"), 1);
    EXPECT_EQ(reopened->entries().size(), kept.size() + 1);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  }
}

// A killed game leaves its last writes in the log beside the database: they are read over
// the database's pages, also when the database's header is damaged.
TEST(Salvage, TheLogsCommittedWritesAreReadOverADamagedDatabase) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  writeBytes(file, fixture().bytes);
  std::string database, log;
  {
    engine::Log quiet;
    quiet.setEcho(false);
    auto store = engine::openSqliteStore(file, quiet);
    store->setInt("Key000", 42);
    store->setString("Added", "after the last checkpoint");
    database = readBytes(file);
    log = readBytes(fs::path(file.string() + "-wal"));
  }
  ASSERT_GT(log.size(), 0u);
  database[0] ^= '\xff';
  fs::remove(fs::path(file.string() + "-shm"));
  writeBytes(file, database);
  writeBytes(fs::path(file.string() + "-wal"), log);
  engine::Log quiet;
  quiet.setEcho(false);
  auto store = engine::openSqliteStore(file, quiet);
  EXPECT_EQ(store->getInt("Key000"), 42);
  EXPECT_EQ(store->getString("Added"), "after the last checkpoint");
  EXPECT_EQ(store->entries().size(), fixture().rows.size() + 1);
  EXPECT_FALSE(store->health().partlyRead);
}

// A file as years of play leave it: rows deleted one by one and all at once (Delete User),
// values rewritten shorter and longer, long texts on overflow pages, so that its pages hold
// freeblocks, fragments and the stale cells of deleted rows; the last writes still in the
// log. Written by SQLite itself, with the store's table.
struct WornFile {
  std::string database;  // the file alone, every write checkpointed into it
  std::string withLogDatabase, log;  // the file and its log while the writer was open
  Rows live;
  std::set<std::string> deleted;  // keys that once held a value and hold none now
  std::vector<std::uint32_t> leaves;  // the table's leaf pages

  WornFile() {
    TempDir dir;
    const auto file = dir / "worn.sqlite";
    std::mt19937 random(29);
    {
      RawDb db(file);
      db.exec(engine::storeschema::kJournalMode);
      db.exec(engine::storeschema::kCreateTable);
      auto write = [&](int phase, int count) {
        for (int i = 0; i < count; ++i) {
          const std::string key = "K" + std::to_string(phase) + "_" + std::to_string(random() % 900);
          deleted.insert(key);
          if (random() % 4 == 0) {
            db.exec("DELETE FROM prefs WHERE key = '" + key + "'");
          } else if (random() % 3 == 0) {
            db.exec("INSERT OR REPLACE INTO prefs VALUES('" + key + "', 0, " +
                    std::to_string(int(random()) / 3) + ", NULL)");
          } else {
            const std::size_t length = random() % 50 == 0 ? 5000 + random() % 5000 : random() % 90;
            db.exec("INSERT OR REPLACE INTO prefs VALUES('" + key + "', 1, NULL, '" +
                    std::string(length, char('a' + random() % 26)) + "')");
          }
        }
      };
      write(1, 3000);
      db.exec(engine::storeschema::kDeleteAll);
      write(2, 2000);
      db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
      write(2, 600);
      withLogDatabase = readBytes(file);
      log = readBytes(fs::path(file.string() + "-wal"));
      for (const auto& row : db.rows(engine::storeschema::kSelectAll)) {
        deleted.erase(row[0]);
        if (row[1] == "0") live.emplace(row[0], std::int32_t(std::stol(row[2])));
        else live.emplace(row[0], row[3]);
      }
      EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok");
      for (const auto& row : db.rows("SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf'"))
        leaves.push_back(std::uint32_t(std::stoul(row[0])));
    }
    database = readBytes(file);
  }

  // The leaf page's header field at `at` (2 bytes) or, for `at` 7, its fragment count.
  int field(std::uint32_t page, std::size_t at) const {
    const std::size_t header = std::size_t(page - 1) * kFixturePageSize;
    if (at == 7) return std::uint8_t(database[header + 7]);
    return std::uint8_t(database[header + at]) << 8 | std::uint8_t(database[header + at + 1]);
  }
};

const WornFile& wornFile() {
  static const WornFile made;
  return made;
}

Rows rowsOf(const engine::StoreFileRows& read) {
  Rows rows;
  for (const auto& entry : read.entries) rows.emplace(entry.key, entry.value);
  return rows;
}

TEST(Salvage, AWornFileThatIsNotDamagedReadsWholeWithAndWithoutItsLog) {
  const WornFile& worn = wornFile();
  int withFreeblocks = 0, withFragments = 0;
  for (std::uint32_t leaf : worn.leaves) {
    withFreeblocks += worn.field(leaf, 1) != 0;
    withFragments += worn.field(leaf, 7) != 0;
  }
  ASSERT_GT(withFreeblocks, 0) << "the fixture has freeblocks";
  ASSERT_GT(withFragments, 0) << "the fixture has fragments";
  ASSERT_GT(worn.log.size(), 0u);
  for (bool withLog : {false, true}) {
    SCOPED_TRACE(withLog ? "with its log" : "checkpointed");
    auto read = withLog ? engine::readStoreFile(worn.withLogDatabase, worn.log)
                        : engine::readStoreFile(worn.database, "");
    EXPECT_TRUE(read.complete) << "nothing is lost, so nothing is told";
    EXPECT_TRUE(rowsOf(read) == worn.live);
  }
}

// The cell a lowered count no longer lists is lost: told, and not read back, since the
// cell of a deleted row can stay on the page beside it (in a freeblock) and look the same.
TEST(Salvage, ALeafThatListsACellFewerIsToldAndBringsNoDeletedRowBack) {
  const WornFile& worn = wornFile();
  int tried = 0;
  for (std::uint32_t leaf : worn.leaves) {
    if (worn.field(leaf, 1) == 0 || worn.field(leaf, 3) < 2) continue;  // a freeblock beside the cells
    SCOPED_TRACE("leaf " + std::to_string(leaf));
    ++tried;
    std::string bytes = worn.database;
    dropLastCell(bytes, leaf);
    auto read = engine::readStoreFile(bytes, "");
    EXPECT_FALSE(read.complete);
    Rows rows = rowsOf(read);
    EXPECT_EQ(rows.size(), worn.live.size() - 1);
    for (const auto& [key, value] : rows) {
      auto it = worn.live.find(key);
      if (it == worn.live.end())
        ADD_FAILURE() << "a row that is not live: " << key << (worn.deleted.count(key) ? " (deleted)" : "");
      else EXPECT_TRUE(value == it->second) << key;
    }
  }
  EXPECT_GT(tried, 0);
}

}  // namespace
