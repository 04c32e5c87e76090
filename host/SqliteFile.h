#pragma once
// A SQLite database of the desktop host, with its tables.
//
// Opened with WAL and synchronous=NORMAL (a write that returned survives a killed process)
// and in serialized mode, so the connection may be used from one thread after another.
// When the file cannot be opened, cannot be written or is not a database, the error is
// logged (naming the file and what to do) and the tables live in memory instead, for the
// life of this object; the file itself is left exactly as it was.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/SqliteHandle.h"

namespace host {

class SqliteFile {
 public:
  // `schema`: statements that create the tables if they are missing. An empty `file`
  // means memory from the start, without a log line (the caller has reported why).
  // `what` names the contents in the log ("accounts").
  SqliteFile(const std::filesystem::path& file, const char* schema, const std::string& what, engine::Log& log);

  sqlite3* db() const { return db_.get(); }
  bool inMemory() const { return inMemory_; }

 private:
  // The failure's text, or "" when `file` is open with its tables.
  std::string openFile(const std::filesystem::path& file, const char* schema);
  void openMemory(const char* schema, const std::string& what, engine::Log& log);

  engine::SqliteDb db_;
  bool inMemory_ = false;
};

}  // namespace host
