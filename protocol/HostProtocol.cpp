/*
 * Translates purchase messages between text and C++ values. Answers, owed lists and price lists
 * are written as JSON; the parsers for shop answers and owed lists also take the first protocol's
 * plain text, which they recognise by its not being a JSON object. toJson() and fromJson() share
 * their field names, so a purchase looks the same alone and in a list. Malformed JSON does not
 * throw: the result carries a form, a reason or a count of dropped entries instead.
 */
#include "protocol/HostProtocol.h"

#include <nlohmann/json.hpp>

namespace hostproto {

const HostMethod* findHostMethod(std::string_view name) {
  for (const auto& m : kHostMethods)
    if (name == m.name) return &m;
  return nullptr;
}

const HostCallback* findHostCallback(std::string_view name) {
  for (const auto& c : kHostCallbacks)
    if (name == c.name) return &c;
  return nullptr;
}

std::string argumentList(const HostMethod& method) {
  std::string out = "(";
  // The first argument gets no comma; a method without arguments gives "()".
  for (std::size_t i = 0; i < method.args.size(); ++i) out += (i ? ", " : "") + std::string(method.args[i]);
  return out + ")";
}

std::vector<std::string> splitOwed(std::string_view list) {
  std::vector<std::string> out;
  while (!list.empty()) {
    auto cut = list.find(kOwedSeparator);
    std::string_view piece = list.substr(0, cut);
    // Empty pieces are skipped, so doubled, leading or trailing separators add no entries.
    if (!piece.empty()) out.emplace_back(piece);
    if (cut == std::string_view::npos) break;
    list.remove_prefix(cut + 1);
  }
  return out;
}

// An id that contains the separator would come back from splitOwed() as two.
std::string joinOwed(const std::vector<std::string>& productIds) {
  std::string out;
  for (const auto& id : productIds) {
    if (!out.empty()) out += kOwedSeparator;
    out += id;
  }
  return out;
}

std::int32_t tierCredit(std::string_view currency, int tier) {
  // Tiers count from 1 and the table from 0, so this check must come before the lookup. A tier
  // outside the table credits 0, as does an unknown currency.
  if (tier < 1 || tier > int(std::size(kTierAmounts))) return 0;
  if (currency == "Coin") return kCoinFactor * kTierAmounts[tier - 1];
  return currency == "Diamond" ? kTierAmounts[tier - 1] : 0;
}

bool isPurchaseId(std::string_view id) {
  if (id.empty() || id.size() > 128) return false;
  for (char c : id) {
    // Plain ASCII ranges keep the result independent of the locale; a blank, a slash or a
    // non-ASCII byte refuses the id.
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
              c == ':' || c == '-';
    if (!ok) return false;
  }
  return true;
}

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kIdField = "purchase";
constexpr const char* kStateField = "state";
constexpr const char* kProductField = "product";
constexpr const char* kCurrencyField = "currency";
constexpr const char* kTierField = "tier";
constexpr const char* kReasonField = "reason";
constexpr const char* kPurchasesField = "purchases";
constexpr const char* kUnknownField = "unknown";

Json toJson(const PurchaseAnswer& a) {
  Json out = Json::object();
  out[kIdField] = a.purchaseId;
  out[kStateField] = a.state;
  // Empty members are left out instead of written blank: fromJson() accepts an absent tier or
  // currency but refuses a tier of 0.
  if (!a.productId.empty()) out[kProductField] = a.productId;
  if (!a.currency.empty()) out[kCurrencyField] = a.currency;
  if (a.tier != 0) out[kTierField] = a.tier;
  if (!a.reason.empty()) out[kReasonField] = a.reason;
  return out;
}

// The replace handler puts U+FFFD in place of invalid UTF-8, where the default would throw. An
// indent of -1 keeps the text on one line.
std::string dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A string member, "" when absent; false when present but not a string.
bool stringField(const Json& object, const char* name, std::string& out) {
  auto it = object.find(name);
  if (it == object.end()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// The answer in `json`, or why it is not one. `complete`: the product too.
std::optional<PurchaseAnswer> fromJson(const Json& json, bool complete, std::string& why) {
  // The comma expression sets `why` and then returns nothing.
  if (!json.is_object()) return why = "not a JSON object", std::nullopt;
  PurchaseAnswer a;
  // An absent id passes stringField() as "" and is refused by isPurchaseId(); an absent state
  // fails the comparison below in the same way.
  if (!stringField(json, kIdField, a.purchaseId) || !isPurchaseId(a.purchaseId))
    return why = "no valid purchase id", std::nullopt;
  if (!stringField(json, kStateField, a.state) || (a.state != kPaid && a.state != kPending && a.state != kDeclined))
    return why = "the state is not paid, pending or declined", std::nullopt;
  if (!stringField(json, kProductField, a.productId) || !stringField(json, kCurrencyField, a.currency) ||
      !stringField(json, kReasonField, a.reason))
    return why = "a product, currency or reason that is not a string", std::nullopt;
  if (auto tier = json.find(kTierField); tier != json.end()) {
    // The type is tested first because get() throws on a string. A tier of 3.0 is a float and is
    // refused, like 0 and 10.
    if (!tier->is_number_integer() || tier->get<std::int64_t>() < 1 || tier->get<std::int64_t>() > 9)
      return why = "the tier is not a number from 1 to 9", std::nullopt;
    a.tier = tier->get<int>();
  }
  if (!a.currency.empty() && a.currency != "Coin" && a.currency != "Diamond")
    return why = "the currency is not Coin or Diamond", std::nullopt;
  if (complete && a.productId.empty()) return why = "the product is missing", std::nullopt;
  return a;
}

}  // namespace

std::string formatPurchaseAnswer(const PurchaseAnswer& answer) { return dump(toJson(answer)); }

ShopAnswer parseShopAnswer(std::string_view text) {
  ShopAnswer out;
  if (text == kSuccess) {
    out.form = ShopAnswer::Form::FirstPaid;
    return out;
  }
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    // Plain text, a bare number or an array counts as a failure in the first form; an object with
    // bad fields becomes Unreadable, with the reason in `why`.
    out.form = ShopAnswer::Form::FirstFailed;
    return out;
  }
  if (auto answer = fromJson(json, false, out.why)) {
    out.form = ShopAnswer::Form::Answer;
    out.answer = std::move(*answer);
  } else {
    out.form = ShopAnswer::Form::Unreadable;
  }
  return out;
}

OwedList parseOwedList(std::string_view text) {
  OwedList out;
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    out.firstForm = true;
    out.productIds = splitOwed(text);
    if (out.productIds.size() > kMaxListEntries) {
      out.dropped = out.productIds.size() - kMaxListEntries;
      out.productIds.resize(kMaxListEntries);
    }
    return out;
  }
  // This member decides even when a purchase list is present too. `known` then tells the caller
  // not to read the empty list as nothing owed.
  if (auto unknown = json.find(kUnknownField); unknown != json.end()) {
    out.known = false;
    out.why = unknown->is_string() ? unknown->get<std::string>() : std::string("no reason given");
    return out;
  }
  auto list = json.find(kPurchasesField);
  if (list == json.end() || !list->is_array()) {
    // Neither a list nor word that there is none: the host has not said what it owes.
    out.known = false;
    out.why = std::string("the list has no \"") + kPurchasesField + "\" array";
    return out;
  }
  for (const auto& entry : *list) {
    // The limit counts accepted purchases, so bad entries take up no places. Once it is reached,
    // the rest are counted as dropped without being examined.
    if (out.purchases.size() == kMaxListEntries) {
      ++out.dropped;
      continue;
    }
    std::string why;
    auto answer = fromJson(entry, true, why);
    if (answer && answer->state == kDeclined) answer.reset(), why = "a declined purchase is not owed";
    if (!answer) {
      ++out.dropped;
      // `why` keeps the reason of the first bad entry, while `dropped` counts them all.
      if (out.why.empty()) out.why = why;
      continue;
    }
    out.purchases.push_back(std::move(*answer));
  }
  return out;
}

std::string formatOwedList(const std::vector<PurchaseAnswer>& purchases) {
  Json list = Json::array();
  for (const auto& p : purchases) list.push_back(toJson(p));
  Json out = Json::object();
  out[kPurchasesField] = std::move(list);
  return dump(out);
}

std::string formatOwedUnknown(const std::string& why) {
  Json out = Json::object();
  out[kUnknownField] = why;
  return dump(out);
}

std::string formatPriceList(const std::vector<ProductPrice>& prices) {
  Json list = Json::object();
  // ordered_json keeps the order of insertion, so the prices go out in the order given.
  for (const auto& p : prices) list[p.productId] = p.price;
  return dump(list);
}

std::optional<std::vector<ProductPrice>> parsePriceList(std::string_view list, std::string* why,
                                                        std::size_t* dropped) {
  // Reset before the first return, so that a failure leaves no count from an earlier call.
  if (dropped) *dropped = 0;
  auto fail = [&](std::string reason) -> std::optional<std::vector<ProductPrice>> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  Json json = Json::parse(list, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
  std::vector<ProductPrice> out;
  for (const auto& [id, price] : json.items()) {
    // One price that is not a string refuses the whole list, even beyond the limit, since this
    // test comes first; parseOwedList() drops only the bad entry.
    if (!price.is_string()) return fail("the price of \"" + id + "\" is not a string");
    if (out.size() == kMaxListEntries) {
      if (dropped) ++*dropped;
      continue;
    }
    out.push_back({id, price.get<std::string>()});
  }
  return out;
}

}  // namespace hostproto
