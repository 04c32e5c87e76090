#include "host/PurchaseLedger.h"

#include <sodium.h>

#include "host/IsoTime.h"
#include "host/SqlStatement.h"

namespace host {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS purchases("
    "  transaction_id TEXT PRIMARY KEY NOT NULL,"
    "  product_id TEXT NOT NULL,"
    "  time TEXT NOT NULL);";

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
    : file_(file, kSchema, "purchase records", log), log_(log) {}

std::optional<std::string> PurchaseLedger::record(const std::string& productId,
                                                  std::chrono::system_clock::time_point time) {
  auto id = newTransactionId();
  if (!id) {
    log_.error("desktop host: no random source for a transaction id");
    return std::nullopt;
  }
  SqlStatement insert(file_.db(), "INSERT INTO purchases(transaction_id, product_id, time) VALUES(?1, ?2, ?3)");
  if (!insert.bind(1, *id).bind(2, productId).bind(3, isoTimeUtc(time)).run()) {
    log_.error("desktop host: recording a purchase of " + productId + " failed: " + insert.error());
    return std::nullopt;
  }
  return id;
}

}  // namespace host
