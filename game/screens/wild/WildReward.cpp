/*
 * Holds the rules of the daily search as functions without state: whether it is open, which item
 * is drawn, what that item pays and how long until the next search. The caller passes in the
 * dates, the clock time and the random source.
 */
#include "game/screens/wild/WildReward.h"

#include <algorithm>
#include <string>

#include "engine/core/Providers.h"
#include "game/core/Keys.h"

namespace game {

namespace {
struct Band {
  int first, last;
  std::int32_t amount;
  const char* label;
};
constexpr Band kBands[] = {
    {1, kHeroCount, 20, "\u00d720"},
    {kHeroCount + 1, kWildDraws, 5, "\u00d75"},
};
}  // namespace

bool wildSearchOpen(std::int32_t today, std::int32_t lastSearch) { return std::int64_t(today) - lastSearch >= 1; }

WildReward wildReward(int n) {
  n = std::clamp(n, 1, kWildDraws);
  for (const auto& b : kBands)
    if (n >= b.first && n <= b.last) return {n, b.amount, b.label};
  return {n, 0, ""};
}

int drawWildItem(engine::Random& random) { return random.range(kWildDraws) + 1; }

std::string nextSearchText(const std::tm& now) {
  int secondsIntoDay = std::clamp(now.tm_hour, 0, 23) * 3600 + std::clamp(now.tm_min, 0, 59) * 60 +
                       std::clamp(now.tm_sec, 0, 60);
  // Adding 59 rounds up: at 10:07:30 there are 49950 seconds left, which gives 833 minutes, "13 h
  // 53 min". A leap second at 23:59:60 leaves 0, which the max raises to 1.
  int minutesLeft = std::max(1, (24 * 3600 - secondsIntoDay + 59) / 60);
  int hours = minutesLeft / 60, minutes = minutesLeft % 60;
  std::string left = hours == 0     ? std::to_string(minutes) + " min"
                     : minutes == 0 ? std::to_string(hours) + " h"
                                    : std::to_string(hours) + " h " + std::to_string(minutes) + " min";
  return "Next search in " + left;
}

}  // namespace game
