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
  for (std::size_t i = 0; i < method.args.size(); ++i) out += (i ? ", " : "") + std::string(method.args[i]);
  return out + ")";
}

std::vector<std::string> splitOwed(std::string_view list) {
  std::vector<std::string> out;
  while (!list.empty()) {
    auto cut = list.find(kOwedSeparator);
    std::string_view piece = list.substr(0, cut);
    if (!piece.empty()) out.emplace_back(piece);
    if (cut == std::string_view::npos) break;
    list.remove_prefix(cut + 1);
  }
  return out;
}

std::string joinOwed(const std::vector<std::string>& productIds) {
  std::string out;
  for (const auto& id : productIds) {
    if (!out.empty()) out += kOwedSeparator;
    out += id;
  }
  return out;
}

std::string formatPriceList(const std::vector<ProductPrice>& prices) {
  nlohmann::ordered_json list = nlohmann::ordered_json::object();
  for (const auto& p : prices) list[p.productId] = p.price;
  return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::vector<ProductPrice>> parsePriceList(std::string_view list, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<std::vector<ProductPrice>> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(list, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
  std::vector<ProductPrice> out;
  for (const auto& [id, price] : json.items()) {
    if (!price.is_string()) return fail("the price of \"" + id + "\" is not a string");
    out.push_back({id, price.get<std::string>()});
  }
  return out;
}

}  // namespace hostproto
