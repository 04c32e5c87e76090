#include "engine/time/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

void Wait::await_suspend(Routine::Handle h) { h.promise().scheduler->resumeLater(h, seconds); }

Scheduler::~Scheduler() {
  for (auto& [id, e] : entries_)
    if (e.routine) e.routine.destroy();
}

void Scheduler::invoke(Component* owner, const std::string& method, double delay, double period) {
  std::uint64_t id = nextId_++;
  double due = now_ + std::max(0.0, delay);
  entries_.emplace(id, Entry{owner, method, period, {}, due});
  byOwner_[owner].push_back(id);
  heap_.push({due, id});
}

void Scheduler::drop(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  auto& ids = byOwner_[it->second.owner];
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  if (ids.empty()) byOwner_.erase(it->second.owner);
  entries_.erase(it);
}

void Scheduler::cancel(Component* owner, const std::string& method) {
  auto found = byOwner_.find(owner);
  if (found == byOwner_.end()) return;
  std::vector<std::uint64_t> ids = found->second;
  for (auto id : ids) {
    auto& e = entries_.at(id);
    if (!e.routine && e.method == method) drop(id);
  }
}

void Scheduler::cancelRoutines(Component* owner) {
  if (owner == currentOwner_ && runningRoutine_) runningCancelled_ = true;
  auto found = byOwner_.find(owner);
  if (found == byOwner_.end()) return;
  std::vector<std::uint64_t> ids = found->second;
  for (auto id : ids) {
    auto& e = entries_.at(id);
    if (e.routine) {
      auto h = e.routine;
      drop(id);
      h.destroy();
    }
  }
}

void Scheduler::cancelOwner(Component* owner) {
  cancelRoutines(owner);
  auto found = byOwner_.find(owner);
  if (found == byOwner_.end()) return;
  std::vector<std::uint64_t> ids = found->second;
  for (auto id : ids) drop(id);
}

bool Scheduler::isInvoking(const Component* owner, const std::string& method) const {
  auto found = byOwner_.find(owner);
  if (found == byOwner_.end()) return false;
  for (auto id : found->second) {
    auto& e = entries_.at(id);
    if (!e.routine && e.method == method) return true;
  }
  return false;
}

void Scheduler::start(Component* owner, Routine::Handle h) {
  h.promise().scheduler = this;
  h.promise().owner = owner;
  resumeRoutine(h);
}

void Scheduler::resumeLater(Routine::Handle h, double delay) {
  std::uint64_t id = nextId_++;
  // A wait of zero still yields: the routine goes on at the next pass, never inside this call.
  double due = now_ + std::max(0.0, delay);
  Component* owner = h.promise().owner;
  entries_.emplace(id, Entry{owner, {}, 0, h, due});
  byOwner_[owner].push_back(id);
  heap_.push({due, id});
  h.promise().timer = id;
}

void Scheduler::resumeRoutine(Routine::Handle h) {
  Component* savedOwner = currentOwner_;
  auto savedRunning = runningRoutine_;
  bool savedCancelled = runningCancelled_;
  currentOwner_ = h.promise().owner;
  runningRoutine_ = h;
  runningCancelled_ = false;
  h.promise().timer = 0;
  h.resume();
  bool cancelled = runningCancelled_;
  currentOwner_ = savedOwner;
  runningRoutine_ = savedRunning;
  runningCancelled_ = savedCancelled;
  if (h.done() || cancelled) {
    if (auto t = h.promise().timer) drop(t);
    h.destroy();
  }
}

double Scheduler::nextDue() {
  while (!heap_.empty() && !entries_.count(heap_.top().id)) heap_.pop();
  return heap_.empty() ? std::numeric_limits<double>::infinity() : heap_.top().due;
}

void Scheduler::runDue(double now) {
  now_ = std::max(now_, now);
  while (nextDue() <= now_) {
    Key k = heap_.top();
    heap_.pop();
    runOne(k.id);
  }
}

void Scheduler::runOne(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  Entry e = it->second;
  if (e.routine) {
    drop(id);
    resumeRoutine(e.routine);
    return;
  }
  if (e.period > 0) {
    // Re-queue first, so that the call may cancel itself.
    it->second.due = e.due + e.period;
    heap_.push({it->second.due, id});
  } else {
    drop(id);
  }
  if (!e.owner->isDestroyed() && !e.owner->callMethod(e.method))
    log_.error("scheduled call of unknown method \"" + e.method + "\"");
}

}  // namespace engine
