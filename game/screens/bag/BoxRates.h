#pragma once
// The weight table of the coin and diamond boxes and its draw.
//
// A draw takes an integer uniformly from 0 to the sum of the weights *inclusive* (sum + 1
// equally likely values) and returns the first index whose running total exceeds it. The
// top value (the sum itself) exceeds no running total and falls back to index 0, so with
// the box table result 0 has 41 chances in 101 and every other result its weight in 101.
// A box pays unit x (result + 1): 200 to 2000 coins or 10 to 100 diamonds.
#include <array>
#include <cstdint>
#include <span>

namespace engine {
class Random;
}

namespace game {

inline constexpr std::array<int, 10> kBoxRates = {40, 20, 11, 8, 6, 5, 4, 3, 2, 1};

// The sum of the weights (negative weights count as 0).
std::int64_t rateSum(std::span<const int> rate);
// The index that `draw` (0..sum) falls on; 0 for the sum itself, for any value outside
// 0..sum and for an empty table.
int rateIndex(std::span<const int> rate, std::int64_t draw);
// One draw: random.range(sum + 1), then rateIndex. A table whose sum is 0 (or too large for
// one draw) gives 0 without drawing.
int drawRate(std::span<const int> rate, engine::Random& random);

// What box item `item` (13 coins, 14 diamonds) pays for result b: unit x (b + 1).
struct BoxKind {
  int item;
  const char* currencyKey;  // "Coin" or "Diamond"
  std::int32_t unit;
  const char* tipBefore;    // the tip is tipBefore + amount + tipAfter
  const char* tipAfter;
  const char* eventValue;
};
// The kind of a box item; null for any other item number.
const BoxKind* findBoxKind(int item);
std::int32_t boxPay(const BoxKind& box, int result);

}  // namespace game
