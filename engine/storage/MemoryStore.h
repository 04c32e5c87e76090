#pragma once
// The preference store held in memory: the unit tests' backend, and the SQLite store's
// copy of its values (every read of the SQLite store is answered here).
#include <memory>
#include <utility>
#include <vector>

#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreFaults.h"

namespace engine {

class MemoryStore final : public PrefStore {
 public:
  // With `faults` (StoreFaults.h; scripted runs and tests), the store tells the health that
  // a file store would: a write made while `full` or `readOnly` is set leaves it
  // `notSaving` until a write or `flush()` comes with both cleared. The values are kept
  // either way; `killBeforeWrite` is not taken.
  explicit MemoryStore(std::shared_ptr<StoreFaults> faults = {}) : faults_(std::move(faults)) {}
  std::int32_t getInt(const std::string& key) override;
  void setInt(const std::string& key, std::int32_t value) override;
  std::string getString(const std::string& key) override;
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) override;
  void deleteAll() override;
  std::vector<PrefEntry> entries() override;
  // The value `key` holds, or null.
  const PrefValue* find(const std::string& key) const;
  Health health() override { return {false, owed_}; }
  void flush() override;

 protected:
  // Each level keeps a copy of the values it started with (a store holds tens of keys).
  void begin() override;
  void commit() override;
  void rollback() override;

 private:
  friend class SqliteStore;  // drives these levels for its copy of the values
  // One entry per key, sorted by key so that `entries()` comes sorted; std::string compares
  // bytes as unsigned, the same order as SQLite's BINARY collation. A sorted array rather
  // than a tree: a file's rows come in this order and are appended as they are read (a
  // store of 100,000 keys fills it in a third of the time a std::map takes), a lookup is a
  // binary search, and only a key new to the store moves the ones after it.
  using Values = std::vector<std::pair<std::string, PrefValue>>;
  // Where `key` is or would go.
  static Values::iterator position(Values& values, const std::string& key);
  static Values::const_iterator position(const Values& values, const std::string& key);
  void set(const std::string& key, PrefValue value);
  // Appends a key read in order; one out of order (or again) goes to its place.
  static void append(Values& values, std::string key, PrefValue value);
  // A write call: with faults, whether it would have reached a file.
  void written();

  Values values_;
  std::vector<Values> saved_;  // the values at the start of each open level, outermost first
  std::shared_ptr<StoreFaults> faults_;
  bool owed_ = false;
};

}  // namespace engine
