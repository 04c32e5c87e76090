/*
 * Prepares one SQLite statement, binds values, steps it and reads columns of the current row. A
 * failed prepare leaves the handle null; binding, stepping and reading test for that first, so a
 * chain of binds ending in run() just returns false.
 */
#include "engine/storage/SqlStatement.h"

namespace engine {

SqlStatement::SqlStatement(sqlite3* db, const char* sql) : db_(db) {
  if (!db) {
    prepareCode_ = SQLITE_MISUSE;
    return;
  }
  sqlite3_stmt* raw = nullptr;
  // Only the first statement in the text is compiled. Text holding none, such as a lone comment,
  // gives SQLITE_OK with a null handle, so ok() is false all the same.
  prepareCode_ = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  statement_.reset(raw);
  if (prepareCode_ != SQLITE_OK) statement_.reset();
}

SqlStatement& SqlStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT: SQLite copies the text, so the caller's buffer may go at once.
  if (ok()) sqlite3_bind_text(statement_.get(), index, text.data(), int(text.size()), SQLITE_TRANSIENT);
  return *this;
}

SqlStatement& SqlStatement::bind(int index, std::int64_t value) {
  if (ok()) sqlite3_bind_int64(statement_.get(), index, value);
  return *this;
}

SqlStatement& SqlStatement::bindNull(int index) {
  if (ok()) sqlite3_bind_null(statement_.get(), index);
  return *this;
}

int SqlStatement::step() { return ok() ? sqlite3_step(statement_.get()) : SQLITE_ERROR; }

bool SqlStatement::run() {
  int rc;
  while ((rc = step()) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE;
}

bool SqlStatement::isNull(int column) const {
  return !ok() || sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

std::string SqlStatement::text(int column) const {
  if (!ok()) return {};
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  // The byte count is asked for after the UTF-8 conversion, so it matches the data and embedded
  // zero bytes survive.
  return data ? std::string(data, std::size_t(sqlite3_column_bytes(statement_.get(), column))) : std::string();
}

std::int64_t SqlStatement::integer(int column) const {
  return ok() ? sqlite3_column_int64(statement_.get(), column) : 0;
}

std::string SqlStatement::error() const { return db_ ? sqlite3_errmsg(db_) : "no database connection"; }

}  // namespace engine
