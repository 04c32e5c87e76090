/*
 * Serves lookups and the price list from one constant table, so a price changed there changes in
 * both.
 */
#include "host/ProductCatalogue.h"

#include <vector>

#include "protocol/HostProtocol.h"

namespace host {
namespace {

// catalogue() hands the rows out in this order. They are static, so a pointer from findProduct()
// stays valid for the whole run.
constexpr Product kProducts[] = {
    {"twelveheroes.recharge.1", "Recharge pack 1", "$0.99"},
    {"twelveheroes.recharge.2", "Recharge pack 2", "$2.99"},
    {"twelveheroes.recharge.3", "Recharge pack 3", "$4.99"},
    {"twelveheroes.recharge.4", "Recharge pack 4", "$9.99"},
    {"twelveheroes.recharge.5", "Recharge pack 5", "$14.99"},
    {"twelveheroes.recharge.6", "Recharge pack 6", "$19.99"},
    {"twelveheroes.recharge.7", "Recharge pack 7", "$29.99"},
    {"twelveheroes.recharge.8", "Recharge pack 8", "$49.99"},
    {"twelveheroes.recharge.9", "Recharge pack 9", "$99.99"},
};

}  // namespace

std::span<const Product> catalogue() { return kProducts; }

const Product* findProduct(std::string_view id) {
  for (const Product& p : kProducts)
    if (id == p.id) return &p;
  return nullptr;
}

std::string priceList() {
  std::vector<hostproto::ProductPrice> prices;
  // The list is a JSON object keyed by id, so a second row with the same id would replace the
  // first one's price.
  for (const Product& p : kProducts) prices.push_back({p.id, p.price});
  return hostproto::formatPriceList(prices);
}

}  // namespace host
