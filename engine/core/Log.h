#pragma once
// The debug log: plain, warning and error lines.
//
// Every line goes to standard error (unless echo is off) and to the log file when one is
// set, as UTF-8 exactly as given (some of the game's lines are Chinese). In the file each
// line starts with the time in UTC, "2027-01-04T20:41:07.123Z [info] text"; standard error
// gets "[info] text". The last lines are also kept in memory so that tests and the scripted
// runner can read what was logged.
//
// The file is the player's alone (0600). It is rotated: when it has grown past kRotateBytes,
// at setFile or while lines are written, it becomes FILE.1 (an older FILE.1 goes) and a new
// FILE starts, so the log never takes more than about twice that.
// Single-threaded: call only from the game thread.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <cstdint>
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

  Log() = default;
  Log(Log&& other) noexcept;  // takes the file, and the signals when `other` had them
  Log& operator=(Log&&) = delete;
  ~Log();

  // Appends every later line to `file` (created with its folders). Failure to open is
  // reported on standard error and the log goes on without a file.
  void setFile(const std::filesystem::path& file);
  void setEcho(bool echo) { echo_ = echo; }
  static constexpr std::uintmax_t kRotateBytes = 1 << 20;

  // From now on, when the process dies of SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT (and,
  // with `quitSignals`, of SIGTERM, SIGINT or SIGHUP) the log file gets a last error line
  // naming the signal, "twelve-heroes: ended by signal 11 (Segmentation fault)", and the
  // process then dies of that signal as it would have (same exit status, core dump). A
  // window run leaves `quitSignals` off: there SDL turns SIGTERM and SIGINT into a quit.
  // One log at a time takes the signals: the last one that called this, until it is gone.
  void writeLastLineOnFatalSignal(bool quitSignals);

  // The kept lines, oldest first; at most `kKeep` of them.
  static constexpr std::size_t kKeep = 20000;
  const std::deque<LogLine>& lines() const { return lines_; }
  // True when a kept line equals `text` exactly.
  bool has(std::string_view text) const;
  // Number of kept lines that start with `prefix`.
  std::size_t countStartingWith(std::string_view prefix) const;
  void clear() { lines_.clear(); }

 private:
  void openFile();
  void rotateIfFull();

  std::deque<LogLine> lines_;
  std::filesystem::path path_;
  int fd_ = -1;
  std::uintmax_t size_ = 0;
  bool echo_ = true;
};

const char* levelName(LogLevel level);

// The time of a log file's line, "2027-01-04T20:41:07.123Z", for milliseconds since 1970 (UTC).
std::string logTime(std::int64_t unixMillis);

}  // namespace engine
