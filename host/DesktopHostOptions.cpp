/*
 * Copies the name out of the environment, so the result outlives later changes there.
 */
#include "host/DesktopHostOptions.h"

#include <cstdlib>

namespace host {

std::string defaultDesktopUser() {
  const char* user = std::getenv("USER");
  return user && *user ? user : "player";
}

}  // namespace host
