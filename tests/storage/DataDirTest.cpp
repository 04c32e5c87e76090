// Where the game keeps its data, by environment.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include <cstdlib>
#include <optional>

#include "engine/storage/DataDir.h"
#include "support/TempDir.h"

namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
 public:
  // Only the pointer to the name is kept, so the name must outlive the object, as a string literal
  // does. The old value is copied, because setenv may invalidate what getenv returned.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    // A null value removes the variable, while "" leaves it set but empty; the table below tests
    // both.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvVar() { saved_ ? setenv(name_, saved_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

struct Case {
  const char* xdgDataHome;  // nullptr: unset
  const char* home;
  const char* expected;
};

const Case kCases[] = {
    {"/srv/xdg", "/home/ann", "/srv/xdg/twelve-heroes"},
    {nullptr, "/home/ann", "/home/ann/.local/share/twelve-heroes"},
    {"", "/home/ann", "/home/ann/.local/share/twelve-heroes"},
    {"relative/xdg", "/home/ann", "/home/ann/.local/share/twelve-heroes"},
    {"/srv/xdg", nullptr, "/srv/xdg/twelve-heroes"},
    // No place of the player's: no folder at all, never the current one.
    {nullptr, nullptr, ""},
    {nullptr, "", ""},
    {"relative/xdg", "relative/home", ""},
};

TEST(DataDir, FollowsXdgThenHomeAndNeverTheCurrentFolder) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdgDataHome ? c.xdgDataHome : "(unset)") +
                 " HOME=" + (c.home ? c.home : "(unset)"));
    // Both variables are restored at the end of each round, so no case sees the values of the one
    // before.
    EnvVar xdg("XDG_DATA_HOME", c.xdgDataHome);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(engine::defaultDataDir(), std::filesystem::path(c.expected));
  }
}

TEST(DataDir, MakingItPrivateTakesTheOthersRightsAwayAndKeepsThemFromNewFiles) {
  namespace fs = std::filesystem;
  TempDir dir;
  const fs::path data = dir / "data";
  fs::create_directories(data / "old");
  std::ofstream(data / "accounts.sqlite") << "x";
  std::ofstream(data / "old" / "prefs.sqlite") << "x";
  // Set explicitly, so the starting rights do not depend on the umask the test was run with.
  for (const fs::path& p : {data, data / "old"}) fs::permissions(p, fs::perms(0755));
  for (const fs::path& p : {data / "accounts.sqlite", data / "old" / "prefs.sqlite"}) fs::permissions(p, fs::perms(0644));
  // Under 022 new folders would get 0755 and new files 0644, so the 0700 and 0600 expected below
  // show that the call narrows the umask as well.
  mode_t before = ::umask(022);

  std::string error;
  // EXPECT and not ASSERT: an early return would skip putting the umask back.
  EXPECT_TRUE(engine::makeDataDirPrivate(data, error)) << error;
  fs::create_directories(data / "new");
  std::ofstream(data / "new" / "file") << "x";
  ::umask(before);

  const struct {
    const char* name;
    unsigned mode;
  } expected[] = {{"", 0700}, {"old", 0700}, {"accounts.sqlite", 0600}, {"old/prefs.sqlite", 0600},
                  {"new", 0700}, {"new/file", 0600}};
  for (const auto& e : expected) {
    // The mask 0777 drops the file type bits, and the empty name stands for the data folder
    // itself.
    struct stat st {};
    ASSERT_EQ(::stat((data / e.name).c_str(), &st), 0) << e.name;
    EXPECT_EQ(st.st_mode & 0777, e.mode) << e.name;
  }
}

}  // namespace
