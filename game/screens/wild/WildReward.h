#pragma once
// The daily wild search as plain rules: when it is open and what a draw pays.
//
// The search is open when today's number minus the stored "LoginTime" is at least 1, both
// local dates as yyyyMMdd integers compared as integers (in 64 bits, so an edited store
// cannot overflow the difference). So it opens once per calendar day, right after local
// midnight, and a date set back before the stored one keeps it closed until the date passes
// the stored one again. A missing "LoginTime" reads as 0: open.
//
// A search draws n uniformly from 1 to 14 (random.range(14) + 1) and adds to "Bag" + n:
//   n 1..12 (hero pieces)   20, shown "×20"
//   n 13, 14 (boxes)         5, shown "×5"
#include <cstdint>
#include <ctime>
#include <string>

namespace engine {
class Random;
}

namespace game {

inline constexpr int kWildDraws = 14;

struct WildReward {
  int item = 1;              // the bag item n
  std::int32_t amount = 0;
  const char* label = "";    // the amount label, with the multiplication sign U+00D7
};

bool wildSearchOpen(std::int32_t today, std::int32_t lastSearch);
// The reward of draw n (1..14; other values are brought into range).
WildReward wildReward(int n);
// One draw: 1..14.
int drawWildItem(engine::Random& random);

// "Next search in 13 h 53 min" (or "12 h", "1 min"): the time from `now` (local) to the next
// local midnight, as a duration, rounded up to a whole minute so it never reads 0 min while
// the search is still closed.
std::string nextSearchText(const std::tm& now);

}  // namespace game
