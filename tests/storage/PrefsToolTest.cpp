// The store tool, driven as the game's command line drives it.
#include <gtest/gtest.h>

#include <sstream>

#include "StoreFixtures.h"
#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/DataDirLock.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/PrefsTool.h"

namespace {

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

// Nothing but the folder on disk passes from one call to the next, as with separate runs of the
// command.
ToolRun tool(const std::filesystem::path& dataDir, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int code = engine::runPrefsTool(dataDir, args, out, err);
  return {code, out.str(), err.str()};
}

// `set` stores an int only when the text is a plain number that fits 32 bits: -2147483648 does,
// while 2147483648 is one too large and "+5" has a sign, so both become strings. `set-string`
// keeps "42" a string.
struct Step {
  std::vector<std::string> args;
  int code;
  // The exact output. `set` and `dump` print tabs, line breaks, backslashes and control bytes
  // escaped, so each entry stays on one line, while `get` prints the value raw.
  std::string out;
};

// One run of commands in a row; each step sees the store the steps before it left.
const Step kSteps[] = {
    {{"set", "Coin", "1000"}, 0, "Coin\tint\t1000\n"},
    {{"set", "Diamond", "-2147483648"}, 0, "Diamond\tint\t-2147483648\n"},
    {{"set", "Big", "2147483648"}, 0, "Big\tstring\t2147483648\n"},
    {{"set", "Pi", "3.14"}, 0, "Pi\tstring\t3.14\n"},
    {{"set", "Plus", "+5"}, 0, "Plus\tstring\t+5\n"},
    {{"set", "Empty", ""}, 0, "Empty\tstring\t\n"},
    {{"set-string", "myName", "42"}, 0, "myName\tstring\t42\n"},
    {{"set", "名字", "勇者"}, 0, "名字\tstring\t勇者\n"},
    {{"set-string", "tab\tkey", "line\nbreak\\\x01"},
     0,
     "tab\\tkey\tstring\tline\\nbreak\\\\\\x01\n"},
    {{"get", "Coin"}, 0, "1000\n"},
    {{"get", "myName"}, 0, "42\n"},
    {{"get", "tab\tkey"}, 0, "line\nbreak\\\x01\n"},
    {{"get", "coin"}, 1, "(absent)\n"},
    {{"set", "Coin", "999"}, 0, "Coin\tint\t999\n"},
    {{"dump"},
     0,
     "Big\tstring\t2147483648\n"
     "Coin\tint\t999\n"
     "Diamond\tint\t-2147483648\n"
     "Empty\tstring\t\n"
     "Pi\tstring\t3.14\n"
     "Plus\tstring\t+5\n"
     "myName\tstring\t42\n"
     "tab\\tkey\tstring\tline\\nbreak\\\\\\x01\n"
     "名字\tstring\t勇者\n"},
    {{"delete-all"}, 0, "deleted 9 keys\n"},
    {{"dump"}, 0, ""},
    {{"get", "Coin"}, 1, "(absent)\n"},
};

// All the steps share one folder. Coin is set twice but is one key, so delete-all counts 9, and
// the dump is in byte order: capitals, then small letters, then the Chinese key.
TEST(PrefsTool, CommandsWorkOnTheGamesStore) {
  TempDir dir;
  for (const auto& step : kSteps) {
    std::string command;
    for (const auto& arg : step.args) command += " " + arg;
    SCOPED_TRACE("prefs" + command);
    ToolRun run = tool(dir.path(), step.args);
    EXPECT_EQ(run.code, step.code);
    EXPECT_EQ(run.out, step.out);
    // An absent key is an answer and not an error: it gives code 1 and "(absent)" on the normal
    // output, with nothing here.
    EXPECT_EQ(run.err, "");
  }
}

TEST(PrefsTool, TheGameReadsWhatTheToolWrote) {
  TempDir dir;
  tool(dir.path(), {"set", "Coin", "250"});
  tool(dir.path(), {"set-string", "Hero1", "2_1_1_1_1_1"});
  engine::Log log;
  log.setEcho(false);
  auto store = engine::openSqliteStore(engine::prefsFile(dir.path()), log);
  // Reading the value with getInt also checks that the tool stored the text "250" as a number.
  EXPECT_EQ(store->getInt("Coin"), 250);
  EXPECT_EQ(store->getString("Hero1"), "2_1_1_1_1_1");
}

// No command, an unknown one, one in the wrong case, and known ones with too few or too many
// arguments.
const std::vector<std::vector<std::string>> kBadArguments = {
    {},
    {"frobnicate"},
    {"DUMP"},
    {"dump", "extra"},
    {"get"},
    {"get", "a", "b"},
    {"set", "k"},
    {"set", "k", "v", "w"},
    {"set-string"},
    {"delete-all", "now"},
};

TEST(PrefsTool, BadArgumentsGiveUsageAndTouchNothing) {
  TempDir dir;
  for (const auto& args : kBadArguments) {
    std::string command;
    for (const auto& arg : args) command += " " + arg;
    SCOPED_TRACE("prefs" + command);
    ToolRun run = tool(dir.path(), args);
    EXPECT_EQ(run.code, engine::kPrefsToolUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage: twelve-heroes prefs"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("set-string KEY VALUE"), std::string::npos) << run.err;
  }
  // Not even an empty store or a lock file may be left, so the arguments have to be judged before
  // the folder is touched.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(PrefsTool, ReadingAMissingStoreCreatesNothing) {
  TempDir dir;
  // The folder itself does not exist, so the last check covers the folder as well as the store.
  const auto dataDir = dir / "never-played";
  EXPECT_EQ(tool(dataDir, {"dump"}).out, "");
  EXPECT_EQ(tool(dataDir, {"get", "Coin"}).code, engine::kPrefsToolAbsent);
  EXPECT_FALSE(std::filesystem::exists(dataDir));
}

TEST(PrefsTool, DamagedStoreIsReportedAndKeptAside) {
  TempDir dir;
  writeBytes(engine::prefsFile(dir.path()), "not a database");
  ToolRun run = tool(dir.path(), {"dump"});
  // Damage does not fail the command: the dump goes on with a fresh store, which is empty, and
  // only the warning tells of it.
  EXPECT_EQ(run.code, engine::kPrefsToolOk);
  EXPECT_EQ(run.out, "");
  // rfind with position 0 can match only at the very start, so this means "begins with".
  EXPECT_EQ(run.err.rfind("warning: ", 0), 0u) << run.err;
  auto aside = keptAside(dir.path(), "prefs.sqlite");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_NE(run.err.find(aside[0]), std::string::npos) << run.err;
  EXPECT_EQ(readBytes(dir / aside[0]), "not a database");
}

// A running game holds the data folder: every command is refused and the files stay as
// they are. (flock locks belong to the open file, so this process's own lock is enough.)
TEST(PrefsTool, EveryCommandIsRefusedWhileAGameHoldsTheFolder) {
  TempDir dir;
  const auto file = engine::prefsFile(dir.path());
  makeStoreFile(file, "k", 45);
  const std::string before = readBytes(file);
  const std::vector<std::vector<std::string>> commands = {
      {"dump"}, {"get", "k00000"}, {"set", "Coin", "1"}, {"set-string", "myName", "Ann"}, {"delete-all"}};
  {
    engine::DataDirLock game(dir.path());
    // ASSERT, because without the lock the commands below would really run and change the store.
    ASSERT_EQ(game.state(), engine::DataDirLock::State::Held);
    for (const auto& args : commands) {
      SCOPED_TRACE("prefs " + args[0]);
      ToolRun run = tool(dir.path(), args);
      EXPECT_EQ(run.code, engine::kPrefsToolFolderBusy);
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find("a game is running on the data folder " + dir.path().string()), std::string::npos)
          << run.err;
      EXPECT_NE(run.err.find("Close the game first"), std::string::npos) << run.err;
    }
    // Compared inside EXPECT_TRUE so that a failure prints the message and not the bytes of two
    // databases.
    EXPECT_TRUE(readBytes(file) == before) << "the store was changed";
    // A log beside the store would mean that a refused command had opened it all the same.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
  }
  // The lock went with the block above, so the same command now works. The count of 45 shows that
  // the refused commands neither added Coin or myName nor deleted anything.
  ToolRun after = tool(dir.path(), {"delete-all"});
  EXPECT_EQ(after.code, engine::kPrefsToolOk) << after.err;
  EXPECT_EQ(after.out, "deleted 45 keys\n");
}

TEST(PrefsTool, UnusableDataFolderIsAnError) {
  TempDir dir;
  writeBytes(dir / "file", "a file where the data folder should be");
  // A plain file stands at the path, so no folder can be made there. The command is one that has
  // to write, as reading a missing store is no error.
  ToolRun run = tool(dir / "file", {"set", "Coin", "1"});
  EXPECT_EQ(run.code, engine::kPrefsToolStoreError);
  EXPECT_EQ(run.out, "") << "nothing was stored, so nothing may print as stored";
  EXPECT_EQ(run.err.rfind("error: ", 0), 0u) << run.err;
}

}  // namespace
