#include "host/LoginThrottle.h"

#include <algorithm>

namespace host {

std::int64_t LoginThrottle::delayAfter(int failures) {
  if (failures < kFreeFailures) return 0;
  std::int64_t delay = kFirstDelay;
  // Stops doubling at the cap, so a huge count cannot overflow.
  for (int extra = failures - kFreeFailures; extra > 0 && delay < kMaxDelay; --extra) delay *= 2;
  return std::min(delay, kMaxDelay);
}

std::int64_t LoginThrottle::secondsLeft(const LoginFailures& failures, std::int64_t now) {
  const std::int64_t delay = delayAfter(failures.count);
  if (delay == 0) return 0;
  const std::int64_t left = failures.lastFailure + delay - now;
  return std::clamp<std::int64_t>(left, 0, delay);
}

}  // namespace host
