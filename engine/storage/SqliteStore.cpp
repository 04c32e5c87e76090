#include "engine/storage/SqliteStore.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/SqlStatement.h"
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
  SqlStatement statement(db, sql);
  if (!statement.ok()) return {statement.prepareCode(), statement.error()};
  int rc;
  bool first = true;
  while ((rc = statement.step()) == SQLITE_ROW) {
    if (first && firstText) *firstText = statement.text(0);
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

// What a failure of reading the file's header and schema means: SQLITE_ERROR is a format
// this library does not take (an unknown schema format number, a damaged schema), which no
// later attempt would change.
SqliteStore::Failure failureOfReading(int rc) {
  return (rc & 0xff) == SQLITE_ERROR ? SqliteStore::Failure::Damaged : failureOf(rc);
}

// Looks at the file before anything writes to it: a readable database that passes
// quick_check and is empty or has the store's table, and that SQLite would write to when
// the system lets it (a damaged header can make it read-only).
SqliteStore::Opened check(sqlite3* db) {
  using Failure = SqliteStore::Failure;
  std::string verdict;
  if (Status status = runSql(db, "PRAGMA quick_check", &verdict); !status.ok())
    return {nullptr, failureOfReading(status.rc), status.message};
  if (verdict != "ok") return {nullptr, Failure::Damaged, "quick_check: " + firstLine(verdict)};
  std::string tables;
  if (Status status = runSql(db, "SELECT count(*) FROM sqlite_schema", &tables); !status.ok())
    return {nullptr, failureOfReading(status.rc), status.message};
  if (sqlite3_db_readonly(db, "main") == 1 && ::access(sqlite3_db_filename(db, "main"), W_OK) == 0)
    return {nullptr, Failure::Damaged, "its header says it cannot be written"};
  if (tables == "0") return {};
  SqliteStatement select;
  if (Status status = prepare(db, storeschema::kSelectAll, select); !status.ok()) {
    if ((status.rc & 0xff) == SQLITE_ERROR)
      return {nullptr, Failure::Damaged, "not a preference store: " + status.message};
    return {nullptr, failureOf(status.rc), status.message};
  }
  return {};
}

// A read-only URI for `file` that ignores locks and the write-ahead log: the last way to
// read a store whose folder cannot even hold the log's index.
std::string immutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (char c : std::filesystem::absolute(file).string()) {
    if (c == '?' || c == '#' || c == '%') {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(unsigned char)c >> 4];
      uri += hex[(unsigned char)c & 15];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// About as many rows as the file holds: its bytes over those of a row of a short key and
// value (24). Reading them then appends each without moving those read before.
std::size_t rowsAbout(sqlite3* db) {
  std::string pages, pageSize;
  if (!runSql(db, "PRAGMA page_count", &pages).ok() || !runSql(db, "PRAGMA page_size", &pageSize).ok()) return 0;
  char* end = nullptr;
  unsigned long long bytes = std::strtoull(pages.c_str(), &end, 10) * std::strtoull(pageSize.c_str(), &end, 10);
  return std::size_t(std::min<unsigned long long>(bytes / 24, 1ull << 24));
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

SqliteStore::SqliteStore(std::filesystem::path file, Log& log, std::shared_ptr<StoreFaults> faults)
    : file_(std::move(file)), log_(log), faults_(std::move(faults)) {}

SqliteStore::~SqliteStore() {
  if (owesWrites() && !dead_) payOwed(true);
}

SqliteStore::Opened SqliteStore::open(const std::filesystem::path& file, Log& log,
                                      std::shared_ptr<StoreFaults> faults) {
  if (faults && faults->readOnly)
    return {nullptr, Failure::Unavailable, "attempt to write a readonly database"};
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

  std::unique_ptr<SqliteStore> store(new SqliteStore(file, log, std::move(faults)));
  store->db_ = std::move(db);
  const std::pair<const char*, SqliteStatement*> statements[] = {
      {storeschema::kUpsert, &store->upsert_},
      {storeschema::kDeleteAll, &store->deleteAll_},
      {"SAVEPOINT level", &store->savepoint_},
      {"RELEASE level", &store->release_},
      {"ROLLBACK TO level", &store->rollbackTo_},
      {"ROLLBACK", &store->rollbackAll_},
  };
  for (const auto& [sql, statement] : statements)
    if (Status status = prepare(raw, sql, *statement); !status.ok())
      return {nullptr, failureOf(status.rc), status.message};
  int loadRc = SQLITE_OK;
  std::string error;
  if (!store->loadValues(raw, store->values_, loadRc, error))
    return {nullptr, failureOf(loadRc), error};
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {std::move(store), Failure::None, {}};
}

std::unique_ptr<SqliteStore> SqliteStore::openUnwritable(const std::filesystem::path& file,
                                                         Log& log,
                                                         std::shared_ptr<StoreFaults> faults) {
  std::unique_ptr<SqliteStore> store(new SqliteStore(file, log, std::move(faults)));
  store->lastReopen_ = std::chrono::steady_clock::now();
  store->refusing_ = true;  // the caller has logged why
  std::error_code ec;
  store->readAtOpen_ = false;
  // Nothing to read (a folder not there yet may be one not mounted yet): a file that holds
  // values by the time it can be written is not this run's to write over.
  if (!std::filesystem::is_regular_file(file, ec)) return store;
  auto readWith = [&](const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) return false;
    MemoryStore values;
    std::string error;
    if (!store->loadValues(raw, values, rc, error)) return false;
    store->values_ = std::move(values);
    return true;
  };
  store->readAtOpen_ = readWith(file.string(), SQLITE_OPEN_READONLY) ||
                       readWith(immutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  if (!store->readAtOpen_)
    log.error("preference store: cannot read " + file.string() +
              " either; the game starts without its values and will not write over them");
  return store;
}

bool SqliteStore::adopt(SqliteStore& opened) {
  if (!readAtOpen_ && !opened.values_.entries().empty()) {
    frozen_ = true;
    log_.warn("preference store: " + file_.string() +
              " can be written again but holds values this run never read; left it as it is, "
              "and this run's progress is not saved");
    return false;
  }
  db_ = std::move(opened.db_);
  upsert_ = std::move(opened.upsert_);
  deleteAll_ = std::move(opened.deleteAll_);
  savepoint_ = std::move(opened.savepoint_);
  release_ = std::move(opened.release_);
  rollbackTo_ = std::move(opened.rollbackTo_);
  rollbackAll_ = std::move(opened.rollbackAll_);
  if (!readAtOpen_) {
    // Nothing was there to read: what this run holds is all there is.
    owedDeleteAll_ = true;
    for (const auto& entry : values_.entries()) owed_.insert(entry.key);
    readAtOpen_ = true;
  }
  return true;
}

bool SqliteStore::loadValues(sqlite3* db, MemoryStore& into, int& rc, std::string& error) {
  SqliteStatement select;
  if (Status status = prepare(db, storeschema::kSelectAll, select); !status.ok()) {
    rc = status.rc;
    error = status.message;
    return false;
  }
  sqlite3_stmt* row = select.get();
  // The table has no rowid: its rows come in key order, the store's own, so each one goes
  // in at the end after one comparison (a row out of order still lands in its place). Each
  // column is fetched once and read through its value: a hundred thousand rows are read
  // in a few milliseconds, and every call per row counts.
  auto& values = into.values_;
  values.reserve(values.size() + rowsAbout(db));
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    sqlite3_value* keyColumn = sqlite3_column_value(row, 0);
    const bool textKey = sqlite3_value_type(keyColumn) == SQLITE_TEXT;
    const auto* keyText = static_cast<const char*>(sqlite3_value_blob(keyColumn));
    std::string_view key(keyText ? keyText : "", std::size_t(sqlite3_value_bytes(keyColumn)));
    int kind = sqlite3_column_int(row, 1);
    // A row read from damaged pages may decode as anything: only rows a store writes count.
    sqlite3_value* value = kind == storeschema::kStringKind ? sqlite3_column_value(row, 3) : sqlite3_column_value(row, 2);
    const int type = sqlite3_value_type(value);
    if (!textKey) {
      kind = -1;
    } else if (kind == storeschema::kIntKind && type != SQLITE_INTEGER) {
      kind = -1;
    } else if (kind == storeschema::kStringKind && type != SQLITE_TEXT) {
      kind = -1;
    }
    if (kind == storeschema::kIntKind) {
      sqlite3_int64 number = sqlite3_value_int64(value);
      if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
        MemoryStore::append(values, std::string(key), std::int32_t(number));
        continue;
      }
    } else if (kind == storeschema::kStringKind) {
      const auto* text = static_cast<const char*>(sqlite3_value_blob(value));
      std::size_t size = std::size_t(sqlite3_value_bytes(value));
      MemoryStore::append(values, std::string(key), std::string(text ? text : "", size));
      continue;
    }
    log_.warn("preference store: skipped key \"" + std::string(key) + "\" in " + file_.string() +
              ": not a 32-bit integer or a string; it reads as absent until written again");
  }
  // A file of a few large values holds far fewer rows than its size suggests.
  if (values.capacity() > 2 * values.size() + 64) values.shrink_to_fit();
  Status status = statusOf(db, rc);
  rc = status.rc;
  error = status.message;
  return status.ok();
}

void SqliteStore::restore(const std::vector<PrefEntry>& entries) {
  transaction([&] {
    for (const auto& entry : entries) {
      if (const auto* n = std::get_if<std::int32_t>(&entry.value)) setInt(entry.key, *n);
      else setString(entry.key, std::get<std::string>(entry.value));
    }
  });
}

bool SqliteStore::exec(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

bool SqliteStore::writeRow(const std::string* key) {
  if (!fileUsable()) return false;
  if (faults_ && (faults_->full || faults_->readOnly)) {
    refused(key, "database or disk is full");
    return false;
  }
  sqlite3_stmt* statement = deleteAll_.get();
  if (key) {
    const PrefValue* value = values_.find(*key);
    if (!value) return true;  // gone since, by a delete-all that is written before it
    statement = upsert_.get();
    sqlite3_bind_text(statement, 1, key->data(), int(key->size()), SQLITE_STATIC);
    if (const auto* text = std::get_if<std::string>(value)) {
      sqlite3_bind_int(statement, 2, storeschema::kStringKind);
      sqlite3_bind_null(statement, 3);
      sqlite3_bind_text(statement, 4, text->data(), int(text->size()), SQLITE_STATIC);
    } else {
      sqlite3_bind_int(statement, 2, storeschema::kIntKind);
      sqlite3_bind_int(statement, 3, std::get<std::int32_t>(*value));
      sqlite3_bind_null(statement, 4);
    }
  }
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) refused(key, sqlite3_errmsg(db_.get()));
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

void SqliteStore::refused(const std::string* key, const std::string& why) {
  if (refusing_) return;
  refusing_ = true;
  std::string what = key ? "write \"" + *key + "\"" : std::string("delete all keys");
  log_.error("preference store: cannot " + what + " in " + file_.string() + ": " + why +
             "; progress is kept in memory and written when the file takes writes again");
}

void SqliteStore::owe(const std::string* key) {
  if (key) {
    owed_.insert(*key);
  } else {
    owed_.clear();
    owedDeleteAll_ = true;
  }
}

void SqliteStore::written(const std::string* key) {
  if (faults_) {
    ++faults_->writes;
    if (faults_->killBeforeWrite > 0 && --faults_->killBeforeWrite == 0) {
      dead_ = true;
      faults_->killed = true;
    }
  }
  if (depth_ > 0) {
    if (key) {
      txKeys_.insert(*key);
    } else {
      txKeys_.clear();
      txDeleteAll_ = true;
    }
    if (direct_ && !writeRow(key)) direct_ = false;
    return;
  }
  if (fileUsable() && !owesWrites() && writeRow(key)) return;
  owe(key);
  payOwed(false);
}

void SqliteStore::endSqliteTransaction() {
  if (fileUsable() && !sqlite3_get_autocommit(db_.get())) exec(rollbackAll_.get());
}

void SqliteStore::payOwed(bool now) {
  if (dead_ || frozen_) return;
  if (!db_) {
    auto clock = std::chrono::steady_clock::now();
    if (!now && clock - lastReopen_ < std::chrono::seconds(1)) return;
    lastReopen_ = clock;
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    auto opened = open(file_, log_, faults_);
    if (!opened.store || !adopt(*opened.store)) return;
  }
  if (!owesWrites()) {
    if (refusing_) log_.info("preference store: writes reach " + file_.string() + " again");
    refusing_ = false;
    return;
  }
  bool ok = exec(savepoint_.get());
  if (ok && owedDeleteAll_) ok = writeRow(nullptr);
  for (auto it = owed_.begin(); ok && it != owed_.end(); ++it) ok = writeRow(&*it);
  if (ok) ok = exec(release_.get());
  if (!ok) {
    endSqliteTransaction();
    return;
  }
  owed_.clear();
  owedDeleteAll_ = false;
  if (refusing_) log_.info("preference store: writes reach " + file_.string() + " again");
  refusing_ = false;
}

void SqliteStore::flush() { payOwed(true); }

std::optional<PrefStore::Health> SqliteStore::takeNotice() {
  Health now = health();
  if (!now.notSaving) told_.notSaving = false;
  bool news = (now.partlyRead && !told_.partlyRead) || (now.notSaving && !told_.notSaving);
  told_ = {told_.partlyRead || now.partlyRead, now.notSaving};
  if (!news) return std::nullopt;
  return now;
}

void SqliteStore::begin() {
  values_.begin();
  if (depth_++ == 0) {
    txKeys_.clear();
    txDeleteAll_ = false;
    // With writes owed, the transaction's keys join them and go in one later commit.
    direct_ = fileUsable() && !owesWrites();
  }
  if (direct_ && !exec(savepoint_.get())) direct_ = false;
}

void SqliteStore::commit() {
  values_.commit();
  bool released = direct_ && exec(release_.get());
  if (direct_ && !released) {
    refused(txKeys_.empty() ? nullptr : &*txKeys_.begin(), sqlite3_errmsg(db_.get()));
    direct_ = false;
  }
  if (--depth_ > 0) return;
  if (released) return;
  // Some of it did not reach the file: none of it may.
  endSqliteTransaction();
  if (txDeleteAll_) owe(nullptr);
  for (const auto& key : txKeys_) owe(&key);
  payOwed(false);
}

void SqliteStore::rollback() {
  values_.rollback();
  if (direct_ && !(exec(rollbackTo_.get()) && exec(release_.get()))) direct_ = false;
  if (--depth_ > 0) return;
  // The file has none of it (rolled back or never written) and memory is as before.
  endSqliteTransaction();
}

void SqliteStore::setInt(const std::string& key, std::int32_t value) {
  values_.setInt(key, value);
  written(&key);
}

void SqliteStore::setString(const std::string& key, const std::string& value) {
  values_.setString(key, value);
  written(&key);
}

void SqliteStore::deleteAll() {
  values_.deleteAll();
  written(nullptr);
}

}  // namespace engine
