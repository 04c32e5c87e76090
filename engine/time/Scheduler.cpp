/*
 * Keeps timed calls and waiting coroutines in one table by id and runs them from a heap ordered by
 * due time, then id. The table alone says what is live: dropped ids stay in heap_ or held_ and are
 * skipped when reached. A waiting coroutine's frame is owned by its entry, a running one's by
 * resumeRoutine, which destroys it once it has finished or been cancelled. Each frame needs
 * beginFrame before its passes, or entries held from the last frame do not run.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Component.h"

namespace engine {

void Wait::await_suspend(Routine::Handle h) { h.promise().scheduler->resumeLater(h, seconds); }

Scheduler::~Scheduler() {
  for (auto& [id, e] : entries_)
    if (e.routine) e.routine.destroy();
}

Scheduler::Id Scheduler::add(Entry entry) {
  Id id = nextId_++;
  double due = entry.due;
  byOwner_[entry.owner].push_back(id);
  entries_.emplace(id, std::move(entry));
  // What a pass queues for now waits for the next frame: a pass never runs its own additions.
  if (passDepth_ > 0 && due <= now_) held_.push_back(id);
  else heap_.push({due, id});
  return id;
}

Scheduler::Id Scheduler::schedule(Component* owner, std::function<void()> call, double delay, double period) {
  return add(Entry{owner, std::move(call), period, {}, now_ + std::max(0.0, delay)});
}

// Forgets the entry but does not destroy a routine's frame; the caller copies the handle out
// first, then resumes or destroys it.
void Scheduler::drop(Id id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  auto& ids = byOwner_[it->second.owner];
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  if (ids.empty()) byOwner_.erase(it->second.owner);
  entries_.erase(it);
}

// Ignores routine entries, since dropping one here would leave its suspended frame with nothing to
// resume or destroy it.
void Scheduler::cancel(Id id) {
  auto it = entries_.find(id);
  if (it != entries_.end() && !it->second.routine) drop(id);
}

void Scheduler::cancelRoutines(Component* owner) {
  // The running routine has no entry to find below, and its frame cannot be destroyed while it
  // executes, so resumeRoutine does that once it suspends or ends.
  if (owner == currentOwner_ && runningRoutine_) runningCancelled_ = true;
  auto found = byOwner_.find(owner);
  if (found == byOwner_.end()) return;
  std::vector<Id> ids = found->second;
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
  std::vector<Id> ids = found->second;
  for (auto id : ids) drop(id);
}

void Scheduler::start(Component* owner, Routine::Handle h) {
  h.promise().scheduler = this;
  h.promise().owner = owner;
  resumeRoutine(h);
}

void Scheduler::resumeLater(Routine::Handle h, double delay) {
  h.promise().timer = add(Entry{h.promise().owner, {}, 0, h, now_ + std::max(0.0, delay)});
}

void Scheduler::resumeRoutine(Routine::Handle h) {
  // Saved because a routine may start another, which nests this call.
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
    // A routine cancelled during its own run may still have reached another wait; left queued,
    // that entry would resume a destroyed frame.
    if (auto t = h.promise().timer) drop(t);
    h.destroy();
  }
}

void Scheduler::beginFrame() {
  for (Id id : held_) {
    auto it = entries_.find(id);
    if (it != entries_.end()) heap_.push({it->second.due, id});
  }
  held_.clear();
}

double Scheduler::nextRunnable() {
  while (!heap_.empty() && !entries_.count(heap_.top().id)) heap_.pop();
  return heap_.empty() ? std::numeric_limits<double>::infinity() : heap_.top().due;
}

double Scheduler::nextDue() {
  for (Id id : held_)
    if (entries_.count(id)) return std::min(now_, nextRunnable());
  return nextRunnable();
}

void Scheduler::runDue(double now) {
  now_ = std::max(now_, now);
  ++passDepth_;
  while (nextRunnable() <= now_) {
    Key k = heap_.top();
    heap_.pop();
    runOne(k.id);
  }
  --passDepth_;
}

void Scheduler::runOne(Id id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  if (it->second.routine) {
    auto h = it->second.routine;
    drop(id);
    resumeRoutine(h);
    return;
  }
  Component* owner = it->second.owner;
  // A copy: the call may cancel or restart its own entry.
  std::function<void()> call = it->second.call;
  // Steps from the old due time, not from now_, so a late pass catches up: due 1.0 with period 0.5
  // at now_ 2.2 runs for 1.0, 1.5 and 2.0, leaving 2.5 queued.
  if (it->second.period > 0) {
    // Queued again first, so that the call may cancel itself.
    it->second.due += it->second.period;
    heap_.push({it->second.due, id});
  } else {
    drop(id);
  }
  if (!owner->isDestroyed()) call();
}

}  // namespace engine
