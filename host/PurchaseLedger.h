#pragma once
// The record of purchases, in "purchases.sqlite" of the data folder: one row per purchase
// with its own transaction id, the game's purchase id, the product id, the currency and
// tier the game sent with it, the time (ISO-8601, UTC), its state (pending until the
// payment completes, then paid or declined) and whether the game has acknowledged that it
// credited it. A paid or pending purchase stays owed until then.
// Rows written before purchase ids were kept have no purchase id, currency or tier and
// count as paid; rows written before acknowledgements were kept count as acknowledged.
//
// Game thread only. Database failures are logged and make record() return nothing,
// complete() nothing, acknowledge() false and owed() nothing.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/SqliteFile.h"
#include "protocol/HostProtocol.h"

namespace host {

class PurchaseLedger {
 public:
  static constexpr const char* kFileName = "purchases.sqlite";

  // `file` empty: in memory (see SqliteFile).
  PurchaseLedger(const std::filesystem::path& file, engine::Log& log);

  // Records one purchase, in `state` (hostproto::kPaid or kPending), at `time`; its new
  // transaction id, or nothing when it could not be recorded. `sale.purchaseId` must be
  // new to the ledger (find() first).
  std::optional<std::string> record(const hostproto::PurchaseAnswer& sale, std::chrono::system_clock::time_point time);

  // The purchase recorded under `purchaseId`, with its state; nothing when there is none.
  std::optional<hostproto::PurchaseAnswer> find(const std::string& purchaseId);

  // Completes the oldest pending purchase as paid or declined; the purchase as it is now, or
  // nothing when none is pending (or it could not be written).
  std::optional<hostproto::PurchaseAnswer> completeOldestPending(bool paid);

  // Marks the purchase `ackArg` as acknowledged: the one with that purchase id (or, for a
  // sale from before purchase ids, that transaction id, as owed() lists it), else the
  // oldest paid, unacknowledged sale of the product `ackArg` (a game of the first protocol
  // acknowledges by product). False when there is none (or it could not be written).
  bool acknowledge(const std::string& ackArg);

  // The paid and pending purchases not acknowledged, oldest first; nothing when the ledger
  // cannot be read, or was not the file asked for (kept in memory after a failure to
  // open it): then what is owed is not known.
  std::optional<std::vector<hostproto::PurchaseAnswer>> owed();

  bool inMemory() const { return file_.inMemory(); }

 private:
  SqliteFile file_;
  bool fileAsked_ = false;
  engine::Log& log_;
};

}  // namespace host
