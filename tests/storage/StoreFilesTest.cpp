// Names for kept-aside files: the time of the fault, and a counter once that is taken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "StoreFixtures.h"
#include "support/TempDir.h"
#include "engine/storage/StoreFiles.h"

namespace {

// Runs the test in UTC so that the stamp of a fixed moment is known.
class InUtc : public testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// 2024-03-05 07:08:09 UTC
const auto kMoment = std::chrono::system_clock::from_time_t(1709622489);

TEST_F(InUtc, NameCarriesTheTimeAndSkipsTakenNames) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  const std::string stamp = (dir / "prefs.sqlite.broken-20240305-070809").string();
  struct Step {
    const char* create;    // a file that appears before asking, "" for none
    std::string expected;  // the name asked for then
  };
  const Step steps[] = {
      {"", stamp},
      {"prefs.sqlite.broken-20240305-070809", stamp + "-2"},
      {"prefs.sqlite.broken-20240305-070809-2-wal", stamp + "-3"},  // a log alone takes it too
      {"prefs.sqlite.broken-20240305-070809-3-shm", stamp + "-4"},
  };
  for (const auto& step : steps) {
    if (*step.create) writeBytes(dir / step.create, "x");
    EXPECT_EQ(engine::asideName(file, kMoment).string(), step.expected) << step.create;
  }
}

TEST(StoreFiles, MoveAsideTakesCompanionsAndReplacesNothing) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  writeBytes(file, "db");
  writeBytes(dir / "prefs.sqlite-wal", "log");
  const auto aside = dir / "kept";
  writeBytes(dir / "kept-shm", "someone else's");
  writeBytes(dir / "prefs.sqlite-shm", "index");
  std::string error;
  std::string moved = engine::moveAside(file, aside, engine::kStoreFileSuffixes, error);
  EXPECT_EQ(moved, "-wal");
  EXPECT_NE(error.find("kept-shm"), std::string::npos) << error;
  EXPECT_EQ(readBytes(dir / "kept"), "db");
  EXPECT_EQ(readBytes(dir / "kept-wal"), "log");
  EXPECT_EQ(readBytes(dir / "kept-shm"), "someone else's");
  EXPECT_EQ(readBytes(dir / "prefs.sqlite-shm"), "index");
}

}  // namespace
