#pragma once
// The files of a store on disk: the database and what SQLite keeps beside it, looked at
// without SQLite, and renamed out of the way when they cannot be used.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

// Name endings of a store's files: the database itself, its write-ahead log, the log's
// shared-memory index and a rollback journal. The log must never be separated from its
// database: SQLite would apply it to whatever database later has that name.
inline constexpr std::array<const char*, 4> kStoreFileSuffixes = {"", "-wal", "-shm", "-journal"};
// Just the write-ahead log and its index.
inline constexpr std::array<const char*, 2> kLogFileSuffixes = {"-wal", "-shm"};

struct StoreFilesState {
  std::uintmax_t databaseSize = 0;  // 0 also when missing
  std::uintmax_t logSize = 0;       // of "<file>-wal"; 0 also when missing
  bool logHasHeader = false;        // the log starts with a SQLite write-ahead log header
  // The database has a SQLite header and ends inside a page, or before the number of pages
  // that header counts. SQLite would read the missing bytes as zeros.
  bool databaseCutOff = false;
};

// Sizes and the headers of `file` and "<file>-wal". Reads 108 bytes; changes nothing.
StoreFilesState inspectStoreFiles(const std::filesystem::path& file);

// "<file>.broken-<yyyyMMdd-HHmmss>" for `now` in local time, with "-2", "-3"... appended
// until no file of that name with any of `kStoreFileSuffixes` exists.
std::filesystem::path asideName(const std::filesystem::path& file,
                                std::chrono::system_clock::time_point now);

// Renames each existing "<file><suffix>" to "<aside><suffix>", for each suffix in order.
// Returns the non-empty suffixes moved, comma-separated ("-wal, -shm"), for the log line.
// On a failure stops, sets `error` (naming both paths) and returns what was moved so far.
std::string moveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                      std::span<const char* const> suffixes, std::string& error);

}  // namespace engine
