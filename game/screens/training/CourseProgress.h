#pragma once
// What a training win writes to the preference store: the reward into "Coin" and "Diamond"
// on every win, and the course states "Train1".."Train3" (0 locked, 1 open, 2 won): the first
// win of an open course marks it won and opens the course its reward names.
// Every change is a read of the key, the change and a write, at once. A balance that would
// pass the 32-bit range stays at its largest value instead of wrapping.
#include <cstdint>

#include "game/screens/training/TrainCourse.h"

namespace engine {
class PrefStore;
}

namespace game::train {

class CourseProgress {
 public:
  // The stored state of course n (1..3).
  static std::int32_t state(engine::PrefStore& prefs, int n);
  // A course can be started when its state is above 0.
  static bool playable(engine::PrefStore& prefs, int n) { return state(prefs, n) > kLocked; }
  // The reward of course n, or null for a number outside 1..3.
  static const CourseReward* reward(int n);
  // Pays and records a win of course n; returns the reward paid, or null (nothing written)
  // for a number outside 1..3.
  static const CourseReward* payWin(engine::PrefStore& prefs, int n);
};

}  // namespace game::train
