// Where the real game keeps its files and who may read them: never the current folder, the
// player's rights alone, and a log that says when each run started.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

// Each test launches the real binary in a temporary folder, then inspects the exit code, the
// output and what is left on disk. The shortest useful run is a headless one whose script is
// empty, because /dev/null ends at once. Tests that look into a known data folder append
// --data-dir to those arguments, while the first one leaves it out so that the environment
// decides.
std::vector<std::string> quickRun() { return {"--headless", "--script", "/dev/null"}; }

unsigned modeOf(const fs::path& p) {
  struct stat st {};
  // The mask keeps results at or below 07777, so 0xFFFF for a failed stat can never equal an
  // expected mode.
  return ::stat(p.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFFu;
}

TEST(DataFiles, WithoutHomeTheGameRefusesOrTakesXdgButNeverTheCurrentFolder) {
  e2e::TempDir dir;
  fs::create_directories(dir / "here");
  // The start folder differs from the scratch folder, where runGame puts stdout.txt and
  // stderr.txt; otherwise those would break the emptiness checks.
  e2e::Launch noHome{{"HOME", "XDG_DATA_HOME"}, {}, dir / "here"};
  e2e::Run refused = e2e::runGame(quickRun(), dir.path(), noHome);
  EXPECT_EQ(refused.exitCode, 2) << refused.transcript();
  EXPECT_NE(refused.err.find("neither HOME nor XDG_DATA_HOME"), std::string::npos) << refused.transcript();
  e2e::Run tool = e2e::runGame({"prefs", "dump"}, dir.path(), noHome);
  EXPECT_EQ(tool.exitCode, 2) << tool.transcript();
  EXPECT_TRUE(fs::is_empty(dir / "here")) << "the game wrote into the folder it was started in";

  e2e::Launch xdgOnly{{"HOME"}, {"XDG_DATA_HOME=" + (dir / "xdg").string()}, dir / "here"};
  e2e::Run run = e2e::runGame(quickRun(), dir.path(), xdgOnly);
  EXPECT_EQ(run.exitCode, 0) << run.transcript();
  EXPECT_TRUE(fs::exists(dir / "xdg" / "twelve-heroes" / "prefs.sqlite"));
  EXPECT_TRUE(fs::is_empty(dir / "here"));
}

TEST(DataFiles, FilesArePrivateAlsoWhereAnOlderGameLeftThemOpen) {
  e2e::TempDir dir;
  const fs::path data = dir / "data";
  fs::create_directories(data);
  fs::permissions(data, fs::perms(0755));
  { std::ofstream(data / "twelve-heroes.log") << "an older game's line\n"; }
  // Modes are set explicitly after creation because the umask could already have narrowed them.
  fs::permissions(data / "twelve-heroes.log", fs::perms(0644));
  std::vector<std::string> args = quickRun();
  args.insert(args.end(), {"--data-dir", data.string(), "--host", "desktop"});
  e2e::Run run = e2e::runGame(args, dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.transcript();
  EXPECT_EQ(modeOf(data), 0700u);
  std::size_t files = 0;
  // The iterator does not yield the root itself, hence the separate check of the data folder
  // above.
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(modeOf(entry.path()), entry.is_directory() ? 0700u : 0600u);
    ++files;
  }
  EXPECT_GE(files, 3u);  // at least the store, the lock and the log
}

TEST(DataFiles, EveryStartIsALineOfTheLogWithItsTime) {
  e2e::TempDir dir;
  std::vector<std::string> args = quickRun();
  args.insert(args.end(), {"--data-dir", (dir / "data").string()});
  // Both runs share one data folder, so a log truncated at start would show one line instead of
  // two.
  for (int run = 0; run < 2; ++run) ASSERT_EQ(e2e::runGame(args, dir.path()).exitCode, 0);
  std::string log = e2e::readFile(dir / "data" / "twelve-heroes.log");
  const std::regex start(R"((^|\n)\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[info\] twelve-heroes )" TH_GAME_VERSION
                         R"( starts \(pid \d+\)\n)");
  auto begin = std::sregex_iterator(log.begin(), log.end(), start);
  EXPECT_EQ(std::distance(begin, std::sregex_iterator()), 2) << log;
}

}  // namespace
