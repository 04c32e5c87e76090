// The weight table's draw as a plain rule.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Providers.h"
#include "game/screens/bag/BoxRates.h"

namespace {

TEST(BoxRates, DrawsFollowTheChancesInOneHundredAndOne) {
  // Result 0 has 41 chances in 101 (its weight and the top draw value), the others their weight.
  const std::array<double, 10> chances = {41, 20, 11, 8, 6, 5, 4, 3, 2, 1};
  const int n = 1010000;
  engine::Random random(20261229);
  std::array<int, 10> seen{};
  for (int i = 0; i < n; ++i) ++seen.at(game::drawRate(game::kBoxRates, random));
  double chi2 = 0;
  for (std::size_t k = 0; k < chances.size(); ++k) {
    double expected = n * chances[k] / 101.0;
    chi2 += (seen[k] - expected) * (seen[k] - expected) / expected;
  }
  // 9 degrees of freedom: 27.88 is exceeded by chance once in a thousand seeds. A draw over
  // 0..99 only, or a top value that falls on the last result, gives well over 100 here.
  EXPECT_LT(chi2, 27.88);
}

TEST(BoxRates, OddTablesAndDrawsFallOnResultZero) {
  struct Case {
    std::vector<int> rate;
    long long draw;
    int index;
  };
  const Case cases[] = {
      {{}, 0, 0},          {{0, 0}, 0, 0},      {{5}, 5, 0},     {{5}, -1, 0},
      {{0, 3}, 0, 1},      {{-4, 3}, 2, 1},     {{1, 1}, 1, 1},  {{1, 1}, 2, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(game::rateIndex(c.rate, c.draw), c.index) << c.draw;
  engine::Random random(1);
  random.pushNext(5);
  EXPECT_EQ(game::drawRate(std::vector<int>{0, 0}, random), 0);
  EXPECT_EQ(random.scriptedLeft(), 1u);  // nothing to draw from: no draw taken
}

}  // namespace
