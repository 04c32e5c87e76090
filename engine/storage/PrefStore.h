#pragma once
// The preference store: the game's only persistent state, integers and strings by key.
//
// Exactly the six operations the game uses, plus `entries()` for the store tool and tests.
// Keys are case-sensitive byte strings (UTF-8 in practice). A key holds one value, an int
// or a string; writing it with the other type replaces it. Absent keys read as 0 and "".
// Reading a key with the other type also reads as 0 or "" (the game never does this).
// A write is visible to every later read at once and never reports a failure: a backend
// that cannot keep a value logs an error and keeps it in memory for the run.
// Backends decide durability; the SQLite backend makes every returned write survive a
// killed process (not a power cut: it does not sync each write to the disk).
// Writes that belong together (one player action) go in one `transaction`: they reach the
// file together or not at all.
// Used only from the game thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Log;
struct StoreFaults;

// What a key holds.
using PrefValue = std::variant<std::int32_t, std::string>;

struct PrefEntry {
  std::string key;
  PrefValue value;
};

class PrefStore {
 public:
  virtual ~PrefStore() = default;
  virtual std::int32_t getInt(const std::string& key) = 0;
  virtual void setInt(const std::string& key, std::int32_t value) = 0;
  virtual std::string getString(const std::string& key) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual bool hasKey(const std::string& key) = 0;
  virtual void deleteAll() = 0;
  // Every entry, sorted by key (byte order, which is code point order for UTF-8).
  virtual std::vector<PrefEntry> entries() = 0;

  // Runs `writes()` as one unit. Every write made through this store while it runs reaches
  // the file in one commit when it returns, or none does: a process killed before the
  // commit leaves the file as it was before the transaction. Reads inside see the writes
  // made so far. When `writes` throws, every value it wrote is restored in memory, nothing
  // of it reaches the file, and the exception goes on to the caller.
  // Nested transactions are part of the one around them: their writes reach the file with
  // the outermost commit; an exception that leaves an inner one undoes the inner's writes
  // only, and the outer goes on when it catches the exception.
  // A commit the file refuses is not reported, like any write: the values hold in memory
  // and are written again, all together, with a later commit (see `health`).
  template <typename Writes>
  void transaction(Writes&& writes) {
    Transaction scope(*this);
    writes();
    scope.commit();
  }

  // The guard behind `transaction`, for code that cannot put its writes in one function:
  // begins on construction, commits in `commit()`, and rolls back when destroyed without a
  // commit. Guards nest as `transaction` calls do and must end in reverse order.
  class Transaction {
   public:
    explicit Transaction(PrefStore& store) : store_(store) { store_.begin(); }
    ~Transaction() {
      if (open_) store_.rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
      if (!open_) return;
      open_ = false;
      store_.commit();
    }

   private:
    PrefStore& store_;
    bool open_ = true;
  };

  // How well the store keeps the player's progress, for the game to tell the player.
  struct Health {
    bool partlyRead = false;  // the file was damaged at open: what still read was carried over
    bool notSaving = false;   // writes do not reach the file at the moment; they are kept in
                              // memory and written when the file takes them again
    bool notThisRun = false;  // with notSaving: the file holds values this run never read, so
                              // nothing of this run is written over them, ever
  };
  virtual Health health() { return {}; }
  // The health, when there is something to tell the player: once after the store opened
  // partly read, and once each time writes stop reaching the file (after they reached it
  // again, a new failure is told again). Null otherwise, and on every later call.
  virtual std::optional<Health> takeNotice() { return std::nullopt; }

  // Tries at once to write what the file refused before (`health().notSaving`). The store
  // also tries by itself with later writes; the game calls this before it exits.
  virtual void flush() {}

 protected:
  // One level of transaction: begin, then exactly one of commit or rollback.
  virtual void begin() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
};

// A store that lives in memory only (unit tests); `faults` as MemoryStore.h says.
std::unique_ptr<PrefStore> makeMemoryStore(std::shared_ptr<StoreFaults> faults = {});

// The store in the SQLite file `file` (folders created). Reads are answered from memory;
// each write is one SQLite transaction that has reached the file (WAL) when the call
// returns. Opening reads every value, so a store open in the game does not see changes
// that another process (the store tool) makes to the file meanwhile.
//
// A zero-length or missing file is a new, empty store. A file that is not a SQLite
// database, is damaged, fails `PRAGMA quick_check`, is not a preference store, is in a
// format this SQLite does not take, says in its header that it cannot be written (while the
// system would let it be), ends before its last page (with no log beside it), or is
// unreadable together with its write-ahead log is renamed aside to
// "<file>.broken-<yyyyMMdd-HHmmss>" (local time; "-2", "-3"... appended when that name is
// taken), its "-wal", "-shm" and "-journal" files moved along under the same new name,
// never deleted or overwritten. A fresh store is started holding every row that still
// reads from the kept files, also behind a damaged header, page or end (SqliteStore::salvage,
// which needs no scratch folder), and one warning naming both paths and how many values were
// carried goes to `log`; when rows may have been lost, `health().partlyRead` is set so that
// the game can tell the player. A write-ahead log that SQLite cannot use at all (not a log) is moved
// aside alone, with a warning, and the database's values are kept.
// Never throws for a bad file. When the file cannot be opened for writing or a fresh one
// created (a read-only folder, a full disk), logs an error and returns a store that reads
// what the file holds, keeps every write in memory and writes them all once the file can be
// written again (`health().notSaving` meanwhile).
// `faults` (StoreFaults.h) lets a test replay a full disk, a read-only folder or a kill.
std::unique_ptr<PrefStore> openSqliteStore(const std::filesystem::path& file, Log& log,
                                           std::shared_ptr<StoreFaults> faults = {});

}  // namespace engine
