#pragma once
// The SQL of the preference store file, shared by the store and its benchmark.
//
// One table, one row per key. `kind` says which value column holds the value; the other
// one is NULL. WITHOUT ROWID: the key is the only index, so a write touches one b-tree.
namespace engine::storeschema {

inline constexpr int kIntKind = 0;
inline constexpr int kStringKind = 1;

inline constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT"
    ") WITHOUT ROWID";

// Parameters: ?1 key, ?2 kind, ?3 int value or NULL, ?4 text value or NULL.
inline constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, int_value, text_value) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
    "text_value = excluded.text_value";

// Columns: key, kind, int value, text value.
inline constexpr const char* kSelectAll = "SELECT key, kind, int_value, text_value FROM prefs";

inline constexpr const char* kDeleteAll = "DELETE FROM prefs";

// A returned commit is in the write-ahead log, so it survives a killed process; NORMAL
// syncs only at checkpoints, which keeps a write at tens of microseconds.
inline constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL";
inline constexpr const char* kSynchronous = "PRAGMA synchronous=NORMAL";

// Run at open: a log left by a killed process is copied into the database before play
// starts, so that the copy (which syncs the disk, slow on some devices) is not due in the
// middle of a game write. PASSIVE: never waits for another process.
inline constexpr const char* kCheckpoint = "PRAGMA wal_checkpoint(PASSIVE)";

// How long a write waits for another process (the store tool) holding the file.
inline constexpr int kBusyTimeoutMs = 2000;

}  // namespace engine::storeschema
