#pragma once
// Who wants to hear what a service announces: listeners keyed by an owner (usually the
// screen controller's `this`), so that a screen can stop listening when it is disabled.
// `tell` calls every listener in the order they started listening; a listener may start or
// stop listening (itself or another) while it is told: the ones told are those listening
// when `tell` began. Game thread only.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace game {

template <typename... Args>
class Listeners {
 public:
  using Listener = std::function<void(Args...)>;
  // Replaces the listener of `owner` if it had one.
  void listen(const void* owner, Listener listener) {
    stopListening(owner);
    listeners_.emplace_back(owner, std::move(listener));
  }
  void stopListening(const void* owner) {
    std::erase_if(listeners_, [&](const auto& l) { return l.first == owner; });
  }
  void tell(Args... args) const {
    auto listeners = listeners_;
    for (auto& [owner, listener] : listeners) listener(args...);
  }

 private:
  std::vector<std::pair<const void*, Listener>> listeners_;
};

}  // namespace game
