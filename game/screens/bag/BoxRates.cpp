/*
 * Holds the two box kinds and the weighted draw that sets their pay. drawRate picks an index from
 * the weights, and boxPay turns it into an amount.
 */
#include "game/screens/bag/BoxRates.h"

#include <limits>

#include "engine/core/Providers.h"
#include "game/core/Analytics.h"
#include "game/core/Keys.h"
#include "game/screens/bag/BagNames.h"

namespace game {

namespace {
using namespace bagscreen;
constexpr BoxKind kBoxKinds[] = {
    {kCoinBox, key::kCoin, 200, tip::kCoinsBefore, tip::kCoinsAfter, ev::val::kGetRandomCoin},
    {kDiamondBox, key::kDiamond, 10, tip::kDiamondsBefore, tip::kDiamondsAfter, ev::val::kGetRandomDia},
};
}  // namespace

std::int64_t rateSum(std::span<const int> rate) {
  std::int64_t sum = 0;
  for (int w : rate) sum += w > 0 ? w : 0;
  return sum;
}

int rateIndex(std::span<const int> rate, std::int64_t draw) {
  std::int64_t total = 0;
  for (std::size_t i = 0; i < rate.size(); ++i) {
    // With weights 40, 20, 11 a draw of 45 passes 40 and stops at the running total 60, giving
    // index 1.
    total += rate[i] > 0 ? rate[i] : 0;
    if (draw >= 0 && draw < total) return int(i);
  }
  return 0;
}

int drawRate(std::span<const int> rate, engine::Random& random) {
  std::int64_t sum = rateSum(rate);
  // The upper bound keeps sum + 1 within int for the call below.
  if (sum <= 0 || sum >= std::numeric_limits<int>::max()) return 0;
  return rateIndex(rate, random.range(int(sum + 1)));
}

const BoxKind* findBoxKind(int item) {
  for (const auto& b : kBoxKinds)
    if (b.item == item) return &b;
  return nullptr;
}

// Results count from 0, so even the lowest one pays a full unit: 200 x (0 + 1) coins.
std::int32_t boxPay(const BoxKind& box, int result) { return box.unit * (result + 1); }

}  // namespace game
