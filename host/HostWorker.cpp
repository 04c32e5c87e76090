#include "host/HostWorker.h"

namespace host {

#ifdef TH_NO_THREADS
// A build without threads (the browser's) runs each job inside push, in order; the caller
// waits for it as it would have in waitIdle.
HostWorker::HostWorker() = default;
HostWorker::~HostWorker() = default;
void HostWorker::push(std::function<void()> job) { job(); }
void HostWorker::waitIdle() {}
#else
HostWorker::HostWorker() = default;

HostWorker::~HostWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void HostWorker::push(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void HostWorker::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void HostWorker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing is left to do
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    job();
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}
#endif

}  // namespace host
