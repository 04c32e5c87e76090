#pragma once
// A multicast event whose listeners take (the display object that raised it, a string).
//
// A listener is identified by (target object, handler): two listeners built separately
// around the same handler of the same object are equal. Listeners are kept in subscription
// order; an equal listener added twice is kept twice; remove() drops every equal entry.
// invoke() calls the listeners present when it began: changes made by a listener during the
// call take effect from the next invoke.
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {
class Object;
}

namespace game {

struct Listener {
  const void* target = nullptr;
  const std::type_info* handler = nullptr;  // identifies the member function
  std::function<void(engine::Object*, const std::string&)> call;
  bool operator==(const Listener& o) const { return target == o.target && handler && o.handler && *handler == *o.handler; }
};

// A listener around member function `Handler` of `self`:
//   game::bind<&ManagerStart::MySceneBtn>(this)
template <auto Handler, class T>
Listener bind(T* self) {
  return Listener{self, &typeid(std::integral_constant<decltype(Handler), Handler>),
                  [self](engine::Object* o, const std::string& s) { (self->*Handler)(o, s); }};
}

class NNNEvent {
 public:
  void add(Listener l) { listeners_.push_back(std::move(l)); }
  void remove(const Listener& l) { std::erase(listeners_, l); }
  void invoke(engine::Object* obj, const std::string& arg) const {
    auto snapshot = listeners_;
    for (auto& l : snapshot) l.call(obj, arg);
  }
  std::size_t size() const { return listeners_.size(); }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace game
