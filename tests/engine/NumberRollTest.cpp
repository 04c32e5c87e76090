// Counting a label's text from its old to its new numbers.
#include <gtest/gtest.h>

#include "engine/ui/NumberRoll.h"

namespace {

TEST(RollText, CountsTheNumbersThatDifferAndKeepsTheRest) {
  struct Case {
    const char *from, *to;
    double t;
    const char* shown;
  };
  const Case cases[] = {
      {"Attack: 200", "Attack: 400", 0, "Attack: 200"},
      {"Attack: 200", "Attack: 400", 0.5, "Attack: 375"},  // eased out: 1 - 0.5^3 of the way
      {"Attack: 200", "Attack: 400", 1, "Attack: 400"},
      {"1300", "1100", 0.5, "1125"},                           // counting down
      {"1300", "1100", 0.999, "1100"},
      {"Lv: <color=Red>+4</color>", "Lv: <color=Red>+5</color>", 0.1, "Lv: <color=Red>+4</color>"},
      {"Lv: <color=Red>+4</color>", "Lv: <color=Red>+5</color>", 0.5, "Lv: <color=Red>+5</color>"},  // one step: early
      {"Lv: <color=Red>+4</color>", "Lv: <color=Red>+5</color>", 1, "Lv: <color=Red>+5</color>"},
      {"2147483647", "1717987247", 0.5, "1771674297"},        // 32-bit numbers, no wrap
      {"999", "1000", 0.1, "999"},
      {"Level: 9", "Lv 10", 0.5, "Lv 10"},                     // another shape: the new text
      {"?", "Level: 3", 0, "Level: 3"},
      {"007", "009", 0.5, "009"},                              // not a plain number
      {"1234567890123456789", "1234567890123456799", 0.5, "1234567890123456799"},
      {"12 of 50", "22 of 50", 0.5, "21 of 50"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::rollText(c.from, c.to, c.t), c.shown) << c.from << " -> " << c.to << " at " << c.t;
}

}  // namespace
