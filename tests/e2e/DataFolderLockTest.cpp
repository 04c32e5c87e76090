// One game per data folder: a second game started on the folder of a running one is told so
// and ends without touching the store; once the first is killed, the folder is free again.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "GameProcess.h"
#include "engine/storage/DataDirLock.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

// A process holding the data folder as a running game does (the game's own lock), until
// it is killed.
class HoldingProcess {
 public:
  explicit HoldingProcess(const fs::path& dataDir)
      : child_([&](int fd) {
          engine::DataDirLock lock(dataDir);
          char held = lock.state() == engine::DataDirLock::State::Held ? 'y' : 'n';
          if (write(fd, &held, 1) != 1) _exit(1);
          for (;;) pause();
        }) {
    auto told = child_.read<char>(1);
    held_ = told.empty() ? '?' : told[0];
  }
  bool held() const { return held_ == 'y'; }
  void kill() { child_.kill(); }

 private:
  ChildProcess child_;
  char held_ = '?';
};

std::vector<std::string> quickRun(const fs::path& data) {
  return {"--headless", "--script", "/dev/null", "--data-dir", data.string()};
}

TEST(DataFolderLock, SecondGameIsToldAndEndsWithoutTouchingTheStore) {
  e2e::TempDir dir;
  const fs::path data = dir / "data";
  ASSERT_EQ(e2e::runGame(quickRun(data), dir.path()).exitCode, 0);
  const std::string store = e2e::readFile(data / "prefs.sqlite");
  // This process holds the folder as a running game does.
  int fd = open((data / "twelve-heroes.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);

  e2e::Run second = e2e::runGame(quickRun(data), dir.path());
  close(fd);
  EXPECT_EQ(second.exitCode, 4) << second.transcript();
  EXPECT_NE(second.err.find("already running on the data folder " + data.string()), std::string::npos)
      << second.transcript();
  EXPECT_NE(e2e::readFile(data / "twelve-heroes.log").find("already running"), std::string::npos);
  EXPECT_TRUE(e2e::readFile(data / "prefs.sqlite") == store) << "the refused game wrote to the store";
  EXPECT_FALSE(fs::exists(data / "prefs.sqlite-wal"));
}

TEST(DataFolderLock, TheLockEndsWithTheProcessThatHeldIt) {
  e2e::TempDir dir;
  const fs::path data = dir / "data";
  HoldingProcess first(data);
  ASSERT_TRUE(first.held());
  EXPECT_EQ(e2e::runGame(quickRun(data), dir.path()).exitCode, 4);
  first.kill();
  e2e::Run third = e2e::runGame(quickRun(data), dir.path());
  EXPECT_EQ(third.exitCode, 0) << third.transcript();
}

}  // namespace
