/*
 * Applies one road modifier, an operator followed by a decimal number, to a 32-bit power. Bad
 * text, a zero divisor or a result out of range still gives a usable power, with a fault text for
 * the caller to log.
 */
#include "game/screens/training/RoadModifier.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace game::train {

namespace {

bool isOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

std::string quoted(std::string_view modifier) { return "road modifier \"" + std::string(modifier) + "\""; }

}  // namespace

ModifierResult applyModifier(std::int32_t power, std::string_view modifier) {
  // Text that does not begin with an operator leaves the power as it is and counts as no fault.
  if (modifier.empty() || !isOperator(modifier.front())) return {power, {}};
  std::string_view digits = modifier.substr(1);
  // The number may carry its own sign ("-+5", "--5"); from_chars takes "-" but not "+".
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int32_t v = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  // from_chars stops at the first character that is no digit, so the end is compared too: "*2x"
  // would otherwise pass as 2.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
    return {power, quoted(modifier) + " has no 32-bit decimal number after its operator; the power stays " +
                       std::to_string(power) + ". Fix the course table"};

  // Every result fits 64 bits, even the product of two 32-bit values. With power 10, "--5" gives n
  // = -5 and 15.
  const std::int64_t p = power, n = v;
  std::int64_t out = p;
  switch (modifier.front()) {
    case '+': out = p + n; break;
    case '-': out = p - n; break;
    case '*': out = p * n; break;
    case '/':
      if (n == 0)
        return {power, quoted(modifier) + " divides by zero; the power stays " + std::to_string(power) +
                           ". Fix the course table"};
      out = p / n;  // C++ integer division truncates toward zero, as the rule wants
      break;
  }
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  // Division can leave the range as well: -2147483648 / -1 is 2147483648, which is held at
  // 2147483647.
  if (out < lo || out > hi) {
    const std::int32_t clamped = std::int32_t(out < lo ? lo : hi);
    return {clamped, quoted(modifier) + " on " + std::to_string(power) + " leaves the 32-bit range; the power is held at " +
                         std::to_string(clamped)};
  }
  return {std::int32_t(out), {}};
}

}  // namespace game::train
