// Where the game keeps its data, by environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/storage/DataDir.h"

namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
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
    {nullptr, nullptr, "./.twelve-heroes-data"},
    {nullptr, "", "./.twelve-heroes-data"},
};

TEST(DataDir, FollowsXdgThenHomeThenTheCurrentFolder) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdgDataHome ? c.xdgDataHome : "(unset)") +
                 " HOME=" + (c.home ? c.home : "(unset)"));
    EnvVar xdg("XDG_DATA_HOME", c.xdgDataHome);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(engine::defaultDataDir(), std::filesystem::path(c.expected));
  }
}

}  // namespace
