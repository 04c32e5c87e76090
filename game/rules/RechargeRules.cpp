/*
 * Maps a recharge button to its tier, a tier to the amount it credits, and adds that amount to a
 * balance. Sums and products are made in 64 bits and capped before narrowing.
 */
#include "game/rules/RechargeRules.h"

#include <limits>

#include "game/core/Keys.h"

namespace game {

// Only the last character counts, so a name ending in "12" is tier 2.
int rechargeTier(std::string_view objectName) {
  if (objectName.empty()) return 0;
  char last = objectName.back();
  return last >= '1' && last <= '9' ? last - '0' : 0;
}

std::int32_t rechargeAmount(const std::vector<std::int32_t>& amounts, int tier, std::int32_t isCoinOrDia) {
  if (tier < 1 || tier > int(amounts.size())) return 0;
  std::int64_t amount = amounts[tier - 1];
  if (isCoinOrDia == kCoinShop) amount *= kCoinFactor;
  return amount > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                          : static_cast<std::int32_t>(amount);
}

std::int32_t tierCredit(int tier, std::string_view currency) {
  static const std::vector<std::int32_t> amounts(std::begin(kRechargeAmounts), std::end(kRechargeAmounts));
  // Any currency other than the coin key is credited at the diamond rate.
  return rechargeAmount(amounts, tier, currency == key::kCoin ? kCoinShop : kDiaShop);
}

// A balance of 2147483600 plus 100 stops at 2147483647; the lower end is held the same way.
std::int32_t creditedBalance(std::int32_t balance, std::int32_t amount) {
  std::int64_t sum = std::int64_t(balance) + amount;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace game
