#pragma once
// The prices of the shop's products as the host gives them, for the recharge tiers to show:
// the host sends "ProductPrices" once when it starts (protocol/HostProtocol.h), a JSON
// object of product id to price text ("$0.99").
//
// One per engine context (`of(engine)`). `install` (done by registerGame) makes the service
// the bridge's standing receiver of "ProductPrices" to "UiManager", so a list that comes
// while no hub overlay is loaded (the start screen, the battle) is kept for the next one;
// the service finds no screen: it tells its listeners (`listen`) that the prices changed,
// and an enabled hub overlay shows them at once (ManagerUi::showPrices).
//
// A list that cannot be read (not a JSON object of strings) is logged and changes nothing.
// In a list that can, a price that is empty, longer than kMaxPriceLength UTF-16 units or
// holds a control character is logged and left out, so its tier shows no price. A new list
// replaces the one before, whole. Nothing is stored and nothing else depends on a price:
// with no list (a host that sends none) the tiers show no price and buy as before.
// Game thread only.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/Listeners.h"

namespace engine {
class Engine;
}

namespace game {

class ShopPrices {
 public:
  // What a tier's price label is laid out for (the layout audit shows this many wide
  // characters); longer prices are left out.
  static constexpr std::size_t kMaxPriceLength = 16;

  ~ShopPrices();
  static ShopPrices& of(engine::Engine& engine);
  void install(engine::Engine& engine);

  void ProductPrices(const std::string& list);
  // The price of `productId`, or "" when the host has given none.
  std::string price(const std::string& productId) const;

  // Called after each list that changed the prices; `owner` names the listener for
  // stopListening.
  void listen(const void* owner, std::function<void()> changed) { changed_.listen(owner, std::move(changed)); }
  void stopListening(const void* owner) { changed_.stopListening(owner); }

 private:
  engine::Engine* engine_ = nullptr;
  Listeners<> changed_;
  std::map<std::string, std::string, std::less<>> prices_;
};

}  // namespace game
