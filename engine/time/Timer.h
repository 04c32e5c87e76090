#pragma once
// A timer owned by a component: it calls a function of its owner in game time, once after a
// delay or repeating with a period. It is a member of the component that owns it,
//
//   engine::Timer countdown_{*this, [this] { Timer(); }};
//   countdown_.start(0, 1.0);   // now, then every second
//
// and goes with it: destroying the owner or the Timer cancels it. It keeps running while the
// owner is disabled (a routine, Routine.h, does not).
//
// `start` queues the call, dropping a run still pending, so starting again is a restart and
// never a second timer. `reset` starts again with the delay and period of the last start;
// `cancel` drops the pending run. A call may start, reset or cancel its own timer. A delay
// of zero means the next scheduler pass (Scheduler.h): at once after the press or message
// that starts it, at the next frame when a timer's call starts it again.
#include <functional>

#include "engine/time/Scheduler.h"

namespace engine {

class Component;

class Timer {
 public:
  Timer(Component& owner, std::function<void()> call) : owner_(&owner), call_(std::move(call)) {}
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // The call after `delay` game seconds, then every `period` seconds when period > 0.
  void start(double delay, double period = 0);
  void reset() { start(delay_, period_); }
  void cancel();
  // A run is pending (a repeating timer stays running inside its own call).
  bool running() const;

 private:
  Component* owner_;
  std::function<void()> call_;
  Scheduler* scheduler_ = nullptr;
  Scheduler::Id id_ = 0;
  double delay_ = 0, period_ = 0;
};

}  // namespace engine
