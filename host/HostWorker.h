#pragma once
// One background thread that runs jobs one at a time, in the order they were queued. The
// thread starts with the first job: a run that asks nothing of it has no second thread (see
// DesktopWindow::open for why the start-up keeps to one).
//
// The desktop host runs its account requests here, because hashing a password takes a
// noticeable fraction of a second and must not stall the game thread's frames.
// A job must not throw; it reports its outcome itself (the host posts answers).
// Built with TH_NO_THREADS (a platform without threads, the browser's), there is no thread:
// push runs the job at once, before it returns, and waitIdle returns at once.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace host {

class HostWorker {
 public:
  HostWorker();
  // Runs every job still queued, then joins the thread.
  ~HostWorker();
  HostWorker(const HostWorker&) = delete;
  HostWorker& operator=(const HostWorker&) = delete;

  // Any thread except the worker's own.
  void push(std::function<void()> job);
  // Blocks until every job queued before the call has run.
  void waitIdle();

 private:
#ifndef TH_NO_THREADS
  void run();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // started by the first push, under mutex_
#endif
};

}  // namespace host
