#pragma once
// One prepared SQL statement with bound parameters, for every SQLite file of the program
// (the preference store's checks and the desktop host's tables). Values from outside are
// only ever bound, never put into the SQL text.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/SqliteHandle.h"

namespace engine {

class SqlStatement {
 public:
  // Prepares `sql` on `db`; when that fails, ok() is false, error() says why and every later
  // step fails.
  SqlStatement(sqlite3* db, const char* sql);

  bool ok() const { return statement_ != nullptr; }
  // The result code of preparing: SQLITE_OK when ok().
  int prepareCode() const { return prepareCode_; }
  // Parameters are numbered from 1, as in SQLite. Text is copied at once.
  SqlStatement& bind(int index, std::string_view text);
  SqlStatement& bind(int index, std::int64_t value);
  SqlStatement& bindNull(int index);

  // SQLITE_ROW while rows come, SQLITE_DONE at the end, an error code otherwise.
  int step();
  // Runs the statement to its end: true when it finished without an error.
  bool run();

  bool isNull(int column) const;
  std::string text(int column) const;
  std::int64_t integer(int column) const;

  // SQLite's message for the last failure on this connection.
  std::string error() const;

 private:
  sqlite3* db_;
  SqliteStatement statement_;
  int prepareCode_ = SQLITE_OK;
};

}  // namespace engine
