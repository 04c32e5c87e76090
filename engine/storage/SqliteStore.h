#pragma once
// The preference store in one SQLite file. The game gets one through openSqliteStore
// (PrefStore.h), which also deals with damaged files; this class is the open store.
//
// Every value is read into memory when the store opens and every read is answered from
// there. Each write outside a transaction is one autocommit upsert through a prepared
// statement, in WAL mode with synchronous=NORMAL: when the call returns the transaction is
// in the file's write-ahead log, so it survives the process being killed. A transaction is
// a SAVEPOINT per level; the outermost RELEASE is the one commit.
//
// A write or commit SQLite refuses (disk full, a read-only file, the file locked past the
// busy timeout) is logged once as an error and still read back; the keys it touched are
// kept as owed and written again, all in one transaction with their values of that moment,
// by the next write or commit outside any transaction, by `flush()` and when the store is
// destroyed. `health().notSaving` is true while anything is owed or the file cannot be
// opened for writing. An info line says when writes reach the file again. A store that could
// not read its file at open and later finds values there never writes over them:
// `health().notThisRun` is then true for the rest of the run.
// Game thread only; the connection is opened without SQLite's own mutex.
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteHandle.h"
#include "engine/storage/StoreFaults.h"
#include "engine/storage/StoreFileReader.h"

namespace engine {

class SqliteStore final : public PrefStore {
 public:
  enum class Failure {
    None,
    Damaged,      // not a SQLite database, damaged, fails quick_check, not a store, in a
                  // format this library does not take, or read-only by its header alone
    Unavailable,  // cannot be opened or written: permissions, locks, I/O, a folder
  };
  struct Opened {
    std::unique_ptr<SqliteStore> store;  // null on failure
    Failure failure = Failure::None;
    std::string reason;  // SQLite's words, for the log line
  };

  // Opens `file`, created when missing (its folder must exist). Checks it with
  // `PRAGMA quick_check` and for the store's table before writing anything, then switches
  // it to WAL, creates the table when missing, copies a log left by a killed process into
  // the database (a passive checkpoint) and reads every value. After a Damaged
  // failure nothing has been written to the file or its log (the check runs with
  // checkpoint-on-close off), so both can be kept aside byte for byte; SQLite may have
  // created a "-shm" index beside them. Rows that no store writes (an unknown kind, an
  // integer beyond 32 bits, a value of the wrong type) are skipped with a warning and read as
  // absent.
  // `faults` (tests only) is consulted for as long as the store lives.
  static Opened open(const std::filesystem::path& file, Log& log,
                     std::shared_ptr<StoreFaults> faults = {});

  // A store for a file that cannot be opened for writing now (a read-only folder, a full
  // disk, a folder in the way). Reads what `file` holds through a read-only connection,
  // changing nothing there; when it cannot be read, starts empty. Every write is kept in
  // memory as owed. With later writes (at most once a second) and with `flush()` the store
  // tries to open the file for writing; once it can, it writes everything owed and goes on
  // as an open store. When the file could not be read now but holds values by then, they
  // are left alone and nothing is written over them (a warning says so).
  static std::unique_ptr<SqliteStore> openUnwritable(const std::filesystem::path& file, Log& log,
                                                     std::shared_ptr<StoreFaults> faults = {});

  // What still reads of the store in a damaged `file` and its "-wal" log: every row of
  // every page that still reads (StoreFileReader.h), behind a damaged header, page or end
  // of the file too. Only reads the two files, so they stay byte for byte, and needs no
  // scratch folder. `complete`: the table's b-tree read whole; nothing was lost.
  using Salvage = StoreFileRows;
  static Salvage salvage(const std::filesystem::path& file);
  // Writes `entries` in one transaction.
  void restore(const std::vector<PrefEntry>& entries);

  ~SqliteStore() override;  // writes what is owed, when it can

  std::int32_t getInt(const std::string& key) override { return values_.getInt(key); }
  void setInt(const std::string& key, std::int32_t value) override;
  std::string getString(const std::string& key) override { return values_.getString(key); }
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) override { return values_.hasKey(key); }
  void deleteAll() override;
  std::vector<PrefEntry> entries() override { return values_.entries(); }

  Health health() override { return {partlyRead_, !db_ || owesWrites() || frozen_, frozen_}; }
  std::optional<Health> takeNotice() override;
  void flush() override;
  // Set by openSqliteStore when this fresh store holds what could be saved of a damaged one.
  void setPartlyRead() { partlyRead_ = true; }

 protected:
  void begin() override;
  void commit() override;
  void rollback() override;

 private:
  SqliteStore(std::filesystem::path file, Log& log, std::shared_ptr<StoreFaults> faults);
  // Takes the connection and statements of a freshly opened store of the same file.
  bool adopt(SqliteStore& opened);
  // Reads every row of `db` into `into`; on failure sets SQLite's code and message.
  bool loadValues(sqlite3* db, MemoryStore& into, int& rc, std::string& error);

  // A write call: counts it for the faults, then writes `key` (null: delete all).
  void written(const std::string* key);
  // Writes the value `key` has in memory (null: deletes all rows). False on failure.
  bool writeRow(const std::string* key);
  bool exec(sqlite3_stmt* statement);
  bool fileUsable() const { return db_ && !dead_; }
  bool owesWrites() const { return owedDeleteAll_ || !owed_.empty(); }
  void owe(const std::string* key);
  // The file refused writing `key` (null: a delete-all): logs the first refusal of a run.
  void refused(const std::string* key, const std::string& why);
  // Writes everything owed in one transaction; reopens the file first when needed.
  // `now`: ignore the once-a-second limit on reopening.
  void payOwed(bool now);
  void endSqliteTransaction();

  std::filesystem::path file_;
  Log& log_;
  std::shared_ptr<StoreFaults> faults_;
  SqliteDb db_;
  SqliteStatement upsert_, deleteAll_, savepoint_, release_, rollbackTo_, rollbackAll_;
  MemoryStore values_;

  int depth_ = 0;            // open transaction levels
  bool direct_ = false;      // the open transaction writes to the file as it goes
  std::set<std::string> txKeys_;  // keys written in the open transaction
  bool txDeleteAll_ = false;
  std::set<std::string> owed_;    // keys whose value in memory may not be in the file
  bool owedDeleteAll_ = false;    // a delete-all that may not be in the file (comes first)
  bool refusing_ = false;         // a refusal was logged and writes have not reached the file since
  bool readAtOpen_ = true;        // the file's values were read (or it had none)
  bool frozen_ = false;           // the file gained values this store never read: never write
  bool dead_ = false;             // a test's kill: nothing reaches the file any more
  bool partlyRead_ = false;
  Health told_;  // what takeNotice has told and still holds
  std::chrono::steady_clock::time_point lastReopen_{};
};

}  // namespace engine
