#pragma once
// The analytics events, one JSON object a line in "analytics.jsonl" of the data folder:
//   {"time":"2026-01-02T03:04:05.678Z","name":"Battle_Start","value":"Level3"}
// Each line is written and flushed as its event comes. Text that is not valid UTF-8 is
// written with U+FFFD in place of the bad bytes, so every line stays valid JSON.
//
// When the file cannot be opened or written, the error is logged once and the lines are
// kept in memory for the rest of the run (inMemoryLines). Game thread only.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace host {

class AnalyticsLog {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // `file` empty: in memory from the start, without a log line (the caller has said why).
  AnalyticsLog(const std::filesystem::path& file, engine::Log& log);

  void append(const std::string& name, const std::string& value, std::chrono::system_clock::time_point time);

  const std::vector<std::string>& inMemoryLines() const { return inMemory_; }

  // The line for one event, without the line break.
  static std::string line(const std::string& name, const std::string& value,
                          std::chrono::system_clock::time_point time);

 private:
  void fallBackToMemory(const std::string& why);

  std::filesystem::path path_;
  std::ofstream file_;
  engine::Log& log_;
  bool toMemory_ = false;
  std::vector<std::string> inMemory_;
};

}  // namespace host
