#pragma once
// Delayed calls, repeating calls and routine resumptions, in game time.
//
// Entries run in order of due time, ties in order of creation. `runDue(now)` runs every entry
// due at or before `now`, including entries added by a callback during the pass when they
// are due by then (so a zero delay added inside a callback runs in the same pass, after the
// callback returns). A repeating call is re-queued at due + period before it runs, so
// cancelling it inside its own call works.
// Owners: every entry belongs to a component; `cancelOwner` drops them all (destroy).
#include <cstdint>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Component;
class Log;

class Scheduler {
 public:
  explicit Scheduler(Log& log) : log_(log) {}
  ~Scheduler();

  void setNow(double now) { now_ = now; }
  double now() const { return now_; }

  void invoke(Component* owner, const std::string& method, double delay, double period);
  void cancel(Component* owner, const std::string& method);
  void cancelOwner(Component* owner);
  // Routines only: destroys the owner's suspended routines (disable).
  void cancelRoutines(Component* owner);
  bool isInvoking(const Component* owner, const std::string& method) const;

  // Takes ownership of a started routine and runs its first part.
  void start(Component* owner, Routine::Handle h);
  // Called by Wait: resume `h` after `delay`.
  void resumeLater(Routine::Handle h, double delay);

  // Earliest due time, or +infinity.
  double nextDue();
  // Runs entries due at or before `now` (advances now()).
  void runDue(double now);
  std::size_t pending() const { return entries_.size(); }

 private:
  struct Entry {
    Component* owner;
    std::string method;   // empty for routines
    double period;        // <= 0: once
    Routine::Handle routine;
    double due;
  };
  struct Key {
    double due;
    std::uint64_t id;
    bool operator>(const Key& o) const { return due != o.due ? due > o.due : id > o.id; }
  };
  void drop(std::uint64_t id);
  void resumeRoutine(Routine::Handle h);
  void runOne(std::uint64_t id);

  Log& log_;
  double now_ = 0;
  std::uint64_t nextId_ = 1;
  std::priority_queue<Key, std::vector<Key>, std::greater<Key>> heap_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::unordered_map<const Component*, std::vector<std::uint64_t>> byOwner_;
  // The routine being resumed and its owner, so that a wait inside it knows them.
  Component* currentOwner_ = nullptr;
  Routine::Handle runningRoutine_{};
  bool runningCancelled_ = false;
};

}  // namespace engine
