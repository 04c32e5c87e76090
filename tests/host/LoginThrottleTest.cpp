// The delay after failed logins: the rule itself, then as the game meets it, across restarts.
#include "host/LoginThrottle.h"

#include <limits>

#include "HostFixture.h"

namespace {

using host::LoginThrottle;
using hosttest::HostTest;

TEST(LoginThrottle, DelayStartsAtTheFifthFailureDoublesAndStopsAtAnHour) {
  // From the fifth failure the delay is 30 seconds doubled for each further one: 11 failures give
  // 30 * 64 = 1920, and 12 would give 3840 but are cut to 3600. The largest int shows that the
  // doubling does not overflow.
  const std::pair<int, std::int64_t> cases[] = {
      {0, 0},     {4, 0},     {5, 30},    {6, 60},   {7, 120},
      {11, 1920}, {12, 3600}, {13, 3600}, {1000, 3600}, {std::numeric_limits<int>::max(), 3600},
  };
  for (auto [failures, delay] : cases) EXPECT_EQ(LoginThrottle::delayAfter(failures), delay) << failures;
}

TEST(LoginThrottle, SecondsLeftCountFromTheLastFailure) {
  struct Case {
    int count;
    std::int64_t now, left;
  };
  // The last failure is at second 1000 in each case, so five failures lock until 1030 and six
  // until 1060.
  const Case cases[] = {
      {5, 1000, 30}, {5, 1029, 1}, {5, 1030, 0}, {6, 1059, 1},
      {4, 1000, 0},  // not locked yet
      {5, 100, 30},  // clock set back: never longer than the delay
  };
  for (const Case& c : cases)
    EXPECT_EQ(LoginThrottle::secondsLeft({c.count, 1000}, c.now), c.left) << c.count << " at " << c.now;
}

std::string lockedFor(int seconds) {
  return "Too many failed logins. Try again in " + std::to_string(seconds) + " seconds.";
}

TEST_F(HostTest, FailedLoginsLockTheNameEvenAcrossARestart) {
  const std::string password = "password-a";
  start();
  ASSERT_EQ(reg("alice", password), "1");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(login("alice", "guess"), "Wrong account or password.") << "attempt " << i + 1;
    clock.advance(1);
  }
  // The loop moved on one second after the fifth failure; stepping back to that moment leaves the
  // full 30 seconds.
  clock.advance(-1);
  EXPECT_EQ(login("alice", password), lockedFor(30)) << "locked even with the right password";
  clock.advance(10);
  EXPECT_EQ(login("alice", password), lockedFor(20)) << "refused attempts do not count";

  start();
  EXPECT_EQ(login("alice", password), lockedFor(20));
  // The lock has run out but the five failures still count, so the next wrong guess is the sixth
  // and locks for 60.
  clock.advance(20);
  EXPECT_EQ(login("alice", "guess"), "Wrong account or password.");
  EXPECT_EQ(login("alice", password), lockedFor(60));
  clock.advance(60);
  EXPECT_EQ(login("alice", password), "1");
  // Had the six earlier failures been kept, this seventh would lock the name for 120 seconds.
  EXPECT_EQ(login("alice", "guess"), "Wrong account or password.");
  EXPECT_EQ(login("alice", password), "1") << "a successful login forgets the failures";
}

TEST_F(HostTest, UnknownNamesAreLockedTooAndLockNobodyElse) {
  start();
  ASSERT_EQ(reg("alice", "password-a"), "1");
  for (int i = 0; i < 5; ++i) login("ghost", "guess");
  EXPECT_EQ(login("ghost", "guess"), lockedFor(30));
  EXPECT_EQ(login("alice", "password-a"), "1");
}

}  // namespace
