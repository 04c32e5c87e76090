#pragma once
// Faults a test makes the SQLite store's file show, so that a test can replay a full disk,
// a read-only folder or a process killed between two writes without timing or privileges.
// The store consults the object it was opened with (openSqliteStore) before each step that
// touches the file; a test keeps a pointer and changes the fields between steps.
#include <cstdint>

namespace engine {

struct StoreFaults {
  // Every write to the file fails while set, as SQLite reports a full disk. Reads and the
  // values in memory are untouched.
  bool full = false;
  // The file cannot be opened for writing while set, as in a read-only folder (the store
  // then reads it read-only); writes fail as `full` makes them.
  bool readOnly = false;
  // When positive, the process is taken to die just before that write: 1 is the next write
  // call (set, set-string or delete-all), 2 the one after. From that write on nothing
  // reaches the file, no open transaction commits, and the file stays as the kill left
  // it; the game goes on in memory, and a store opened on the file afterwards sees what a
  // restarted game would. Counts down to 0 as writes come.
  int killBeforeWrite = 0;
  // Write calls seen so far (to learn how many writes an action makes).
  std::int64_t writes = 0;
  // Set by the store when the kill above has happened.
  bool killed = false;
};

}  // namespace engine
