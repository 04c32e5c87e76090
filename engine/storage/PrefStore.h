#pragma once
// The preference store: the game's only persistent state, integers and strings by key.
//
// Exactly the six operations the game uses, plus `entries()` for the store tool and tests.
// Keys are case-sensitive. A key holds one value, an int or a string; writing it with the
// other type replaces it. Absent keys read as 0 and "". Reading a key with the other type
// also reads as 0 or "" (the game never does this).
// A write is visible to every later read at once. Backends decide durability; the SQLite
// backend makes every returned write survive a killed process.
// Used only from the game thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Log;

struct PrefEntry {
  std::string key;
  std::variant<std::int32_t, std::string> value;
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
  // Every entry, sorted by key.
  virtual std::vector<PrefEntry> entries() = 0;
};

// A store that lives in memory only (unit tests).
std::unique_ptr<PrefStore> makeMemoryStore();

// The store in the SQLite file `file` (folders created). A file that is not a SQLite
// database, or fails its integrity check, is renamed aside to "<file>.broken-<time>"
// (never deleted or overwritten), a warning naming both files goes to `log`, and a fresh
// store is started. Never throws for a bad file; returns a memory store with an error line
// when even a fresh file cannot be created (for example a read-only folder).
std::unique_ptr<PrefStore> openSqliteStore(const std::filesystem::path& file, Log& log);

}  // namespace engine
