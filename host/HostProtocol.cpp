/*
 * Builds product ids as a prefix plus a tier number, tier 1 at index 0, and tests a given id for
 * an exact match.
 */
#include "host/HostProtocol.h"

#include <algorithm>

namespace host::protocol {

std::array<std::string, kProductTiers> productIds() {
  std::array<std::string, kProductTiers> ids;
  for (int tier = 1; tier <= kProductTiers; ++tier) ids[tier - 1] = kProductPrefix + std::to_string(tier);
  return ids;
}

bool isKnownProduct(const std::string& productId) {
  static const auto ids = productIds();
  return std::find(ids.begin(), ids.end(), productId) != ids.end();
}

}  // namespace host::protocol
