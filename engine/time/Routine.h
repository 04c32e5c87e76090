#pragma once
// Timed routines: C++20 coroutines that wait in seconds of game time.
//
//   engine::Routine CloseTip() { co_await engine::wait(1.5); panel->setVisible(false); }
//   startRoutine(CloseTip());
//
// A routine's first part runs at once, inside startRoutine. `co_await wait(s)` resumes it
// from the scheduler once game time has advanced by s. s <= 0 means the next scheduler pass,
// never inside the same call; for a routine the scheduler resumed, that is the next frame
// (Scheduler.h), so `for (;;) co_await wait(0);` goes round once per frame. A routine belongs to the component that started it and is
// destroyed, without resuming, when that component is disabled or destroyed; its locals are
// then destroyed normally. A Routine object that is never started destroys its frame.
#include "engine/time/Coroutine.h"
#include <exception>
#include <utility>

namespace engine {

class Scheduler;
class Component;

class Routine {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    Component* owner = nullptr;
    unsigned long long timer = 0;  // the pending wait, 0 when none
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

struct Wait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline Wait wait(double seconds) { return Wait{seconds}; }

}  // namespace engine
