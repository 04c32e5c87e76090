/*
 * Keeps each log line in memory, echoes it to standard error, and appends it to a file that is
 * renamed away once it is large enough. The file part hangs on `fd_`: openFile fills it, write
 * appends through it and counts the bytes in `size_`, and that count triggers rotation. The signal
 * handler cannot reach the Log object's members, so it uses a copy of the descriptor in
 * `signalFd`. Whatever changes or closes the descriptor of the log that owns the signals must
 * therefore update that copy too.
 */
#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

// The file the signal handler writes its last line to, and the log that owns it.
std::atomic<int> signalFd{-1};
Log* signalLog = nullptr;

// Days since 1970-01-01 to a civil date (proleptic Gregorian), without the C library: the
// signal handler may call nothing that takes a lock.
void civilFromDays(long long days, int& y, unsigned& m, unsigned& d) {
  // Moves day 0 to 0000-03-01, so that a leap day falls at the end of the counted year. Day 0 of
  // 1970 becomes 719468: era 4, doe 135080, yoe 369, doy 306, mp 10, which gives day 1, month 1
  // and, with the carry for January and February, year 1970.
  days += 719468;
  // An era is 400 years, or 146097 days. The adjustment makes the division round down for negative
  // days, so `doe` is never negative.
  long long era = (days >= 0 ? days : days - 146096) / 146097;
  unsigned doe = unsigned(days - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = int(yoe + era * 400 + (m <= 2));
}

// "2027-01-04T20:41:07.123Z" into `out` (at least 25 bytes); async-signal-safe.
std::size_t formatUtc(long long millis, char* out) {
  long long secs = millis / 1000;
  long long days = secs / 86400;
  long long inDay = secs % 86400;
  int y = 0;
  unsigned m = 0, d = 0;
  civilFromDays(days, y, m, d);
  unsigned fields[] = {unsigned(y), m, d, unsigned(inDay / 3600), unsigned(inDay / 60 % 60), unsigned(inDay % 60),
                       unsigned(millis % 1000)};
  const int widths[] = {4, 2, 2, 2, 2, 2, 3};
  const char after[] = {'-', '-', 'T', ':', ':', '.', 'Z'};
  std::size_t n = 0;
  for (int f = 0; f < 7; ++f) {
    // Fills each field from its last digit backwards, which pads with zeros: 7 in a width of 2
    // becomes "07". The total is 24 characters with no terminator, so callers must use the
    // returned length.
    for (int i = widths[f] - 1; i >= 0; --i) out[n + i] = char('0' + fields[f] % 10), fields[f] /= 10;
    n += widths[f];
    out[n++] = after[f];
  }
  return n;
}

long long nowMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Continues after a partial write and retries one interrupted by a signal; on any other failure
// the rest is dropped without a report. The signal handler calls this too, so it must not
// allocate, lock or log.
void writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= std::size_t(n);
  }
}

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Names of the signals taken, as the system's own descriptions say them (a table of ours:
// the C library's lookups are not safe inside a handler everywhere).
const char* signalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "Segmentation fault";
    case SIGBUS: return "Bus error";
    case SIGFPE: return "Floating point exception";
    case SIGILL: return "Illegal instruction";
    case SIGABRT: return "Aborted";
    case SIGTERM: return "Terminated";
    case SIGINT: return "Interrupt";
    case SIGHUP: return "Hangup";
  }
  return nullptr;
}

// Builds the line in a stack buffer with plain loops, because allocation and stdio may be in an
// unusable state when the signal arrives. With no log file open it skips straight to the raise.
void onFatalSignal(int sig) {
  int saved = errno;
  int fd = signalFd.load();
  if (fd >= 0) {
    char line[160];
    std::size_t n = formatUtc(nowMillis(), line);
    const char* head = " [error] twelve-heroes: ended by signal ";
    for (const char* p = head; *p; ++p) line[n++] = *p;
    char digits[4];
    int k = 0;
    // Collects the digits lowest first, and the next loop reverses them: 15 is stored as '5', '1'
    // and written as "15".
    for (int v = sig; v > 0 && k < 4; v /= 10) digits[k++] = char('0' + v % 10);
    while (k > 0) line[n++] = digits[--k];
    if (const char* name = signalName(sig)) {
      line[n++] = ' ';
      line[n++] = '(';
      // The bound leaves room for the closing bracket and the newline.
      for (const char* p = name; *p && n < sizeof line - 3; ++p) line[n++] = *p;
      line[n++] = ')';
    }
    line[n++] = '\n';
    writeAll(fd, line, n);
  }
  errno = saved;
  // SA_RESETHAND has put the default action back: dying of the signal as before.
  std::raise(sig);
}

// The signal stays blocked while its own handler runs, so the raise at the handler's end takes
// effect on return, when the default action is already in place.
void install(int sig) {
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

}  // namespace

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

std::string logTime(std::int64_t unixMillis) {
  char stamp[32];
  return std::string(stamp, formatUtc(unixMillis, stamp));
}

Log::Log(Log&& other) noexcept
    : lines_(std::move(other.lines_)), path_(std::move(other.path_)), fd_(other.fd_), size_(other.size_),
      echo_(other.echo_) {
  // Leaves one owner of the descriptor, so the destructor of `other` does not close it. `signalFd`
  // needs no change, since the descriptor number stays the same.
  other.fd_ = -1;
  if (signalLog == &other) signalLog = this;
}

Log::~Log() {
  if (signalLog == this) {
    // Cleared before the close, so that a late signal does not write to a closed descriptor or to
    // another file that has been given its number.
    signalFd = -1;
    signalLog = nullptr;
  }
  if (fd_ >= 0) ::close(fd_);
}

void Log::write(LogLevel level, std::string_view text) {
  if (lines_.size() >= kKeep) lines_.pop_front();
  lines_.push_back({level, std::string(text)});
  // The precision argument is needed because a string_view need not end in a null character.
  if (echo_) std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
  if (fd_ < 0) return;
  std::string line = logTime(nowMillis());
  line += " [";
  line += levelName(level);
  line += "] ";
  line += text;
  line += '\n';
  writeAll(fd_, line.data(), line.size());
  // Counts the bytes here rather than asking the system for every line. The check follows the
  // write, so a line is never split between two files and a file may pass the limit by part of its
  // last line.
  size_ += line.size();
  rotateIfFull();
}

void Log::setFile(const std::filesystem::path& file) {
  path_ = file;
  openFile();
  // A file left over from an earlier run may already be past the limit; it is rotated before the
  // first new line.
  rotateIfFull();
}

void Log::openFile() {
  if (fd_ >= 0) ::close(fd_);
  std::error_code ec;
  // An error here is not reported by itself: the open below then fails and reports it.
  std::filesystem::create_directories(path_.parent_path(), ec);
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  size_ = 0;
  if (fd_ < 0) std::fprintf(stderr, "[warning] cannot open log file %s: %s\n", path_.c_str(), std::strerror(errno));
  else size_ = std::uintmax_t(::lseek(fd_, 0, SEEK_END));
  // Reopening can change the descriptor number, or make it -1 on failure; the handler has to
  // follow.
  if (signalLog == this) signalFd = fd_;
}

void Log::rotateIfFull() {
  if (fd_ < 0 || size_ < kRotateBytes) return;
  std::error_code ec;
  // The open descriptor follows the renamed file until openFile closes it. If the rename fails,
  // `size_` stays past the limit, so the next write tries again.
  std::filesystem::rename(path_, path_.string() + ".1", ec);
  if (ec) return;  // kept as it is: a log that cannot rotate still logs
  openFile();
}

void Log::writeLastLineOnFatalSignal(bool quitSignals) {
  signalLog = this;
  // May still be -1 when no file is set; a later setFile passes the descriptor on through
  // openFile.
  signalFd = fd_;
  for (int sig : kCrashSignals) install(sig);
  if (quitSignals)
    for (int sig : kQuitSignals) install(sig);
}

bool Log::has(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.text == text) return true;
  return false;
}

std::size_t Log::countStartingWith(std::string_view prefix) const {
  std::size_t n = 0;
  // substr shortens to the line's length, so a line shorter than the prefix simply does not match.
  // An empty prefix counts every kept line.
  for (const auto& l : lines_)
    if (std::string_view(l.text).substr(0, prefix.size()) == prefix) ++n;
  return n;
}

}  // namespace engine
