// The road modifier rule: the four operators, integer division toward zero, modifiers that
// are no operation, and faults that must neither crash nor wrap around.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/screens/training/RoadModifier.h"
#include "game/screens/training/TrainCourse.h"

using game::train::applyModifier;

namespace {

TEST(RoadModifier, AppliesItsOperatorToThePower) {
  struct Case {
    std::int32_t power;
    const char* modifier;
    std::int32_t expected;
  };
  // The sign after the operator belongs to the number: "--5" takes away minus five, so 10 becomes
  // 15. Division drops the fraction instead of rounding down, so -15 / 2 is -7 and not -8.
  const Case cases[] = {
      {10, "+0", 10},  {10, "+8", 18},   {10, "-15", -5}, {38, "*2", 76},  {-4, "*3", -12},
      {15, "/2", 7},   {-15, "/2", -7},  {7, "/-2", -3},  {1, "/2", 0},    {10, "+999", 1009},
      {10, "--5", 15}, {10, "+-5", 5},   {10, "-+5", 5},  {0, "/7", 0},    {INT_MIN, "/1", INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.power) + " " + c.modifier);
    auto r = applyModifier(c.power, c.modifier);
    EXPECT_EQ(r.power, c.expected);
    EXPECT_EQ(r.fault, "");
  }
}

TEST(RoadModifier, AFirstCharacterThatIsNoOperatorLeavesThePowerAlone) {
  // The space in " +5" is itself the first character, so the plus behind it is not looked for. A
  // bare "5" does not set the power either.
  for (const char* m : {"", "5", "x5", "%2", " +5", "=3"}) {
    SCOPED_TRACE(std::string("\"") + m + "\"");
    auto r = applyModifier(42, m);
    EXPECT_EQ(r.power, 42);
    EXPECT_EQ(r.fault, "") << "this is the rule, not a fault";
  }
}

// Two kinds of fault: with a zero divisor or an unreadable number the power stays as it was, and a
// result outside 32 bits is clamped to the nearer limit. INT_MIN / -1 would be 2147483648, one
// above INT_MAX, so it gives INT_MAX.
TEST(RoadModifier, FaultsKeepOrClampThePowerAndSayWhy) {
  struct Case {
    std::int32_t power;
    const char* modifier;
    std::int32_t expected;
    const char* faultHas;
  };
  const Case cases[] = {
      {10, "/0", 10, "divides by zero"},
      {10, "/-0", 10, "divides by zero"},
      {10, "+", 10, "no 32-bit decimal number"},
      {10, "*abc", 10, "no 32-bit decimal number"},
      {10, "+5x", 10, "no 32-bit decimal number"},
      {10, "+ 5", 10, "no 32-bit decimal number"},
      {10, "+99999999999", 10, "no 32-bit decimal number"},
      {INT_MAX, "+1", INT_MAX, "leaves the 32-bit range"},
      {INT_MIN, "-1", INT_MIN, "leaves the 32-bit range"},
      {INT_MIN, "/-1", INT_MAX, "leaves the 32-bit range"},
      {100000, "*100000", INT_MAX, "leaves the 32-bit range"},
      {-100000, "*100000", INT_MIN, "leaves the 32-bit range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.power) + " " + c.modifier);
    auto r = applyModifier(c.power, c.modifier);
    EXPECT_EQ(r.power, c.expected);
    EXPECT_NE(r.fault.find(c.faultHas), std::string::npos) << r.fault;
    // The quotes are part of the search, so a message that only happens to contain a "+" does not
    // pass for one that names the modifier "+".
    EXPECT_NE(r.fault.find(std::string("\"") + c.modifier + "\""), std::string::npos) << "names the modifier: " << r.fault;
  }
}

TEST(RoadModifier, EveryModifierOfTheCourseTablesAppliesCleanly) {
  for (int c = 0; c < game::kCourseCount; ++c)
    for (int k = 0; k < game::train::kRoadChoices; ++k)
      for (int side = 0; side < 2; ++side) {
        const char* m = game::train::TrainScore[c][k][side];
        EXPECT_EQ(applyModifier(10, m).fault, "") << "course " << c + 1 << " choice " << k << ": " << m;
        // Needed beside the fault check: a table entry without an operator leaves the power alone
        // and reports no fault, so only its first character gives it away.
        EXPECT_TRUE(m[0] == '+' || m[0] == '-' || m[0] == '*' || m[0] == '/') << m;
      }
}

}  // namespace
