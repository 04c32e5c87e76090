/*
 * Turns purchase records into JSON text and back, and matches stored records against the product
 * ids a host owes. Reading is all or nothing: one bad record refuses the whole list, so a caller
 * never works with part of it. The functions touch no store and send nothing; the caller acts on
 * what they return.
 */
#include "game/screens/hub/PurchaseRecords.h"

#include <nlohmann/json.hpp>

#include "game/core/Keys.h"

namespace game {

namespace {
constexpr const char* kProduct = "product";
constexpr const char* kCurrency = "currency";
constexpr const char* kAmount = "amount";
}  // namespace

std::string formatPurchases(const std::vector<PurchaseRecord>& records) {
  auto list = nlohmann::json::array();
  for (const auto& r : records) list.push_back({{kProduct, r.productId}, {kCurrency, r.currency}, {kAmount, r.amount}});
  return list.dump();
}

std::optional<std::vector<PurchaseRecord>> parsePurchases(const std::string& text, std::string* why) {
  std::vector<PurchaseRecord> out;
  if (text.empty()) return out;
  auto fail = [&](const std::string& reason) -> std::optional<std::vector<PurchaseRecord>> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // With exceptions turned off, broken text comes back as a discarded value, which is tested next.
  nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (list.is_discarded() || !list.is_array()) return fail("not a JSON array");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& r = list[i];
    std::string at = "purchase " + std::to_string(i + 1) + ": ";
    if (!r.is_object()) return fail(at + "not an object");
    auto product = r.find(kProduct);
    auto currency = r.find(kCurrency);
    auto amount = r.find(kAmount);
    if (product == r.end() || !product->is_string() || product->get<std::string>().empty())
      return fail(at + "no product id");
    if (currency == r.end() || !currency->is_string() ||
        (currency->get<std::string>() != key::kCoin && currency->get<std::string>() != key::kDiamond))
      return fail(at + "the currency is not \"Coin\" or \"Diamond\"");
    // Read as 64 bits before the range check, so 2147483648 is refused instead of being cut to a
    // wrong 32-bit count.
    if (amount == r.end() || !amount->is_number_integer() || amount->get<std::int64_t>() <= 0 ||
        amount->get<std::int64_t>() > INT32_MAX)
      return fail(at + "the amount is not a count above 0");
    out.push_back({product->get<std::string>(), currency->get<std::string>(), amount->get<std::int32_t>()});
  }
  return out;
}

// taken lets each record settle one owed id only. With A, A, B waiting and A, C owed, the first A
// is credited, C is only acknowledged, and the second A and B are dropped.
Reconciled reconcile(const std::vector<PurchaseRecord>& waiting, const std::vector<std::string>& owed) {
  Reconciled out;
  std::vector<bool> taken(waiting.size(), false);
  for (const auto& id : owed) {
    bool found = false;
    for (std::size_t i = 0; i < waiting.size() && !found; ++i)
      if (!taken[i] && waiting[i].productId == id) {
        taken[i] = found = true;
        out.credit.push_back(waiting[i]);
      }
    if (!found) out.acknowledge.push_back(id);
  }
  for (std::size_t i = 0; i < waiting.size(); ++i)
    if (!taken[i]) out.drop.push_back(waiting[i]);
  return out;
}

}  // namespace game
