#include "host/HostTexts.h"

namespace host::text {

std::string tooManyFailedLogins(std::int64_t seconds) {
  return "Too many failed logins. Try again in " + std::to_string(seconds) + " seconds.";
}

}  // namespace host::text
