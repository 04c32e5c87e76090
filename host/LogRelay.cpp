/*
 * Collects lines under a mutex and empties them in one swap, so writers do not wait while the log
 * writes.
 */
#include "host/LogRelay.h"

namespace host {

void LogRelay::write(engine::LogLevel level, std::string text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::move(text)});
}

void LogRelay::flushTo(engine::Log& log) {
  std::vector<engine::LogLine> lines;
  {
    std::lock_guard lock(mutex_);
    lines.swap(lines_);
  }
  for (const auto& line : lines) log.write(line.level, line.text);
}

}  // namespace host
