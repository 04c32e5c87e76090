#pragma once
// Log lines written on any thread and handed to the engine's Log on the game thread.
//
// The engine's Log may only be used on the game thread; the host's worker writes here
// instead, and the host hands the lines over whenever the game thread calls it.
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace host {

class LogRelay {
 public:
  // Any thread.
  void write(engine::LogLevel level, std::string text);
  // Game thread: writes the waiting lines to `log`, oldest first.
  void flushTo(engine::Log& log);

 private:
  std::mutex mutex_;
  std::vector<engine::LogLine> lines_;
};

}  // namespace host
