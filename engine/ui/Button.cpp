/*
 * Stores click listeners under rising ids and calls them from a copy, so one that edits the list
 * cannot upset the loop.
 */
#include "engine/ui/Button.h"

#include <utility>

namespace engine {

int Button::addListener(Listener fn) {
  listeners_.emplace_back(nextId_, std::move(fn));
  return nextId_++;
}

void Button::removeListener(int id) {
  std::erase_if(listeners_, [&](auto& l) { return l.first == id; });
}

void Button::click() {
  auto list = listeners_;
  for (auto& [id, fn] : list) fn();
}

}  // namespace engine
