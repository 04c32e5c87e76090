#pragma once
// What the desktop host sells: one product per recharge tier of the game, with the name and
// the price that its purchase confirmation shows and that it sends the game in
// ProductPrices. The game's two shops sell tier k as one product (a coin tier and the
// diamond tier of the same number share its id; the game's ProductIds), so the nine
// products serve the shops' eighteen recharge buttons and an entry names a tier, never a
// currency.
#include <span>
#include <string>
#include <string_view>

namespace host {

struct Product {
  const char* id;     // "twelveheroes.recharge.1" ... "twelveheroes.recharge.9"
  const char* title;  // "Recharge pack 1": what the confirmation calls it
  const char* price;  // "$0.99": the price as the player is charged it
};

// The nine products, tier 1 first.
std::span<const Product> catalogue();
// The product with exactly this id (case and blanks count), or nullptr.
const Product* findProduct(std::string_view id);
// The ProductPrices argument for the whole catalogue (protocol/HostProtocol.h).
std::string priceList();

}  // namespace host
