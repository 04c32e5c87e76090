#include "host/SqliteFile.h"

namespace host {
namespace {

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
constexpr int kBusyTimeoutMs = 2000;

// Runs `sql`; the failure's text, or "" on success.
std::string exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return {};
  std::string text = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return text;
}

}  // namespace

SqliteFile::SqliteFile(const std::filesystem::path& file, const char* schema, const std::string& what,
                       engine::Log& log) {
  if (file.empty()) {
    openMemory(schema, what, log);
    return;
  }
  std::string failure = openFile(file, schema);
  if (failure.empty()) return;
  db_.reset();
  log.error("desktop host: cannot use " + file.string() + " (" + failure + "); the " + what +
            " are kept in memory for this run and will be lost when it ends. Make the file writable, "
            "or move it away if it is not the host's database, then start again.");
  openMemory(schema, what, log);
}

std::string SqliteFile::openFile(const std::filesystem::path& file, const char* schema) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, kOpenFlags, nullptr);
  db_.reset(raw);
  if (rc != SQLITE_OK) return raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // The journal mode is the first statement that reads the file, so a file that is not a
  // database is found here, before anything could be written to it.
  if (std::string failure = exec(raw, "PRAGMA journal_mode=WAL"); !failure.empty()) return failure;
  if (sqlite3_db_readonly(raw, "main") == 1) return "the file is read-only";
  if (std::string failure = exec(raw, "PRAGMA synchronous=NORMAL"); !failure.empty()) return failure;
  return exec(raw, schema);
}

void SqliteFile::openMemory(const char* schema, const std::string& what, engine::Log& log) {
  inMemory_ = true;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(":memory:", &raw, kOpenFlags, nullptr);
  db_.reset(raw);
  std::string failure = rc == SQLITE_OK ? exec(raw, schema) : sqlite3_errstr(rc);
  if (!failure.empty()) {
    // Only when memory itself is short; every request on these tables then fails politely.
    log.error("desktop host: cannot keep the " + what + " even in memory (" + failure + ")");
    db_.reset();
  }
}

}  // namespace host
