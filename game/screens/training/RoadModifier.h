#pragma once
// The road modifier rule: a modifier is an operator character followed by a decimal number
// ("+8", "-15", "*3", "/2"); "+" adds, "-" subtracts, "*" multiplies and "/" divides with an
// integer division that truncates toward zero ("/2" on 15 gives 7, on -15 gives -7).
// A modifier whose first character is none of these (the empty one included) leaves the
// power unchanged, as the rule says.
//
// Faults of a modifier never end a run: a number that does not parse (anything but an
// optional sign and decimal digits after the operator, or beyond 32 bits) and a division by
// zero leave the power unchanged; a result beyond the 32-bit range is clamped to it. Each
// of these comes back with a `fault` text for the caller's log.
#include <cstdint>
#include <string>
#include <string_view>

namespace game::train {

struct ModifierResult {
  std::int32_t power;
  std::string fault;  // empty when the modifier applied cleanly
};

ModifierResult applyModifier(std::int32_t power, std::string_view modifier);

}  // namespace game::train
