/*
 * Stores purchases in one SQLite table and moves each through its life by updating its row.
 * record() inserts a sale unacknowledged in the state it carries, completeOldestPending() settles
 * a pending one, acknowledge() closes a paid one, and owed() lists what is still open. The
 * constructor opens the database and adds absent columns first, because the later queries name
 * them all.
 */
#include "host/PurchaseLedger.h"

#include <sodium.h>

#include "engine/storage/SqlStatement.h"
#include "host/IsoTime.h"

namespace host {

using engine::SqlStatement;

namespace {

// Sales are ordered by rowid, the order they were recorded in.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS purchases("
    "  transaction_id TEXT PRIMARY KEY NOT NULL,"
    "  product_id TEXT NOT NULL,"
    "  time TEXT NOT NULL,"
    "  acknowledged INTEGER NOT NULL DEFAULT 1,"
    "  purchase_id TEXT,"
    "  currency TEXT,"
    "  tier INTEGER,"
    "  state TEXT NOT NULL DEFAULT 'paid');";

// Columns added since the first files; a file from before gets them with their defaults.
struct AddedColumn {
  const char* name;
  const char* definition;
};
// Names and definitions must agree with kSchema. SQLite adds a NOT NULL column only when it has a
// default, and the rows already there take that default: acknowledged 1, state 'paid'.
constexpr AddedColumn kAddedColumns[] = {
    {"acknowledged", "acknowledged INTEGER NOT NULL DEFAULT 1"},
    {"purchase_id", "purchase_id TEXT"},
    {"currency", "currency TEXT"},
    {"tier", "tier INTEGER"},
    {"state", "state TEXT NOT NULL DEFAULT 'paid'"},
};

void addColumns(sqlite3* db, engine::Log& log) {
  for (const auto& column : kAddedColumns) {
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so each column is looked up
    // first; adding one twice is an error.
    SqlStatement has(db, "SELECT 1 FROM pragma_table_info('purchases') WHERE name = ?1");
    if (has.bind(1, column.name).step() == SQLITE_ROW) continue;
    // A column definition cannot be a bound parameter, so it is joined into the text; it comes
    // only from the constants above.
    SqlStatement alter(db, (std::string("ALTER TABLE purchases ADD COLUMN ") + column.definition).c_str());
    if (!alter.run())
      log.error(std::string("desktop host: the purchase records cannot keep ") + column.name + ": " + alter.error());
  }
}

// "desktop-" and 32 random hex digits: 128 random bits, so ids of separate runs and of
// copied data folders do not meet.
std::optional<std::string> newTransactionId() {
  if (sodium_init() < 0) return std::nullopt;
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  // Two digits per byte and the terminating zero: 33 characters for 16 bytes.
  char hex[2 * sizeof bytes + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return std::string("desktop-") + hex;
}

// rowOf() reads these by position, 0 to 4, so both must change together. Queries that need one
// more column append it, at index 5.
constexpr const char* kColumns = "purchase_id, product_id, currency, tier, state";

hostproto::PurchaseAnswer rowOf(SqlStatement& row) {
  hostproto::PurchaseAnswer sale;
  sale.purchaseId = row.text(0);
  sale.productId = row.text(1);
  sale.currency = row.text(2);
  sale.tier = int(row.integer(3));
  sale.state = row.text(4);
  return sale;
}

}  // namespace

PurchaseLedger::PurchaseLedger(const std::filesystem::path& file, engine::Log& log)
    : file_(file, kSchema, "purchase records", log), fileAsked_(!file.empty()), log_(log) {
  addColumns(file_.db(), log_);
}

std::optional<std::string> PurchaseLedger::record(const hostproto::PurchaseAnswer& sale,
                                                  std::chrono::system_clock::time_point time) {
  auto id = newTransactionId();
  if (!id) {
    log_.error("desktop host: no random source for a transaction id");
    return std::nullopt;
  }
  // acknowledged is written as 0, against the column's default of 1, so that a new sale is owed
  // until the game acknowledges it.
  SqlStatement insert(file_.db(),
                      "INSERT INTO purchases(transaction_id, product_id, time, acknowledged, purchase_id, currency, "
                      "tier, state) VALUES(?1, ?2, ?3, 0, ?4, ?5, ?6, ?7)");
  insert.bind(1, *id).bind(2, sale.productId).bind(3, isoTimeUtc(time)).bind(4, sale.purchaseId);
  insert.bind(5, sale.currency).bind(6, std::int64_t(sale.tier)).bind(7, sale.state);
  if (!insert.run()) {
    log_.error("desktop host: recording a purchase of " + sale.productId + " failed: " + insert.error());
    return std::nullopt;
  }
  return id;
}

std::optional<hostproto::PurchaseAnswer> PurchaseLedger::find(const std::string& purchaseId) {
  SqlStatement select(file_.db(), (std::string("SELECT ") + kColumns + " FROM purchases WHERE purchase_id = ?1").c_str());
  if (select.bind(1, purchaseId).step() != SQLITE_ROW) return std::nullopt;
  return rowOf(select);
}

std::optional<hostproto::PurchaseAnswer> PurchaseLedger::completeOldestPending(bool paid) {
  const std::string sql =
      std::string("SELECT ") + kColumns + ", rowid FROM purchases WHERE state = 'pending' ORDER BY rowid LIMIT 1";
  SqlStatement select(file_.db(), sql.c_str());
  if (select.step() != SQLITE_ROW) return std::nullopt;
  // The update finds its row by rowid, which every row has, while purchase_id can be NULL in older
  // rows.
  std::int64_t rowid = select.integer(5);
  hostproto::PurchaseAnswer sale = rowOf(select);
  sale.state = paid ? hostproto::kPaid : hostproto::kDeclined;
  // A declined payment is owed nothing: it counts as settled.
  SqlStatement update(file_.db(), "UPDATE purchases SET state = ?1, acknowledged = ?2 WHERE rowid = ?3");
  if (!update.bind(1, sale.state).bind(2, std::int64_t(paid ? 0 : 1)).bind(3, rowid).run()) {
    log_.error("desktop host: completing the purchase " + sale.purchaseId + " failed: " + update.error());
    return std::nullopt;
  }
  return sale;
}

bool PurchaseLedger::acknowledge(const std::string& ackArg) {
  // The inner SELECT picks at most one row. `product_id = ?1` sorts as 0 before 1, so a match by
  // id comes ahead of a match by product, then the oldest wins: with sales of one product at
  // rowids 4 and 7, acknowledging the product marks 4, and a second call marks 7. The NOT EXISTS
  // part stops a known purchase id from also being taken as a product.
  SqlStatement update(file_.db(),
                      "UPDATE purchases SET acknowledged = 1 WHERE rowid = (SELECT rowid FROM purchases "
                      "WHERE acknowledged = 0 AND state = 'paid' AND (purchase_id = ?1 OR transaction_id = ?1 OR "
                      "(product_id = ?1 AND NOT EXISTS (SELECT 1 FROM purchases WHERE purchase_id = ?1))) "
                      "ORDER BY product_id = ?1, rowid LIMIT 1)");
  if (!update.bind(1, ackArg).run()) {
    log_.error("desktop host: acknowledging the purchase " + ackArg + " failed: " + update.error());
    return false;
  }
  // The update also succeeds when it matches no row, for instance when a purchase id is
  // acknowledged twice; the change count tells the two apart.
  return sqlite3_changes(file_.db()) == 1;
}

std::optional<std::vector<hostproto::PurchaseAnswer>> PurchaseLedger::owed() {
  // Memory standing in for a file lacks the file's sales, so a list from it could wrongly say that
  // nothing is owed. When no file was asked for, memory is the full record.
  if (fileAsked_ && file_.inMemory()) return std::nullopt;
  std::vector<hostproto::PurchaseAnswer> out;
  const std::string sql = std::string("SELECT ") + kColumns +
                          ", transaction_id FROM purchases WHERE acknowledged = 0 AND state IN ('paid', 'pending') "
                          "ORDER BY rowid";
  SqlStatement select(file_.db(), sql.c_str());
  int rc;
  while ((rc = select.step()) == SQLITE_ROW) {
    hostproto::PurchaseAnswer sale = rowOf(select);
    // A sale from before purchase ids is known by its own transaction id.
    if (sale.purchaseId.empty()) sale.purchaseId = select.text(5);
    out.push_back(std::move(sale));
  }
  // The loop also ends on an error; the part read so far is then discarded, since it would pass
  // for the complete list.
  if (rc != SQLITE_DONE) {
    log_.error("desktop host: reading the owed purchases failed: " + select.error());
    return std::nullopt;
  }
  return out;
}

}  // namespace host
