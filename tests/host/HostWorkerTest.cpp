// The host's worker thread: jobs run one at a time, in order, and none is dropped at the end.
#include "host/HostWorker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace {

TEST(HostWorker, RunsEveryJobInOrderIncludingThoseQueuedWhenItIsDestroyed) {
  constexpr int kJobs = 200;
  std::mutex mutex;
  std::vector<int> ran;
  {
    host::HostWorker worker;
    for (int i = 0; i < kJobs; ++i)
      worker.push([&, i] {
        std::lock_guard lock(mutex);
        ran.push_back(i);
      });
  }
  ASSERT_EQ(ran.size(), std::size_t(kJobs));
  for (int i = 0; i < kJobs; ++i) EXPECT_EQ(ran[i], i);
}

TEST(HostWorker, WaitIdleReturnsOnlyAfterTheQueuedJobsHaveRun) {
  host::HostWorker worker;
  int done = 0;  // written by the worker, read here only after waitIdle
  for (int round = 1; round <= 3; ++round) {
    for (int i = 0; i < 10; ++i) worker.push([&] { ++done; });
    worker.waitIdle();
    EXPECT_EQ(done, round * 10);
  }
}

// The threads of this process, as the system lists them.
int threads() {
  int n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

TEST(HostWorker, StartsItsThreadWithTheFirstJob) {
  const int before = threads();
  host::HostWorker worker;
  worker.waitIdle();  // nothing queued: returns at once
  EXPECT_EQ(threads(), before);
  bool ran = false;
  worker.push([&] { ran = true; });
  worker.waitIdle();
  EXPECT_TRUE(ran);
  EXPECT_EQ(threads(), before + 1);
}

}  // namespace
