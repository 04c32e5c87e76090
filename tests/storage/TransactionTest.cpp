// Transactions: the writes of one unit reach the file together or not at all, memory stays
// what the game last wrote (or what it was, after an exception), and writes the file
// refused are written later, all together. Faults come from StoreFaults, never timing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreFaults.h"

namespace {

using engine::PrefStore;
using engine::StoreFaults;

struct Quiet : engine::Log {
  Quiet() { setEcho(false); }
};

// "key=value" for every entry: what a restarted game would read.
std::string contents(PrefStore& store) {
  std::string out;
  for (const auto& e : store.entries()) {
    out += e.key + "=";
    if (const auto* n = std::get_if<std::int32_t>(&e.value)) out += std::to_string(*n);
    else out += std::get<std::string>(e.value);
    out += ";";
  }
  return out;
}

struct FileStore {
  TempDir dir;
  Quiet log;
  std::shared_ptr<StoreFaults> faults = std::make_shared<StoreFaults>();
  std::unique_ptr<PrefStore> store;
  FileStore() { reopen(); }
  std::filesystem::path file() const { return dir / "prefs.sqlite"; }
  void reopen() {
    store.reset();
    faults = std::make_shared<StoreFaults>();
    store = engine::openSqliteStore(file(), log, faults);
  }
  // What the file holds now, read by a second store as a restarted game would.
  std::string onDisk() {
    Quiet other;
    auto reader = engine::openSqliteStore(file(), other);
    return contents(*reader);
  }
};

// A level-up: pays, then changes the hero, then counts.
void levelUp(PrefStore& s) {
  s.transaction([&] {
    s.setInt("Coin", s.getInt("Coin") - 100);
    s.setString("Hero1", "2_1_1_1_1_1");
    s.setInt("Ups", s.getInt("Ups") + 1);
  });
}

void start(PrefStore& s) {
  s.setInt("Coin", 1000);
  s.setString("Hero1", "1_1_1_1_1_1");
}
const std::string kBefore = "Coin=1000;Hero1=1_1_1_1_1_1;";
const std::string kAfter = "Coin=900;Hero1=2_1_1_1_1_1;Ups=1;";

TEST(Transaction, KilledBeforeAnyOfItsWritesLeavesTheFileAsBefore) {
  for (int kill = 1; kill <= 4; ++kill) {
    SCOPED_TRACE("killed before write " + std::to_string(kill) + " of the level-up");
    FileStore f;
    start(*f.store);
    f.faults->killBeforeWrite = kill;
    levelUp(*f.store);
    EXPECT_EQ(contents(*f.store), kAfter) << "the game goes on in memory";
    f.store.reset();
    EXPECT_EQ(f.onDisk(), kill <= 3 ? kBefore : kAfter);
  }
}

TEST(Transaction, ExceptionRestoresMemoryAndWritesNothing) {
  for (bool sqlite : {false, true}) {
    SCOPED_TRACE(sqlite ? "sqlite" : "memory");
    FileStore f;
    std::unique_ptr<PrefStore> memory = engine::makeMemoryStore();
    PrefStore& s = sqlite ? *f.store : *memory;
    start(s);
    EXPECT_THROW(s.transaction([&] {
      s.setInt("Coin", 1);
      s.deleteAll();
      s.setInt("New", 5);
      throw std::runtime_error("rule broken");
    }),
                 std::runtime_error);
    EXPECT_EQ(contents(s), kBefore);
    if (sqlite) {
      f.store.reset();
      EXPECT_EQ(f.onDisk(), kBefore);
    }
  }
}

TEST(Transaction, InnerFailureUndoesOnlyTheInnerWrites) {
  for (bool sqlite : {false, true}) {
    SCOPED_TRACE(sqlite ? "sqlite" : "memory");
    FileStore f;
    std::unique_ptr<PrefStore> memory = engine::makeMemoryStore();
    PrefStore& s = sqlite ? *f.store : *memory;
    s.transaction([&] {
      s.setInt("Outer", 1);
      try {
        s.transaction([&] {
          s.setInt("Inner", 2);
          s.setInt("Outer", 3);
          throw std::runtime_error("inner");
        });
      } catch (const std::runtime_error&) {
      }
      s.transaction([&] { s.setInt("Kept", 4); });
    });
    EXPECT_EQ(contents(s), "Kept=4;Outer=1;");
    if (sqlite) {
      f.store.reset();
      EXPECT_EQ(f.onDisk(), "Kept=4;Outer=1;");
    }
  }
}

TEST(Transaction, InnerCommitReachesTheFileOnlyWithTheOuter) {
  FileStore f;
  start(*f.store);
  f.faults->killBeforeWrite = 2;
  f.store->transaction([&] {
    f.store->transaction([&] { f.store->setInt("Coin", 5); });
    f.store->setInt("Diamond", 5);
  });
  f.store.reset();
  EXPECT_EQ(f.onDisk(), kBefore);
}

TEST(Transaction, RefusedCommitIsWrittenWholeWhenTheFileTakesWritesAgain) {
  FileStore f;
  start(*f.store);
  f.store->transaction([&] {
    f.store->setInt("Coin", 900);
    f.faults->full = true;  // the disk fills up in the middle of the action
    f.store->setString("Hero1", "2_1_1_1_1_1");
    f.store->setInt("Ups", 1);
  });
  EXPECT_TRUE(f.store->health().notSaving);
  EXPECT_EQ(f.onDisk(), kBefore) << "none of the action, not the first write alone";
  f.store->setInt("Later", 7);  // still full: owed too
  EXPECT_EQ(f.onDisk(), kBefore);
  f.faults->full = false;
  f.store->setInt("Diamond", 3);  // the next write takes everything owed along
  EXPECT_FALSE(f.store->health().notSaving);
  EXPECT_EQ(f.onDisk(), "Coin=900;Diamond=3;Hero1=2_1_1_1_1_1;Later=7;Ups=1;");
  EXPECT_TRUE(f.log.has("preference store: writes reach " + f.file().string() + " again"));
}

TEST(Transaction, OwedWritesAreWrittenByFlushAndWhenTheStoreCloses) {
  for (bool byFlush : {true, false}) {
    SCOPED_TRACE(byFlush ? "flush" : "close");
    FileStore f;
    f.faults->full = true;
    start(*f.store);
    f.store->deleteAll();
    f.store->setInt("Coin", 5);
    EXPECT_EQ(f.onDisk(), "") << "nothing reached the file";
    f.faults->full = false;
    if (byFlush) f.store->flush();
    else f.store.reset();
    EXPECT_EQ(f.onDisk(), "Coin=5;");
  }
}

TEST(Transaction, ReadOnlyFolderKeepsProgressReadableAndWritesItLater) {
  FileStore f;
  start(*f.store);
  f.store.reset();
  auto faults = std::make_shared<StoreFaults>();
  faults->readOnly = true;
  auto store = engine::openSqliteStore(f.file(), f.log, faults);
  EXPECT_EQ(contents(*store), kBefore) << "saved progress is still there";
  EXPECT_TRUE(store->health().notSaving);
  levelUp(*store);
  store->flush();
  EXPECT_EQ(f.onDisk(), kBefore);
  faults->readOnly = false;
  store->flush();
  EXPECT_FALSE(store->health().notSaving);
  EXPECT_EQ(f.onDisk(), kAfter);
}

TEST(Transaction, FileThatAppearsUnreadValuesIsNotWrittenOver) {
  // Nothing could be read at start (no file yet); when the folder becomes writable, the
  // file found there holds values this run never saw: they win.
  FileStore f;
  f.store.reset();
  auto faults = std::make_shared<StoreFaults>();
  faults->readOnly = true;
  std::filesystem::create_directory(f.dir / "other");
  auto store = engine::openSqliteStore(f.dir / "other" / "prefs.sqlite", f.log, faults);
  store->setInt("Coin", 1000);
  {
    Quiet other;
    auto writer = engine::openSqliteStore(f.dir / "other" / "prefs.sqlite", other);
    writer->setInt("Coin", 77);
  }
  faults->readOnly = false;
  store->flush();
  EXPECT_TRUE(store->health().notSaving);
  EXPECT_TRUE(store->health().notThisRun);
  store.reset();
  Quiet other;
  EXPECT_EQ(contents(*engine::openSqliteStore(f.dir / "other" / "prefs.sqlite", other)), "Coin=77;");
}

}  // namespace
