/*
 * Steps one course through its pause points, keeping the power and whether a target was missed.
 * start() resets the run, then arrive() handles the point that is due. A road choice blocks
 * further arrivals until choose() applies a modifier and moves on; target checks move on by
 * themselves, and the half-way and final points act on the isLose they left.
 */
#include "game/screens/training/TrainRun.h"

namespace game::train {

bool TrainRun::start(int trainIndex) {
  if (trainIndex < 0 || trainIndex >= kCourseCount) return false;
  TrainIndex = trainIndex;
  PauseIndex = 0;
  ScoreIndex = 0;
  PlayerPower = kStartPower;
  isLose = false;
  check_ = {};
  waiting_ = false;
  over_ = false;
  return true;
}

TrainRun::Arrival TrainRun::arrive() {
  if (over_ || waiting_) return Arrival::None;
  const PausePoint& point = VideoPausePoint[PauseIndex];
  switch (point.stop) {
    case Stop::RoadChoice:
      ScoreIndex = point.which;
      waiting_ = true;
      return Arrival::RoadChoice;
    case Stop::TargetCheck:
      check_.power = PlayerPower;
      check_.target = TrainTarget[TrainIndex][point.which];
      // On the first course "+0", "*3", "+8" turn 10 into 38, which passes 25; "-8", "+5", "-3"
      // leave 4, a miss.
      if (PlayerPower < check_.target) isLose = true;
      check_.isLose = isLose;
      ++PauseIndex;
      return Arrival::Checked;
    case Stop::HalfWay:
      if (isLose) {
        over_ = true;
        return Arrival::Lost;
      }
      PauseIndex = kSecondHalf;
      return Arrival::Passed;
    case Stop::Final:
      over_ = true;
      return isLose ? Arrival::Lost : Arrival::Won;
  }
  return Arrival::None;
}

const char* TrainRun::modifierOn(Road road) const {
  if (TrainIndex < 0) return "";
  return TrainScore[TrainIndex][ScoreIndex][int(road)];
}

ModifierResult TrainRun::choose(Road road) {
  if (!waiting_)
    return {PlayerPower, "a road was chosen while no road choice was offered; the power stays " + std::to_string(PlayerPower)};
  ModifierResult r = applyModifier(PlayerPower, modifierOn(road));
  PlayerPower = r.power;
  waiting_ = false;
  ++PauseIndex;
  return r;
}

}  // namespace game::train
