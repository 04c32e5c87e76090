#pragma once
// A forked child process for tests that kill a process in the middle of its work: the child
// runs `work(reportFd)` and ends when it returns; the parent reads what it reported through
// that pipe, and kills it (SIGKILL, then waits for it) at the latest when the object goes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <stdexcept>
#include <vector>

class ChildProcess {
 public:
  template <typename Work>
  explicit ChildProcess(Work work) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      work(fds[1]);
      _exit(0);
    }
    close(fds[1]);
    reports_ = fds[0];
  }
  ~ChildProcess() {
    kill();
    close(reports_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Blocks until `count` reports of type T arrived (or the child ended); returns them.
  template <typename T>
  std::vector<T> read(std::size_t count) {
    std::vector<T> out;
    T report;
    while (out.size() < count && readFull(&report, sizeof report)) out.push_back(report);
    return out;
  }
  // Kills the child and waits for it; once it is gone, does nothing.
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  bool readFull(void* into, std::size_t size) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
      ssize_t n = ::read(reports_, bytes, size);
      if (n <= 0) return false;
      bytes += n;
      size -= std::size_t(n);
    }
    return true;
  }

  pid_t pid_ = -1;
  int reports_ = -1;
};
