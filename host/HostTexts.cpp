/*
 * Fills amounts, names and prices into the player's texts.
 */
#include "host/HostTexts.h"

#include "protocol/HostProtocol.h"

namespace host::text {

std::string tooManyFailedLogins(std::int64_t seconds) {
  return "Too many failed logins. Try again in " + std::to_string(seconds) + " seconds.";
}

std::string saleName(std::string_view currency, int tier) {
  std::int32_t amount = hostproto::tierCredit(currency, tier);
  if (amount == 0) return "";
  // Any currency but "Coin" is worded as diamonds here, so a further currency in the credit table
  // would need its own case.
  return std::to_string(amount) + (currency == "Coin" ? " coins" : " diamonds");
}

std::string confirmQuestion(const std::string& what, const std::string& price) {
  return "Buy " + what + " for " + price + "?";
}

}  // namespace host::text
