#pragma once
// The one way a screen controller turns a button press into a step: a table of
// (button name, step) that its handler (`MySceneBtn`, `UiSceneBtn`, `PetSceneBtn`, ...)
// hands every press of its event to.
//
//   // in the class: static const ButtonRoute<ManagerFoo> kRoutes[];
//   const ButtonRoute<ManagerFoo> ManagerFoo::kRoutes[] = {
//       {foobtn::kOpenBtn, &ManagerFoo::Open},    // a step that takes the button object
//       {foobtn::kCloseBtn, &ManagerFoo::Close},  // or one that takes nothing
//   };
//   void ManagerFoo::FooSceneBtn(engine::Object* obj, const std::string& name) {
//     routeButton(*this, kRoutes, obj, name);
//   }
//
// Names match exactly; the first entry with the name wins; a name with no entry does
// nothing and routeButton returns false. The button object may be null (an event raised
// without one); steps that read it check. `marks` are the screen's own bits for an entry
// (the start screen marks steps that need the network); a handler that uses them takes the
// entry from findRoute and calls run() itself.
#include <cstddef>
#include <string_view>

namespace engine {
class Object;
}

namespace game {

template <class T>
struct ButtonRoute {
  using Step = void (T::*)(engine::Object* buttonObj);
  using PlainStep = void (T::*)();

  constexpr ButtonRoute(const char* buttonName, Step s, unsigned m = 0) : name(buttonName), step(s), marks(m) {}
  constexpr ButtonRoute(const char* buttonName, PlainStep s, unsigned m = 0) : name(buttonName), plain(s), marks(m) {}

  void run(T& self, engine::Object* buttonObj) const {
    if (step) (self.*step)(buttonObj);
    else (self.*plain)();
  }

  const char* name;
  Step step = nullptr;
  PlainStep plain = nullptr;
  unsigned marks = 0;
};

// The first entry named `buttonName`, or nullptr.
template <class T, std::size_t N>
const ButtonRoute<T>* findRoute(const ButtonRoute<T> (&routes)[N], std::string_view buttonName) {
  for (const auto& r : routes)
    if (buttonName == r.name) return &r;
  return nullptr;
}

// Runs the step of the first entry named `buttonName`; false when there is none.
template <class T, std::size_t N>
bool routeButton(T& self, const ButtonRoute<T> (&routes)[N], engine::Object* buttonObj, std::string_view buttonName) {
  const ButtonRoute<T>* r = findRoute(routes, buttonName);
  if (!r) return false;
  r->run(self, buttonObj);
  return true;
}

}  // namespace game
