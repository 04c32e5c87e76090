#pragma once
// The stored form of the purchases waiting for the host, and the reconciliation of the ones
// that were waiting when the game last stopped against the host's list of owed sales.
//
// Stored under "PendingPurchases" as a JSON array, oldest first, one object per purchase:
//   [{"product":"twelveheroes.recharge.1","currency":"Coin","amount":400}, ...]
// `currency` is "Coin" or "Diamond" (the store key credited), `amount` a count above 0.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct PurchaseRecord {
  std::string productId;
  std::string currency;  // key::kCoin or key::kDiamond
  std::int32_t amount = 0;
  bool operator==(const PurchaseRecord&) const = default;
};

std::string formatPurchases(const std::vector<PurchaseRecord>& records);

// The records of `text` ("" is an empty list). nullopt, with the reason in `why`, when the
// text is not such a list or any record in it is not a valid purchase.
std::optional<std::vector<PurchaseRecord>> parsePurchases(const std::string& text, std::string* why);

// What the host's owed list settles among the purchases that were waiting.
struct Reconciled {
  std::vector<PurchaseRecord> credit;    // paid: credit each, then acknowledge it
  std::vector<std::string> acknowledge;  // owed with nothing waiting: credited before, acknowledge only
  std::vector<PurchaseRecord> drop;      // waiting but not owed: never paid
};
// Each owed product id, in order, settles the oldest waiting purchase of that product.
Reconciled reconcile(const std::vector<PurchaseRecord>& waiting, const std::vector<std::string>& owed);

}  // namespace game
