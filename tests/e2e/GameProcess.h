#pragma once
// Runs the real twelve-heroes binary the way a player or a bug report would, in a data
// folder of its own, and hands back what it printed and how it ended.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace e2e {

using ::TempDir;

// The binary this test program was built with (set by tests/extra.cmake).
inline std::filesystem::path gameBinary() { return TH_GAME_BINARY; }

inline std::filesystem::path sourceDir() { return TH_SOURCE_DIR; }

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Run {
  int exitCode = -1;  // -1: did not exit normally
  std::string out, err;
  // For failure messages: everything the run printed.
  std::string transcript() const { return "exit " + std::to_string(exitCode) + "\n--- stdout\n" + out + "\n--- stderr\n" + err; }
};

// How the game is started beyond its arguments: environment variables taken away or set
// ("NAME=value"), and the folder it starts in (empty: this program's).
struct Launch {
  std::vector<std::string> unset, set;
  std::filesystem::path folder;
};

inline std::vector<std::string> environmentFor(const Launch& launch) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool dropped = false;
    for (const auto& n : launch.unset) dropped |= n == name;
    for (const auto& s : launch.set) dropped |= s.substr(0, s.find('=')) == name;
    if (!dropped) env.push_back(entry);
  }
  env.insert(env.end(), launch.set.begin(), launch.set.end());
  return env;
}

// Runs the game with `args`; its output goes to files in `scratch`.
inline Run runGame(const std::vector<std::string>& args, const std::filesystem::path& scratch, const Launch& launch = {}) {
  std::filesystem::path outFile = scratch / "stdout.txt", errFile = scratch / "stderr.txt";
  std::vector<std::string> argv{gameBinary().string()};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  std::vector<std::string> env = environmentFor(launch);
  std::vector<char*> cenv;
  for (auto& e : env) cenv.push_back(e.data());
  cenv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!launch.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());
  pid_t pid = 0;
  int rc = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
  posix_spawn_file_actions_destroy(&actions);
  Run run;
  if (rc != 0) {
    run.err = "could not start " + argv[0] + ": " + std::strerror(rc);
    return run;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.out = readFile(outFile);
  run.err = readFile(errFile);
  return run;
}

}  // namespace e2e
