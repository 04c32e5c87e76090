/*
 * Turns the host's price list into the map of price texts that the shop reads by product id. The
 * bridge passes each list to the receiver set in `install`; the list is parsed first, then each
 * price is checked by `unfit`, and the listeners are told once the map is complete. `price`
 * answers from that map alone and never asks the host.
 */
#include "game/services/ShopPrices.h"

#include <algorithm>

#include "protocol/HostProtocol.h"
#include "engine/core/Engine.h"
#include "engine/ui/Utf8.h"

namespace game {

namespace proto = hostproto;

namespace {

// Why `price` cannot be shown on a tier, or "".
std::string unfit(const std::string& price) {
  if (price.empty()) return "it is empty";
  if (engine::utf16Length(price) > ShopPrices::kMaxPriceLength)
    return "it is longer than " + std::to_string(ShopPrices::kMaxPriceLength) + " characters";
  // The cast makes UTF-8 bytes from 0x80 up compare as 128 to 255. With a signed char they would
  // be negative, and "€5" would count as holding a control character.
  if (std::any_of(price.begin(), price.end(), [](char c) { return (unsigned char)c < 0x20 || c == 0x7f; }))
    return "it holds a control character";
  return "";
}

}  // namespace

ShopPrices::~ShopPrices() {
  if (engine_) engine_->bridge().stopReceiving(proto::kUiManager, proto::kProductPrices);
}

ShopPrices& ShopPrices::of(engine::Engine& engine) { return engine.service<ShopPrices>(); }

void ShopPrices::install(engine::Engine& engine) {
  engine_ = &engine;
  engine.bridge().receive(proto::kUiManager, proto::kProductPrices, [this](const std::string& a) { ProductPrices(a); });
}

void ShopPrices::ProductPrices(const std::string& list) {
  std::string why;
  std::size_t dropped = 0;
  auto entries = proto::parsePriceList(list, &why, &dropped);
  if (dropped)
    engine_->log().warn(std::string(proto::kProductPrices) + ": " + std::to_string(dropped) +
                        " entries are not read (a list holds at most " + std::to_string(proto::kMaxListEntries) + ")");
  if (!entries) {
    engine_->log().warn(std::string(proto::kProductPrices) + " from the host cannot be read (" + why +
                        "); the shop keeps the prices it had");
    return;
  }
  prices_.clear();
  for (auto& [id, price] : *entries) {
    if (std::string fault = unfit(price); !fault.empty()) {
      engine_->log().warn(std::string(proto::kProductPrices) + ": the price of \"" + id + "\" is not shown (" + fault +
                          ")");
      continue;
    }
    prices_[id] = price;
  }
  // Told once, after the loop, so a listener that calls `price` sees the whole new list.
  changed_.tell();
}

std::string ShopPrices::price(const std::string& productId) const {
  auto it = prices_.find(productId);
  return it == prices_.end() ? std::string() : it->second;
}

}  // namespace game
