/*
 * Converts purchases and purchase ids to JSON text and back, and makes new ids. Reading is all or
 * nothing: one bad entry refuses the whole list, so a caller never gets part of it. Writing leaves
 * out an empty id and a zero tier, which the reader would refuse if they were present, so older
 * purchases survive a round trip.
 */
#include "game/rules/PurchaseRecords.h"

#include <array>
#include <random>

#include <nlohmann/json.hpp>

#include "game/core/Keys.h"

namespace game {

namespace {
constexpr const char* kId = "id";
constexpr const char* kProduct = "product";
constexpr const char* kCurrency = "currency";
constexpr const char* kTier = "tier";
constexpr const char* kAmount = "amount";
constexpr const char* kState = "state";

struct StateName {
  PurchaseState state;
  const char* name;
};
// Used in both directions, so a new state needs a row here; without one it is written as "asked".
constexpr StateName kStateNames[] = {
    {PurchaseState::Asked, "asked"}, {PurchaseState::Pending, "pending"}, {PurchaseState::Paid, "paid"}};

const char* nameOf(PurchaseState state) {
  for (const auto& s : kStateNames)
    if (s.state == state) return s.name;
  return "asked";
}
}  // namespace

std::string formatPurchases(const std::vector<PurchaseRecord>& records) {
  auto list = nlohmann::json::array();
  for (const auto& r : records) {
    nlohmann::json entry = {{kProduct, r.productId}, {kCurrency, r.currency}, {kAmount, r.amount}};
    if (!r.purchaseId.empty()) entry[kId] = r.purchaseId;
    if (r.tier != 0) entry[kTier] = r.tier;
    entry[kState] = nameOf(r.state);
    list.push_back(std::move(entry));
  }
  return list.dump();
}

std::optional<std::vector<PurchaseRecord>> parsePurchases(const std::string& text, std::string* why) {
  std::vector<PurchaseRecord> out;
  if (text.empty()) return out;
  auto fail = [&](const std::string& reason) -> std::optional<std::vector<PurchaseRecord>> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // The false turns exceptions off: malformed text gives a discarded value, tested on the next
  // line.
  nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (list.is_discarded() || !list.is_array()) return fail("not a JSON array");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& r = list[i];
    std::string at = "purchase " + std::to_string(i + 1) + ": ";
    if (!r.is_object()) return fail(at + "not an object");
    PurchaseRecord record;
    auto product = r.find(kProduct);
    auto currency = r.find(kCurrency);
    auto amount = r.find(kAmount);
    // The type test must come before get(), which throws when the value is not a string.
    if (product == r.end() || !product->is_string() || product->get<std::string>().empty())
      return fail(at + "no product id");
    if (currency == r.end() || !currency->is_string() ||
        (currency->get<std::string>() != key::kCoin && currency->get<std::string>() != key::kDiamond))
      return fail(at + "the currency is not \"Coin\" or \"Diamond\"");
    // Compared in 64 bits before narrowing. An unsigned number beyond the signed 64-bit range
    // turns negative in the conversion, so the test against 0 refuses it too. A fraction such as
    // 400.0 is not an integer and is refused.
    if (amount == r.end() || !amount->is_number_integer() || amount->get<std::int64_t>() <= 0 ||
        amount->get<std::int64_t>() > INT32_MAX)
      return fail(at + "the amount is not a count above 0");
    record.productId = product->get<std::string>();
    record.currency = currency->get<std::string>();
    record.amount = amount->get<std::int32_t>();
    if (auto id = r.find(kId); id != r.end()) {
      if (!id->is_string() || id->get<std::string>().empty()) return fail(at + "the id is not a text");
      record.purchaseId = id->get<std::string>();
    }
    // A missing tier keeps the default 0, but a stored 0 is refused.
    if (auto tier = r.find(kTier); tier != r.end()) {
      if (!tier->is_number_integer() || tier->get<std::int64_t>() < 1 || tier->get<std::int64_t>() > 9)
        return fail(at + "the tier is not 1 to 9");
      record.tier = tier->get<std::int32_t>();
    }
    if (auto state = r.find(kState); state != r.end()) {
      bool known = false;
      // A state that is not a string matches no name, so it ends in the same refusal as an unknown
      // word.
      for (const auto& s : kStateNames)
        if (state->is_string() && state->get<std::string>() == s.name) record.state = s.state, known = true;
      if (!known) return fail(at + "the state is not asked, pending or paid");
    }
    out.push_back(std::move(record));
  }
  return out;
}

std::string formatPurchaseIds(const std::vector<std::string>& ids) { return nlohmann::json(ids).dump(); }

// Unlike the purchase reader, this gives no reason on failure and accepts an empty string as an
// id.
std::optional<std::vector<std::string>> parsePurchaseIds(const std::string& text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (list.is_discarded() || !list.is_array()) return std::nullopt;
  for (const auto& id : list) {
    if (!id.is_string()) return std::nullopt;
    out.push_back(id.get<std::string>());
  }
  return out;
}

std::string mintPurchaseId() {
  std::random_device source;
  static const char* hex = "0123456789abcdef";
  std::string id;
  for (int word = 0; word < 4; ++word) {
    std::uint32_t bits = source();
    // Eight digits come from each of four words, lowest four bits first: 0x1234abcd is written
    // "dcba4321".
    for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) id += hex[bits & 15];
  }
  return id;
}

}  // namespace game
