#pragma once
// The start screen's plain rules, usable without a screen.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace game {

// Validity of a registration form: 0 when the account, the password or the repeated
// password is shorter than kMinAccountLength UTF-16 units (checked first), 1 when the two
// passwords differ (exact, case-sensitive), 2 when the form may be sent.
inline constexpr std::size_t kMinAccountLength = 6;
enum RegistrationCode { kRegTooShort = 0, kRegPasswordsDiffer = 1, kRegValid = 2 };
int registrationCode(std::string_view account, std::string_view password, std::string_view again);

// A default name from `names` that differs from `current`, drawn uniformly (redrawn until it
// differs). When no entry differs (an empty list, or every entry equals `current`) the
// result is `current`, so the draw always ends.
std::string drawDefaultName(const std::vector<std::string>& names, const std::string& current, engine::Random& random);

// True when a player name has nothing to show: empty, or only blanks (ASCII white space,
// no-break space, ideographic space).
bool isBlankName(std::string_view name);

}  // namespace game
