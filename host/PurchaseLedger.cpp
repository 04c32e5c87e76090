#include "host/PurchaseLedger.h"

#include <sodium.h>

#include "host/IsoTime.h"
#include "engine/storage/SqlStatement.h"

namespace host {

using engine::SqlStatement;

namespace {

// Sales are ordered by rowid, the order they were recorded in.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS purchases("
    "  transaction_id TEXT PRIMARY KEY NOT NULL,"
    "  product_id TEXT NOT NULL,"
    "  time TEXT NOT NULL,"
    "  acknowledged INTEGER NOT NULL DEFAULT 1);";

// A file from before acknowledgements gets the column; its rows count as acknowledged.
void addAcknowledgedColumn(sqlite3* db, engine::Log& log) {
  SqlStatement columns(db, "SELECT 1 FROM pragma_table_info('purchases') WHERE name = 'acknowledged'");
  if (columns.step() == SQLITE_ROW) return;
  SqlStatement alter(db, "ALTER TABLE purchases ADD COLUMN acknowledged INTEGER NOT NULL DEFAULT 1");
  if (!alter.run())
    log.error("desktop host: the purchase records cannot keep acknowledgements: " + alter.error());
}

// "desktop-" and 32 random hex digits: 128 random bits, so ids of separate runs and of
// copied data folders do not meet.
std::optional<std::string> newTransactionId() {
  if (sodium_init() < 0) return std::nullopt;
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  char hex[2 * sizeof bytes + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return std::string("desktop-") + hex;
}

}  // namespace

PurchaseLedger::PurchaseLedger(const std::filesystem::path& file, engine::Log& log)
    : file_(file, kSchema, "purchase records", log), log_(log) {
  addAcknowledgedColumn(file_.db(), log_);
}

std::optional<std::string> PurchaseLedger::record(const std::string& productId,
                                                  std::chrono::system_clock::time_point time) {
  auto id = newTransactionId();
  if (!id) {
    log_.error("desktop host: no random source for a transaction id");
    return std::nullopt;
  }
  SqlStatement insert(file_.db(), "INSERT INTO purchases(transaction_id, product_id, time, acknowledged) VALUES(?1, ?2, ?3, 0)");
  if (!insert.bind(1, *id).bind(2, productId).bind(3, isoTimeUtc(time)).run()) {
    log_.error("desktop host: recording a purchase of " + productId + " failed: " + insert.error());
    return std::nullopt;
  }
  return id;
}

bool PurchaseLedger::acknowledge(const std::string& productId) {
  SqlStatement update(file_.db(),
                      "UPDATE purchases SET acknowledged = 1 WHERE rowid = (SELECT rowid FROM purchases "
                      "WHERE product_id = ?1 AND acknowledged = 0 ORDER BY rowid LIMIT 1)");
  if (!update.bind(1, productId).run()) {
    log_.error("desktop host: acknowledging a purchase of " + productId + " failed: " + update.error());
    return false;
  }
  return sqlite3_changes(file_.db()) == 1;
}

std::vector<std::string> PurchaseLedger::owed() {
  std::vector<std::string> ids;
  SqlStatement select(file_.db(), "SELECT product_id FROM purchases WHERE acknowledged = 0 ORDER BY rowid");
  int rc;
  while ((rc = select.step()) == SQLITE_ROW) ids.push_back(select.text(0));
  if (rc != SQLITE_DONE) log_.error("desktop host: reading the owed purchases failed: " + select.error());
  return ids;
}

}  // namespace host
