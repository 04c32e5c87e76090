/*
 * Reads bag counters with a verdict on their soundness, and raises stored integers without
 * wrapping. Reading never writes to the store: a bad value comes back with a problem text, and the
 * caller decides whether to log it.
 */
#include "game/screens/bag/BagCounter.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/core/Keys.h"

namespace game {

BagCount readBagCounter(engine::PrefStore& store, int item) {
  std::string key = numbered(key::kBag, item);
  BagCount c;
  c.count = store.getInt(key);
  std::string n = std::to_string(item);
  // The order of the tests matters: a 0 under item 17 is sound, so scanning unused numbers reports
  // nothing, while -3 there is reported as negative, not as an unknown item.
  if (c.count == 0) {
    // An integer key never reads as text, so text here means the key holds a string.
    std::string text = store.getString(key);
    if (!text.empty())
      c.problem = "bag counter " + key + " holds the text \"" + text +
                  "\", not a number; it counts as 0 until the next item received replaces it; write a whole "
                  "number of 0 or more to mend it";
  } else if (c.count < 0) {
    c.problem = "bag counter " + key + " is " + std::to_string(c.count) + ", below 0; the bag does not show item " +
                n + " and counts it as too few to use; set it to 0 or more to mend it";
  } else if (item < 1 || item > kBagItems) {
    c.problem = "bag counter " + key + " is " + std::to_string(c.count) + ", but there is no bag item " + n +
                " (items are 1 to " + std::to_string(kBagItems) + "); it is not shown and left as it is in the store";
  }
  return c;
}

std::int32_t addToCounter(engine::PrefStore& store, engine::Log& log, const std::string& key, std::int32_t amount,
                          const std::string& who) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  // Added in 64 bits so the limit can be tested before narrowing: 2147483600 + 100 gives
  // 2147483700, which is stored as 2147483647. The lower limit is applied without a warning.
  std::int64_t sum = std::int64_t(store.getInt(key)) + amount;
  if (sum > kMax) {
    log.warn(who + ": " + key + " would pass " + std::to_string(kMax) + "; it is kept at " + std::to_string(kMax) +
             " (the rest is lost)");
    sum = kMax;
  } else if (sum < kMin) {
    sum = kMin;
  }
  store.setInt(key, std::int32_t(sum));
  return std::int32_t(sum);
}

}  // namespace game
