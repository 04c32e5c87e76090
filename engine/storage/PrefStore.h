#pragma once
// The preference store: the game's only persistent state, integers and strings by key.
//
// Exactly the six operations the game uses, plus `entries()` for the store tool and tests.
// Keys are case-sensitive byte strings (UTF-8 in practice). A key holds one value, an int
// or a string; writing it with the other type replaces it. Absent keys read as 0 and "".
// Reading a key with the other type also reads as 0 or "" (the game never does this).
// A write is visible to every later read at once and never reports a failure: a backend
// that cannot keep a value logs an error and keeps it in memory for the run.
// Backends decide durability; the SQLite backend makes every returned write survive a
// killed process (not a power cut: it does not sync each write to the disk).
// Used only from the game thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Log;

// What a key holds.
using PrefValue = std::variant<std::int32_t, std::string>;

struct PrefEntry {
  std::string key;
  PrefValue value;
};

class PrefStore {
 public:
  virtual ~PrefStore() = default;
  virtual std::int32_t getInt(const std::string& key) = 0;
  virtual void setInt(const std::string& key, std::int32_t value) = 0;
  virtual std::string getString(const std::string& key) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual bool hasKey(const std::string& key) = 0;
  virtual void deleteAll() = 0;
  // Every entry, sorted by key (byte order, which is code point order for UTF-8).
  virtual std::vector<PrefEntry> entries() = 0;
};

// A store that lives in memory only (unit tests).
std::unique_ptr<PrefStore> makeMemoryStore();

// The store in the SQLite file `file` (folders created). Reads are answered from memory;
// each write is one SQLite transaction that has reached the file (WAL) when the call
// returns. Opening reads every value, so a store open in the game does not see changes
// that another process (the store tool) makes to the file meanwhile.
//
// A zero-length or missing file is a new, empty store. A file that is not a SQLite
// database, is damaged, fails `PRAGMA quick_check`, is not a preference store, or is
// unreadable together with its write-ahead log is renamed aside to
// "<file>.broken-<yyyyMMdd-HHmmss>" (local time; "-2", "-3"... appended when that name is
// taken), its "-wal", "-shm" and "-journal" files moved along under the same new name,
// never deleted or overwritten. One warning naming both paths goes to `log`, and a fresh
// store is started. A write-ahead log that SQLite cannot use at all (not a log) is moved
// aside alone, with a warning, and the database's values are kept.
// Never throws for a bad file; returns a memory store with an error line when the file
// cannot be opened or a fresh one created (for example a read-only folder).
std::unique_ptr<PrefStore> openSqliteStore(const std::filesystem::path& file, Log& log);

}  // namespace engine
