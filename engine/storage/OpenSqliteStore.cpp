// openSqliteStore: which files to keep aside before SQLite may touch them, and what the
// game gets when the file cannot be used.
#include "engine/core/Log.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/StoreFiles.h"

namespace engine {
namespace {

std::unique_ptr<PrefStore> inMemory(const std::filesystem::path& file, const std::string& reason,
                                    Log& log, const std::shared_ptr<StoreFaults>& faults) {
  log.error("preference store: cannot write " + file.string() + " (" + reason +
            "); progress is kept in memory and written once the file can be written. Check "
            "that the folder exists and is writable, or choose another data folder");
  return SqliteStore::openUnwritable(file, log, faults);
}

std::string withCompanions(const std::filesystem::path& aside, const std::string& companions) {
  return aside.string() + (companions.empty() ? "" : " (with its " + companions + ")");
}

std::unique_ptr<PrefStore> startAfresh(const std::filesystem::path& file, const std::string& reason,
                                       Log& log, const std::shared_ptr<StoreFaults>& faults) {
  auto aside = asideName(file, std::chrono::system_clock::now());
  std::string error;
  std::string companions = moveAside(file, aside, kStoreFileSuffixes, error);
  if (!error.empty()) return inMemory(file, reason + "; " + error, log, faults);
  // Whatever still reads goes into the fresh store: one damaged page should not cost the
  // player every other value.
  SqliteStore::Salvage saved = SqliteStore::salvage(aside);
  std::string carried =
      saved.complete ? "all " + std::to_string(saved.entries.size()) + " values, which still read"
                     : std::to_string(saved.entries.size()) + " values that still read (others are lost)";
  log.warn("preference store: " + file.string() + " cannot be used (" + reason + "); kept it as " +
           withCompanions(aside, companions) + " and started a fresh store with " + carried);
  auto fresh = SqliteStore::open(file, log, faults);
  std::unique_ptr<SqliteStore> store;
  if (fresh.store) {
    store = std::move(fresh.store);
  } else {
    log.error("preference store: cannot write " + file.string() + " (" + fresh.reason +
              "); progress is kept in memory and written once the file can be written");
    store = SqliteStore::openUnwritable(file, log, faults);
  }
  store->restore(saved.entries);
  if (!saved.complete) store->setPartlyRead();
  return store;
}

}  // namespace

std::unique_ptr<PrefStore> openSqliteStore(const std::filesystem::path& file, Log& log,
                                           std::shared_ptr<StoreFaults> faults) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return inMemory(file, "cannot create its folder: " + ec.message(), log, faults);

  StoreFilesState files = inspectStoreFiles(file);
  // SQLite deletes a log it finds beside an empty database, and that log may hold every
  // value: keep both aside instead.
  if (files.databaseSize == 0 && files.logSize > 0)
    return startAfresh(file, "a write-ahead log beside an empty or missing database", log, faults);
  // SQLite reads the missing end of a cut-off file as zeros, which can pass its checks as
  // wrong values; with a log beside it the log may still hold those pages.
  if (files.databaseCutOff && files.logSize == 0)
    return startAfresh(file, "the file ends before its last page", log, faults);
  // SQLite ignores a log without a valid header and overwrites it with the next write; the
  // database is fine, but the bytes are kept for whoever wants to look at them.
  if (files.logSize > 0 && !files.logHasHeader) {
    auto aside = asideName(file, std::chrono::system_clock::now());
    std::string error;
    moveAside(file, aside, kLogFileSuffixes, error);
    if (!error.empty()) return inMemory(file, "a garbage write-ahead log; " + error, log, faults);
    log.warn("preference store: " + file.string() + "-wal is not a SQLite write-ahead log; " +
             "kept it as " + aside.string() + "-wal and kept the values of " + file.string());
  }

  auto opened = SqliteStore::open(file, log, faults);
  switch (opened.failure) {
    case SqliteStore::Failure::None: return std::move(opened.store);
    case SqliteStore::Failure::Damaged: return startAfresh(file, opened.reason, log, faults);
    case SqliteStore::Failure::Unavailable: break;
  }
  return inMemory(file, opened.reason, log, faults);
}

}  // namespace engine
