#pragma once
// The debug log: plain, warning and error lines.
//
// Every line goes to standard error (unless echo is off) and to the log file when one is
// set, as UTF-8 exactly as given (some of the game's lines are Chinese). The last lines are
// also kept in memory so that tests and the scripted runner can read what was logged.
// Single-threaded: call only from the game thread.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warn(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  // Appends every later line to `file` (created with its folders). Failure to open is
  // reported on standard error and the log goes on without a file.
  void setFile(const std::filesystem::path& file);
  void setEcho(bool echo) { echo_ = echo; }

  // The kept lines, oldest first; at most `kKeep` of them.
  static constexpr std::size_t kKeep = 20000;
  const std::deque<LogLine>& lines() const { return lines_; }
  // True when a kept line equals `text` exactly.
  bool has(std::string_view text) const;
  // Number of kept lines that start with `prefix`.
  std::size_t countStartingWith(std::string_view prefix) const;
  void clear() { lines_.clear(); }

 private:
  std::deque<LogLine> lines_;
  std::ofstream file_;
  bool echo_ = true;
};

const char* levelName(LogLevel level);

}  // namespace engine
