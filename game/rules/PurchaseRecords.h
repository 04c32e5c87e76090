#pragma once
// The stored form of the purchases not yet settled, and of the ids of purchases credited
// that a host may still list as owed.
//
// "PendingPurchases" is a JSON array, oldest first, one object per purchase:
//   [{"id":"5f0c...","product":"twelveheroes.recharge.1","currency":"Coin","tier":1,
//     "amount":400,"state":"asked"}, ...]
// `currency` is "Coin" or "Diamond" (the store key credited), `amount` a count above 0,
// `tier` 1..9, `state` "asked" (sent to the host, no answer yet), "pending" (the host said
// the payment is pending) or "paid" (paid while there was no player profile to credit: it
// is credited when the profile starts). A purchase stored before purchases had ids has no
// "id", "tier" or "state": it reads as asked, with an empty id and tier 0.
// "CreditedPurchases" is a JSON array of purchase ids.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class PurchaseState { Asked, Pending, Paid };

struct PurchaseRecord {
  std::string purchaseId;  // empty for a purchase stored before ids
  std::string productId;
  std::string currency;  // key::kCoin or key::kDiamond
  std::int32_t tier = 0;
  std::int32_t amount = 0;
  PurchaseState state = PurchaseState::Asked;
  bool operator==(const PurchaseRecord&) const = default;
};

std::string formatPurchases(const std::vector<PurchaseRecord>& records);

// The records of `text` ("" is an empty list). nullopt, with the reason in `why`, when the
// text is not such a list or any record in it is not a valid purchase.
std::optional<std::vector<PurchaseRecord>> parsePurchases(const std::string& text, std::string* why);

std::string formatPurchaseIds(const std::vector<std::string>& ids);
// The ids of `text` ("" is none); nullopt when it is not a JSON array of strings.
std::optional<std::vector<std::string>> parsePurchaseIds(const std::string& text);

// A new purchase id: 32 hex digits, 128 bits from the system's random source, so that ids
// cannot be guessed and do not meet across runs, devices or copied data folders.
std::string mintPurchaseId();

}  // namespace game
