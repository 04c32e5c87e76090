#pragma once
// The host protocol as the desktop host speaks it, and the products this host sells.
// host/README.md describes the protocol for whoever writes a host.
#include <array>
#include <string>

#include "engine/bridge/HostProtocol.h"

namespace host::protocol {

// The names the game and every host share (calls, callbacks, receivers, the success
// answer) are engine/bridge/HostProtocol.h's; they are used here under the same names.
using namespace engine::hostproto;

// Products: one per recharge tier, the prefix followed by the tier number 1 to 9.
inline constexpr const char* kProductPrefix = "twelveheroes.recharge.";
inline constexpr int kProductTiers = 9;

std::array<std::string, kProductTiers> productIds();
bool isKnownProduct(const std::string& productId);

}  // namespace host::protocol
