#pragma once
// One run of a training course, without video or widgets: the power, the pause point due
// next, the road choice offered and whether a target was missed. The training screen feeds
// it the pause points its video reaches and the roads the player taps; tests feed it
// directly.
//
//   TrainRun run;
//   run.start(0);                      // course 1, power 10
//   run.arrive();                      // the video shows frame 45: Arrival::RoadChoice
//   run.choose(Road::Left);            // "+0": power 10, next stop frame 110
//   ...                                // until arrive() gives Won or Lost
//
// A run that missed target 0 ends at the half-way decision (frame 300) without its second
// half; `isLose` is never cleared during a run, so the final decision (frame 550) is a loss
// exactly when target 1 was missed.
#include <cstdint>
#include <string>

#include "game/screens/training/RoadModifier.h"
#include "game/screens/training/TrainCourse.h"

namespace game::train {

enum class Road { Left = 0, Right = 1 };

class TrainRun {
 public:
  // What arrive() found at the pause point.
  enum class Arrival {
    RoadChoice,  // road choice ScoreIndex is offered; waiting for choose()
    Checked,     // a target was compared (lastCheck()); the video goes on
    Passed,      // the half-way decision let the run go on into its second half
    Lost,        // the run is over, lost
    Won,         // the run is over, won
    None,        // no course, or the run is over already: nothing happens
  };
  struct Check {
    std::int32_t power = 0;
    std::int32_t target = 0;
    bool isLose = false;  // after the comparison
  };

  // Starts course `trainIndex` (0..2) from the beginning: PauseIndex 0, ScoreIndex 0,
  // power 10, no target missed. False, changing nothing, for an index outside 0..2.
  bool start(int trainIndex);

  // The frame of the pause point due next (the video must show it for arrive()).
  float dueFrame() const { return VideoPausePoint[PauseIndex].frame; }
  // Handles the pause point due next, as its Stop says.
  Arrival arrive();
  const Check& lastCheck() const { return check_; }

  // True while a road choice is offered (after Arrival::RoadChoice, before choose()).
  bool waitingForRoad() const { return waiting_; }
  // Applies the modifier on `road` of the offered choice and moves on to the next pause
  // point. The result carries the modifier's fault text, if any; without an offered choice
  // nothing changes and the fault says so.
  ModifierResult choose(Road road);
  // The modifier lying on `road` of the choice offered now.
  const char* modifierOn(Road road) const;

  bool over() const { return over_; }

  // The course, 0..2; -1 until a course is started.
  std::int32_t TrainIndex = -1;
  // The pause point due next, 0..8.
  std::int32_t PauseIndex = 0;
  // The road choice offered or made last, 0..4.
  std::int32_t ScoreIndex = 0;
  std::int32_t PlayerPower = kStartPower;
  // A target has been missed in this run.
  bool isLose = false;

 private:
  Check check_;
  bool waiting_ = false;
  bool over_ = true;
};

}  // namespace game::train
