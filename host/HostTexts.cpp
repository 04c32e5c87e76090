#include "host/HostTexts.h"

namespace host::text {

std::string tooManyFailedLogins(std::int64_t seconds) {
  return "Too many failed logins. Try again in " + std::to_string(seconds) + " seconds.";
}

std::string confirmQuestion(const std::string& title, const std::string& price) {
  return "Buy " + title + " for " + price + "?";
}

}  // namespace host::text
