#pragma once
// The record of completed purchases, in "purchases.sqlite" of the data folder: one row per
// purchase with its own transaction id, the product id, the time (ISO-8601, UTC) and
// whether the game has acknowledged that it credited it. A sale stays owed until then.
// Rows written before acknowledgements were kept count as acknowledged.
//
// Game thread only. Database failures are logged and make record() return nothing,
// acknowledge() false and owed() what could be read.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/SqliteFile.h"

namespace host {

class PurchaseLedger {
 public:
  static constexpr const char* kFileName = "purchases.sqlite";

  // `file` empty: in memory (see SqliteFile).
  PurchaseLedger(const std::filesystem::path& file, engine::Log& log);

  // Records one purchase of `productId` at `time`; its new transaction id, or nothing when
  // it could not be recorded.
  std::optional<std::string> record(const std::string& productId, std::chrono::system_clock::time_point time);

  // Marks the oldest unacknowledged sale of `productId` as acknowledged; false when there is
  // none (or it could not be written).
  bool acknowledge(const std::string& productId);

  // The product ids of the unacknowledged sales, oldest first.
  std::vector<std::string> owed();

  bool inMemory() const { return file_.inMemory(); }

 private:
  SqliteFile file_;
  engine::Log& log_;
};

}  // namespace host
