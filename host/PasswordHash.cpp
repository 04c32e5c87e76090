/*
 * Hashes and checks passwords with libsodium, starting the library on first use and refusing both
 * when it cannot start.
 */
#include "host/PasswordHash.h"

#include <sodium.h>

namespace host {
namespace {

bool sodiumReady() {
  // sodium_init is thread-safe and returns 1 when it had already run.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

std::optional<std::string> hashPassword(std::string_view password) {
  if (!sodiumReady()) return std::nullopt;
  char encoded[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(encoded, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return std::nullopt;
  // The encoded text ends in a zero and carries salt and cost, so the check needs nothing else
  // stored.
  return std::string(encoded);
}

bool passwordMatches(const std::string& encodedHash, std::string_view password) {
  if (!sodiumReady()) return false;
  return crypto_pwhash_str_verify(encodedHash.c_str(), password.data(), password.size()) == 0;
}

void wipe(std::string& secret) {
  // sodium_memzero is not optimised away, as a plain fill before clear() could be.
  if (!secret.empty()) sodium_memzero(secret.data(), secret.size());
  secret.clear();
}

}  // namespace host
