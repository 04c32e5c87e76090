/*
 * Routes subscriptions and raises by event name to the hub remembered in the engine's
 * EventHubState service. Only LLLstart fills that slot and onDestroy empties it, so a raise before
 * the first subscription reaches nobody.
 */
#include "game/core/EEEvent.h"

#include "engine/core/Engine.h"

namespace game {

namespace {
EventHubState& state() { return engine::Engine::current()->service<EventHubState>(); }
}  // namespace

EEEvent* EEEvent::instance() {
  EEEvent* hub = state().current;
  return hub && !hub->isDestroyed() ? hub : nullptr;
}

void EEEvent::LLLstart(const std::string& name, const Listener& listener) {
  auto& s = state();
  if (!instance()) s.current = engine::Engine::current()->findComponent<EEEvent>();
  if (!s.current) {
    engine::Engine::current()->log().info("Have no event manager on scene");
    return;
  }
  // Indexing creates the entry on the first subscription to a name. LLLstop and TTTEvent use find
  // instead, so an unknown name adds nothing to the map.
  s.current->events_[name].add(listener);
}

void EEEvent::LLLstop(const std::string& name, const Listener& listener) {
  EEEvent* hub = instance();
  if (!hub) return;
  auto it = hub->events_.find(name);
  if (it != hub->events_.end()) it->second.remove(listener);
}

void EEEvent::TTTEvent(const std::string& name, engine::Object* source, const std::string& arg) {
  EEEvent* hub = instance();
  if (!hub) return;
  auto it = hub->events_.find(name);
  if (it == hub->events_.end()) return;
  // Copy: a handler may load a screen, which destroys this hub and its map.
  NNNEvent event = it->second;
  event.invoke(source, arg);
}

void EEEvent::onDestroy() { state().current = nullptr; }

}  // namespace game
