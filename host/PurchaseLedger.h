#pragma once
// The record of completed purchases, in "purchases.sqlite" of the data folder: one row per
// purchase with its own transaction id, the product id and the time (ISO-8601, UTC).
//
// Game thread only. Database failures are logged and make record() return nothing.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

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

  bool inMemory() const { return file_.inMemory(); }

 private:
  SqliteFile file_;
  engine::Log& log_;
};

}  // namespace host
