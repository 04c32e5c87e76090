#pragma once
// The delay after failed logins of one account name.
//
// The first kFreeFailures failures cost nothing. From the kFreeFailures-th failure on, the
// name is locked for a delay counted from its last failure: kFirstDelay seconds, doubled
// with every further failure, at most kMaxDelay. Attempts while the name is locked are
// refused without looking at the password and do not count as failures. A successful
// login forgets the failures.
#include <cstdint>

namespace host {

// What is kept per account name (also for names that have no account).
struct LoginFailures {
  int count = 0;
  std::int64_t lastFailure = 0;  // Unix seconds
};

class LoginThrottle {
 public:
  static constexpr int kFreeFailures = 5;
  static constexpr std::int64_t kFirstDelay = 30;
  static constexpr std::int64_t kMaxDelay = 3600;

  // The lock after `failures` failures, in seconds (0 below kFreeFailures).
  static std::int64_t delayAfter(int failures);
  // Seconds the name stays locked at `now` (Unix seconds); 0 when it is free. A clock set
  // back never makes the wait longer than the delay.
  static std::int64_t secondsLeft(const LoginFailures& failures, std::int64_t now);
};

}  // namespace host
