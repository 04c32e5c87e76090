#include "engine/storage/SqliteStore.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/StoreSchema.h"

namespace engine {
namespace {

// An error code and SQLite's message for it.
struct Status {
  int rc = SQLITE_OK;
  std::string message;
  bool ok() const { return rc == SQLITE_OK; }
};

Status statusOf(sqlite3* db, int rc) {
  if (rc == SQLITE_OK || rc == SQLITE_DONE) return {};
  const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return {rc, message ? message : sqlite3_errstr(rc)};
}

SqliteStore::Failure failureOf(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT: return SqliteStore::Failure::Damaged;
    default: return SqliteStore::Failure::Unavailable;
  }
}

Status prepare(sqlite3* db, const char* sql, SqliteStatement& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return statusOf(db, rc);
}

// Runs `sql` to the end; `firstText` gets the first column of the first row.
Status runSql(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
  SqliteStatement statement;
  if (Status status = prepare(db, sql, statement); !status.ok()) return status;
  int rc;
  bool first = true;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    if (first && firstText) {
      const auto* text = sqlite3_column_text(statement.get(), 0);
      *firstText = text ? reinterpret_cast<const char*>(text) : "";
    }
    first = false;
  }
  return statusOf(db, rc);
}

std::string firstLine(std::string text) {
  constexpr std::size_t kMax = 200;
  text = text.substr(0, text.find('\n'));
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}

// Looks at the file before anything writes to it: a readable database that passes
// quick_check and is empty or has the store's table.
SqliteStore::Opened check(sqlite3* db) {
  using Failure = SqliteStore::Failure;
  std::string verdict;
  if (Status status = runSql(db, "PRAGMA quick_check", &verdict); !status.ok())
    return {nullptr, failureOf(status.rc), status.message};
  if (verdict != "ok") return {nullptr, Failure::Damaged, "quick_check: " + firstLine(verdict)};
  std::string tables;
  if (Status status = runSql(db, "SELECT count(*) FROM sqlite_schema", &tables); !status.ok())
    return {nullptr, failureOf(status.rc), status.message};
  if (tables == "0") return {};
  SqliteStatement select;
  if (Status status = prepare(db, storeschema::kSelectAll, select); !status.ok()) {
    if ((status.rc & 0xff) == SQLITE_ERROR)
      return {nullptr, Failure::Damaged, "not a preference store: " + status.message};
    return {nullptr, failureOf(status.rc), status.message};
  }
  return {};
}

Status configure(sqlite3* db) {
  std::string mode;
  if (Status status = runSql(db, storeschema::kJournalMode, &mode); !status.ok()) return status;
  if (mode != "wal") return {SQLITE_CANTOPEN, "cannot switch to WAL, journal mode is " + mode};
  if (Status status = runSql(db, storeschema::kSynchronous); !status.ok()) return status;
  if (Status status = runSql(db, storeschema::kCreateTable); !status.ok()) return status;
  runSql(db, storeschema::kCheckpoint);  // best effort: a busy file is checkpointed later
  return {};
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path file, Log& log, SqliteDb db)
    : file_(std::move(file)), log_(log), db_(std::move(db)) {}

SqliteStore::Opened SqliteStore::open(const std::filesystem::path& file, Log& log) {
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(file.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteDb db(raw);
  if (rc != SQLITE_OK) {
    Status status = statusOf(raw, rc);
    return {nullptr, failureOf(rc), status.message};
  }
  sqlite3_busy_timeout(raw, storeschema::kBusyTimeoutMs);
  // A stray log must not be checkpointed into the database before the check has judged
  // them: closing a connection normally does exactly that.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (Opened checked = check(raw); checked.failure != Failure::None) return checked;
  if (Status status = configure(raw); !status.ok())
    return {nullptr, failureOf(status.rc), status.message};

  std::unique_ptr<SqliteStore> store(new SqliteStore(file, log, std::move(db)));
  Status status = prepare(raw, storeschema::kUpsert, store->upsert_);
  if (status.ok()) status = prepare(raw, storeschema::kDeleteAll, store->deleteAll_);
  if (!status.ok()) return {nullptr, failureOf(status.rc), status.message};
  int loadRc = SQLITE_OK;
  std::string error;
  if (!store->loadValues(loadRc, error)) return {nullptr, failureOf(loadRc), error};
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {std::move(store), Failure::None, {}};
}

bool SqliteStore::loadValues(int& rc, std::string& error) {
  SqliteStatement select;
  if (Status status = prepare(db_.get(), storeschema::kSelectAll, select); !status.ok()) {
    rc = status.rc;
    error = status.message;
    return false;
  }
  sqlite3_stmt* row = select.get();
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    const auto* keyText = static_cast<const char*>(sqlite3_column_blob(row, 0));
    std::string key(keyText ? keyText : "", std::size_t(sqlite3_column_bytes(row, 0)));
    int kind = sqlite3_column_int(row, 1);
    if (kind == storeschema::kIntKind) {
      sqlite3_int64 value = sqlite3_column_int64(row, 2);
      if (value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max()) {
        values_.setInt(key, std::int32_t(value));
        continue;
      }
    } else if (kind == storeschema::kStringKind) {
      const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 3));
      std::size_t size = std::size_t(sqlite3_column_bytes(row, 3));
      values_.setString(key, std::string(text ? text : "", size));
      continue;
    }
    log_.warn("preference store: skipped key \"" + key + "\" in " + file_.string() +
              ": not a 32-bit integer or a string; it reads as absent until written again");
  }
  Status status = statusOf(db_.get(), rc);
  rc = status.rc;
  error = status.message;
  return status.ok();
}

void SqliteStore::run(sqlite3_stmt* statement, const std::string* key) {
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) {
    std::string what = key ? "write \"" + *key + "\"" : std::string("delete all keys");
    log_.error("preference store: cannot " + what + " in " + file_.string() + ": " +
               sqlite3_errmsg(db_.get()) + "; the change holds in memory for this run only");
  }
  sqlite3_reset(statement);
}

void SqliteStore::setInt(const std::string& key, std::int32_t value) {
  sqlite3_stmt* upsert = upsert_.get();
  sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert, 2, storeschema::kIntKind);
  sqlite3_bind_int(upsert, 3, value);
  sqlite3_bind_null(upsert, 4);
  run(upsert, &key);
  values_.setInt(key, value);
}

void SqliteStore::setString(const std::string& key, const std::string& value) {
  sqlite3_stmt* upsert = upsert_.get();
  sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert, 2, storeschema::kStringKind);
  sqlite3_bind_null(upsert, 3);
  sqlite3_bind_text(upsert, 4, value.data(), int(value.size()), SQLITE_STATIC);
  run(upsert, &key);
  values_.setString(key, value);
}

void SqliteStore::deleteAll() {
  run(deleteAll_.get(), nullptr);
  values_.deleteAll();
}

}  // namespace engine
