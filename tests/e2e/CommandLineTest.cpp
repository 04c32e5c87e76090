// The command line of the real binary: values that cannot be right are refused with exit
// code 2 and a message naming the option, before anything starts; a screenshot that cannot
// be written and a script that cannot be read say so.
#include <gtest/gtest.h>

#include "GameProcess.h"

namespace {

struct Case {
  std::vector<std::string> args;
  int exitCode;
  const char* message;  // part of what the game prints on standard error
};

void expectRun(const Case& c, const TempDir& dir) {
  std::vector<std::string> args{"--data-dir", (dir / "data").string()};
  args.insert(args.end(), c.args.begin(), c.args.end());
  e2e::Run r = e2e::runGame(args, dir.path());
  std::string shown;
  for (auto& a : c.args) shown += a + " ";
  EXPECT_EQ(r.exitCode, c.exitCode) << shown << r.transcript();
  EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << r.transcript();
}

TEST(CommandLine, ValuesThatCannotBeRightAreRefusedWithExitCodeTwo) {
  TempDir dir("th-cli");
  std::filesystem::create_directories(dir / "folder");
  const Case cases[] = {
      {{"--seed", "abc"}, 2, "--seed: expected decimal digits"},
      {{"--seed", "-1"}, 2, "--seed: expected decimal digits"},
      {{"--date", "20270101abc"}, 2, "--date: expected a valid date YYYYMMDD"},
      {{"--date", "20270230"}, 2, "--date: expected a valid date YYYYMMDD"},
      {{"--wait", "x"}, 2, "--wait: expected a number of seconds from 0 to 3600"},
      {{"--wait", "inf"}, 2, "--wait: expected a number of seconds"},
      {{"--wait", "nan"}, 2, "--wait: expected a number of seconds"},
      {{"--data-dir", ""}, 2, "--data-dir: must not be empty"},
      {{"--headless", "--script", (dir / "folder").string()}, 2, "is a folder, not a script"},
      {{"--headless", "--script", (dir / "missing.txt").string()}, 2, "no such file"},
      {{"--headless"}, 2, "--headless needs --script"},
      {{"--network", "wifi"}, 2, "--network"},
      {{"--host", "phone"}, 2, "--host"},
      {{"--store", "accept"}, 2, "--store"},
      {{"--renderer", "vulkan"}, 2, "--renderer"},
      {{"--frobnicate"}, 2, "--frobnicate"},
      {{"--screenshot", (dir / "x.png").string(), "--scene", "NoSuchScene"}, 2, "no scene named \"NoSuchScene\""},
  };
  for (auto& c : cases) expectRun(c, dir);
}

TEST(CommandLine, EndlessInputAndAFullDiskAreReportedNotHungOn) {
  TempDir dir("th-cli");
  const Case cases[] = {
      {{"--headless", "--script", "/dev/zero"}, 2, "script /dev/zero is larger than"},
      {{"--screenshot", "/dev/full", "--wait", "0"}, 1, "screenshot failed: cannot write /dev/full"},
  };
  for (auto& c : cases) expectRun(c, dir);
}

TEST(CommandLine, VersionHelpAndTheStoreToolAnswerWithoutStartingTheGame) {
  TempDir dir("th-cli");
  std::string data = (dir / "data").string();
  e2e::Run version = e2e::runGame({"--version"}, dir.path());
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("twelve-heroes ") + TH_GAME_VERSION + "\n");
  e2e::Run help = e2e::runGame({"--help"}, dir.path());
  EXPECT_EQ(help.exitCode, 0);
  // The manual page names every option the help does (written as roff writes "-": "\-").
  const std::string manual = e2e::readFile(e2e::sourceDir() / "packaging" / "twelve-heroes.6");
  for (const char* option : {"--headless", "--script", "--screenshot", "--scene", "--wait", "--data-dir", "--seed",
                             "--date", "--network", "--host", "--store", "--fullscreen", "--renderer",
                             "--quit-after-first-frame", "--version", "prefs", "ui-audit", "--out"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
    std::string inRoff;
    for (const char* c = option; *c; ++c) inRoff += *c == '-' ? "\\-" : std::string(1, *c);
    EXPECT_NE(manual.find(inRoff), std::string::npos) << "the manual page does not name " << option;
  }
  EXPECT_NE(manual.find(".SH EXIT STATUS"), std::string::npos);
  // One usage block, not ours and CLI11's one after the other.
  std::size_t usages = 0;
  for (auto at = help.out.find("sage:"); at != std::string::npos; at = help.out.find("sage:", at + 1)) ++usages;
  EXPECT_EQ(usages, 1u) << help.out;
  // The store tool takes --data-dir before or after its words, and negative values.
  EXPECT_EQ(e2e::runGame({"prefs", "set", "Coins", "-5", "--data-dir", data}, dir.path()).exitCode, 0);
  e2e::Run got = e2e::runGame({"--data-dir", data, "prefs", "get", "Coins"}, dir.path());
  EXPECT_EQ(got.exitCode, 0) << got.transcript();
  EXPECT_EQ(got.out, "-5\n");
}

}  // namespace
