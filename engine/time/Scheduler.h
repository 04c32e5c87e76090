#pragma once
// Timed calls (Timer.h) and routine resumptions (Routine.h), in game time.
//
// Entries run in order of due time, ties in order of creation. `runDue(now)` is one pass: it
// runs every entry due at or before `now` that was queued before the pass began.
//
// A zero (or negative) delay means the next pass, never the current call or pass:
//   - queued outside a pass (a button press, a host message, onStart), the entry runs at the
//     next pass, which the engine's next safe point makes at once;
//   - queued during a pass (by a timer's call or a resumed routine), the entry is held until
//     the next frame begins (`beginFrame`). So a call that starts itself again with delay 0,
//     or a routine that loops on `wait(0)`, advances once per frame and never holds a frame.
// A repeating entry is queued again at due + period before its call runs, so cancelling it
// inside its own call works.
// Owners: every entry belongs to a component; `cancelOwner` drops them all (destroy).
#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Component;

class Scheduler {
 public:
  using Id = std::uint64_t;  // 0 is never an entry

  Scheduler() = default;
  ~Scheduler();

  void setNow(double now) { now_ = now; }
  double now() const { return now_; }

  // Queues `call` after `delay` seconds, then every `period` seconds when period > 0. The
  // call is skipped once its owner is destroyed. Timer.h wraps this for components.
  Id schedule(Component* owner, std::function<void()> call, double delay, double period);
  // Drops an entry; an id that is no longer queued is ignored.
  void cancel(Id id);
  bool isPending(Id id) const { return entries_.count(id) != 0; }
  void cancelOwner(Component* owner);
  // Routines only: destroys the owner's suspended routines (disable).
  void cancelRoutines(Component* owner);

  // Takes ownership of a started routine and runs its first part.
  void start(Component* owner, Routine::Handle h);
  // Called by Wait: resume `h` after `delay`.
  void resumeLater(Routine::Handle h, double delay);

  // A new frame: the entries held by zero delays of the last frame's passes become due.
  void beginFrame();
  // Earliest due time of an entry the next pass may run, or +infinity.
  double nextRunnable();
  // When the game next has timed work: nextRunnable(), or now() while zero-delay entries are
  // held for the next frame. A loop that sleeps while idle wakes for it.
  double nextDue();
  // One pass: runs the entries due at or before `now` (advances now()).
  void runDue(double now);
  std::size_t pending() const { return entries_.size(); }

 private:
  struct Entry {
    Component* owner;
    std::function<void()> call;  // empty for routines
    double period;               // <= 0: once
    Routine::Handle routine;
    double due;
  };
  struct Key {
    double due;
    Id id;
    bool operator>(const Key& o) const { return due != o.due ? due > o.due : id > o.id; }
  };
  Id add(Entry entry);
  void drop(Id id);
  void resumeRoutine(Routine::Handle h);
  void runOne(Id id);

  double now_ = 0;
  Id nextId_ = 1;
  std::priority_queue<Key, std::vector<Key>, std::greater<Key>> heap_;
  std::vector<Id> held_;  // zero-delay entries queued during a pass, for the next frame
  int passDepth_ = 0;     // > 0 while a pass runs
  std::unordered_map<Id, Entry> entries_;
  std::unordered_map<const Component*, std::vector<Id>> byOwner_;
  // The routine being resumed and its owner, so that a wait inside it knows them.
  Component* currentOwner_ = nullptr;
  Routine::Handle runningRoutine_{};
  bool runningCancelled_ = false;
};

}  // namespace engine
