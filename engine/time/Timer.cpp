#include "engine/time/Timer.h"

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"

namespace engine {

Timer::~Timer() {
  // A destroyed owner has had its entries dropped already (and its engine may be going).
  if (!owner_->isDestroyed()) cancel();
}

void Timer::start(double delay, double period) {
  cancel();
  delay_ = delay;
  period_ = period;
  if (owner_->isDestroyed()) return;
  scheduler_ = &owner_->engine().scheduler();
  id_ = scheduler_->schedule(owner_, [this] { call_(); }, delay, period);
}

void Timer::cancel() {
  if (scheduler_ && id_) scheduler_->cancel(id_);
  id_ = 0;
}

bool Timer::running() const { return scheduler_ && id_ && scheduler_->isPending(id_); }

}  // namespace engine
