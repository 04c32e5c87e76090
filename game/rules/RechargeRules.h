#pragma once
// The shop's plain rules: recharge tiers, amounts, and the purchases waiting for the host.
//
// Both shops share one list of amounts (and one list of product ids, from the layout); a
// coin purchase credits kCoinFactor times the listed amount. The amounts are the protocol's
// (hostproto::kTierAmounts): the desktop host names its sales by the same table. The tier is the digit 1..9
// that ends a recharge button's object name.
// The purchases themselves, from the press to the credit: PurchaseService.h.
#include <cstdint>
#include <string_view>
#include <vector>

#include "protocol/HostProtocol.h"

namespace game {

// ManagerUi::isCoinOrDia values.
inline constexpr std::int32_t kCoinShop = 1;
inline constexpr std::int32_t kDiaShop = -1;
inline constexpr std::int32_t kNoShop = 0;

inline constexpr std::int32_t kCoinFactor = hostproto::kCoinFactor;
inline constexpr const auto& kRechargeAmounts = hostproto::kTierAmounts;

// 1..9 from the last character of the object name; 0 when it is not such a digit.
int rechargeTier(std::string_view objectName);

// The amount a press of `tier` (1-based) credits in the shop `isCoinOrDia`; 0 when the list
// has no entry for the tier.
std::int32_t rechargeAmount(const std::vector<std::int32_t>& amounts, int tier, std::int32_t isCoinOrDia);

// What tier `tier` (1-based) credits in `currency` (key::kCoin or key::kDiamond), from the
// one table of amounts above; 0 for a tier the table does not have. The purchase service
// credits this, and a recharge press buys it.
std::int32_t tierCredit(int tier, std::string_view currency);

// balance + amount, held at the largest 32-bit count instead of wrapping around.
std::int32_t creditedBalance(std::int32_t balance, std::int32_t amount);

}  // namespace game
