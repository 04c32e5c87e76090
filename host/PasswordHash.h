#pragma once
// Password hashing: Argon2id through libsodium, at libsodium's interactive cost
// (t = 2 passes over 64 MiB), which is above OWASP's minimum (t = 2, 19 MiB).
//
// Both calls take a large fraction of a second and 64 MiB while they run; they are safe to
// call from any thread.
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The encoded hash ("$argon2id$v=19$m=65536,t=2,p=1$salt$hash"), with a fresh random salt;
// nothing when libsodium cannot start or the memory cannot be had.
std::optional<std::string> hashPassword(std::string_view password);

// True when `password` is the one `encodedHash` was made from.
bool passwordMatches(const std::string& encodedHash, std::string_view password);

// Overwrites a password held in memory once it is no longer needed.
void wipe(std::string& secret);

}  // namespace host
