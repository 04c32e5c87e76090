/*
 * Turns a course win into stored coins, diamonds and course states. payWin finds the reward first
 * and then makes all its writes inside one transaction, reading the course's state before changing
 * it.
 */
#include "game/screens/training/CourseProgress.h"

#include <algorithm>
#include <limits>

#include "engine/storage/PrefStore.h"
#include "game/core/Keys.h"

namespace game::train {

namespace {

void addClamped(engine::PrefStore& prefs, const char* key, std::int32_t amount) {
  // The sum is made in 64 bits because a 32-bit addition could overflow before the clamp sees it:
  // 2147483647 + 5 stays 2147483647.
  const std::int64_t sum = std::int64_t(prefs.getInt(key)) + amount;
  prefs.setInt(key, std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

std::int32_t CourseProgress::state(engine::PrefStore& prefs, int n) { return prefs.getInt(numbered(key::kTrain, n)); }

const CourseReward* CourseProgress::reward(int n) {
  if (n < 1 || n > kCourseCount) return nullptr;
  return &kCourseRewards[n - 1];
}

const CourseReward* CourseProgress::payWin(engine::PrefStore& prefs, int n) {
  const CourseReward* r = reward(n);
  if (!r) return nullptr;
  prefs.transaction([&] {
    addClamped(prefs, key::kCoin, r->coins);
    addClamped(prefs, key::kDiamond, r->diamonds);
    const std::int32_t s = state(prefs, n);
    // A course already won pays again but keeps its state, so a replay opens nothing. A reward
    // whose `opens` is 0 has no course to open.
    if (s <= kOpen) {
      if (s == kOpen && r->opens != 0) prefs.setInt(numbered(key::kTrain, r->opens), kOpen);
      // An open course becomes won. (A locked one cannot be played from the screen; a win
      // of it would only open it.)
      prefs.setInt(numbered(key::kTrain, n), s + 1);
    }
  });
  return r;
}

}  // namespace game::train
