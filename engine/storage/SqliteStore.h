#pragma once
// The preference store in one SQLite file. The game gets one through openSqliteStore
// (PrefStore.h), which also deals with damaged files; this class is the open store.
//
// Every value is read into memory when the store opens and every read is answered from
// there. Each write is one autocommit upsert through a prepared statement, in WAL mode with
// synchronous=NORMAL: when the call returns the transaction is in the file's write-ahead
// log, so it survives the process being killed. A write SQLite refuses (disk full, the file
// locked past the busy timeout) is logged as an error and still read back for this run.
// Game thread only; the connection is opened without SQLite's own mutex.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteHandle.h"

namespace engine {

class SqliteStore final : public PrefStore {
 public:
  enum class Failure {
    None,
    Damaged,      // not a SQLite database, damaged, fails quick_check, or not a store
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
  // integer beyond 32 bits) are skipped with a warning and read as absent.
  static Opened open(const std::filesystem::path& file, Log& log);

  std::int32_t getInt(const std::string& key) override { return values_.getInt(key); }
  void setInt(const std::string& key, std::int32_t value) override;
  std::string getString(const std::string& key) override { return values_.getString(key); }
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) override { return values_.hasKey(key); }
  void deleteAll() override;
  std::vector<PrefEntry> entries() override { return values_.entries(); }

 private:
  SqliteStore(std::filesystem::path file, Log& log, SqliteDb db);
  // Runs a prepared write of `key` (null: delete all); a failure is logged with SQLite's
  // message.
  void run(sqlite3_stmt* statement, const std::string* key);
  // Reads every row into `values_`; on failure sets SQLite's code and message.
  bool loadValues(int& rc, std::string& error);

  std::filesystem::path file_;
  Log& log_;
  SqliteDb db_;
  SqliteStatement upsert_;
  SqliteStatement deleteAll_;
  MemoryStore values_;
};

}  // namespace engine
