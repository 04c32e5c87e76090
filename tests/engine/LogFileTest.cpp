// The log file: each line's time, the player's rights alone, rotation, and a last line when
// the process dies of a signal.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Expects text that ends in a newline: end is the index of that newline, and the search for the
// one before it starts just left of it. For "a\nb\n" end is 3, the earlier newline is at 1, and
// the result is the one character at 2, "b".
std::string lastLine(const std::string& text) {
  if (text.empty()) return "";
  auto end = text.size() - 1;
  auto start = text.rfind('\n', end - 1);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

TEST(LogFile, TimesAreUtcDatesWithMilliseconds) {
  // The dates straddle the leap-year rule: 2000 divides by 400 and has a 29 February, while 2100
  // does not, so the second after its 28 February is 1 March.
  const struct {
    std::int64_t millis;
    const char* text;
  } cases[] = {
      {0, "1970-01-01T00:00:00.000Z"},
      {951782400000, "2000-02-29T00:00:00.000Z"},
      {1709251199999, "2024-02-29T23:59:59.999Z"},
      {1798675200123, "2026-12-31T00:00:00.123Z"},
      {4107542399000, "2100-02-28T23:59:59.000Z"},
      {4107542400000, "2100-03-01T00:00:00.000Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::logTime(c.millis), c.text) << c.millis;
}

TEST(LogFile, LinesCarryTimeAndLevelAndTheFileIsThePlayersAlone) {
  TempDir dir;
  const fs::path file = dir / "sub" / "game.log";
  {
    engine::Log log;
    log.setEcho(false);
    // Nothing here makes the directory "sub", so setFile has to create it.
    log.setFile(file);
    log.warn("ein Satz");
  }
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::string line = lastLine(readAll(file));
  ASSERT_GT(line.size(), 25u) << line;
  // The time takes 24 characters, with T at index 10 and Z at 23, so the level starts right after
  // it.
  EXPECT_EQ(line.substr(24), " [warning] ein Satz");
  EXPECT_EQ(line[10], 'T');
  EXPECT_EQ(line[23], 'Z');
}

TEST(LogFile, AFullFileBecomesTheOldOneAndANewOneStarts) {
  TempDir dir;
  const fs::path file = dir / "game.log";
  const std::string filler(1000, 'x');
  engine::Log log;
  log.setEcho(false);
  log.setFile(file);
  log.info("first");
  // Counts the filler alone, without time and level, so the lines pass the limit at least twice
  // and "first" falls out of both files.
  const std::size_t lines = 2 * engine::Log::kRotateBytes / filler.size() + 10;
  for (std::size_t i = 0; i < lines; ++i) log.info(filler);
  log.info("last");
  ASSERT_TRUE(fs::exists(dir / "game.log.1"));
  EXPECT_LE(fs::file_size(file), engine::Log::kRotateBytes);
  // The old file may overshoot by the line that filled it: 1000 characters of filler plus 33 for
  // time, level and newline.
  EXPECT_LE(fs::file_size(dir / "game.log.1"), engine::Log::kRotateBytes + 1100);
  EXPECT_NE(readAll(file).find("[info] last\n"), std::string::npos);
  EXPECT_EQ(readAll(file).find("[info] first\n"), std::string::npos);
  EXPECT_EQ(readAll(dir / "game.log.1").find("[info] first\n"), std::string::npos) << "two rotations keep one old file";

  // A file left full by an earlier run is rotated when it is opened.
  engine::Log next;
  next.setEcho(false);
  // The temporary stream closes at the end of this statement, so the bytes are on file before
  // setFile looks at the size.
  std::ofstream(dir / "full.log") << std::string(engine::Log::kRotateBytes, 'y');
  next.setFile(dir / "full.log");
  next.info("fresh");
  EXPECT_EQ(fs::file_size(dir / "full.log.1"), engine::Log::kRotateBytes);
  EXPECT_EQ(readAll(dir / "full.log").find('y'), std::string::npos);
}

// A child that logs a line, takes the signals and dies of `sig`; its exit status and log.
struct Death {
  // The raw value from waitpid, to be read with WIFSIGNALED and WTERMSIG.
  int status = 0;
  std::string log;
};
Death dieOf(int sig, bool quitSignals, const fs::path& file) {
  pid_t pid = fork();
  if (pid == 0) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    engine::Log log;
    log.setEcho(false);
    log.setFile(file);
    log.info("before");
    log.writeLastLineOnFatalSignal(quitSignals);
    if (sig == SIGABRT) std::abort();
    std::raise(sig);
    // Reached only if the signal did not end the child. The parent then sees a normal exit and its
    // WIFSIGNALED check fails; _exit also keeps the child from running the test program's exit
    // handlers.
    _exit(0);
  }
  Death d;
  waitpid(pid, &d.status, 0);
  d.log = readAll(file);
  return d;
}

TEST(LogFile, ASignalThatEndsTheProcessLeavesALastLineAndStillEndsIt) {
  TempDir dir;
  const struct {
    int sig;
    bool quitSignals;
    const char* last;  // the last line's end; empty: no line of the signal
  } cases[] = {
      {SIGSEGV, false, "[error] twelve-heroes: ended by signal 11 (Segmentation fault)"},
      {SIGABRT, false, "[error] twelve-heroes: ended by signal 6 (Aborted)"},
      {SIGTERM, true, "[error] twelve-heroes: ended by signal 15 (Terminated)"},
      {SIGTERM, false, ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sig) + (c.quitSignals ? " with quit signals" : ""));
    // A new file per run, so a last line cannot be left over from the case before.
    Death d = dieOf(c.sig, c.quitSignals, dir / ("run" + std::to_string(n++) + ".log"));
    ASSERT_TRUE(WIFSIGNALED(d.status)) << d.status;
    EXPECT_EQ(WTERMSIG(d.status), c.sig);
    std::string last = lastLine(d.log);
    if (*c.last) {
      ASSERT_GT(last.size(), 25u) << d.log;
      EXPECT_EQ(last.substr(25), c.last);
    } else {
      EXPECT_NE(last.find("[info] before"), std::string::npos) << d.log;
    }
  }
}

}  // namespace
