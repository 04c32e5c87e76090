#pragma once
// One prepared SQL statement with bound parameters; values from outside are only ever bound,
// never put into the SQL text.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

class SqlStatement {
 public:
  // Prepares `sql` on `db`; when that fails, ok() is false and every later step fails.
  SqlStatement(sqlite3* db, const char* sql);
  ~SqlStatement() { sqlite3_finalize(statement_); }
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  bool ok() const { return statement_ != nullptr; }
  // Parameters are numbered from 1, as in SQLite.
  SqlStatement& bind(int index, std::string_view text);
  SqlStatement& bind(int index, std::int64_t value);
  SqlStatement& bindNull(int index);

  // SQLITE_ROW while rows come, SQLITE_DONE at the end, an error code otherwise.
  int step();
  // Runs the statement to its end: true when it finished without an error.
  bool run() { return step() == SQLITE_DONE; }

  bool isNull(int column) const;
  std::string text(int column) const;
  std::int64_t integer(int column) const;

  // SQLite's message for the last failure on this connection.
  std::string error() const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace host
