#include "game/core/EEEvent.h"

#include "engine/core/Engine.h"

namespace game {

namespace {
EventHubState& state() { return engine::Engine::current()->service<EventHubState>(); }
}  // namespace

EEEvent* EEEvent::instance() {
  EEEvent* hub = state().myIIIns;
  return hub && !hub->isDestroyed() ? hub : nullptr;
}

void EEEvent::LLLstart(const std::string& NNNName, const Listener& LLListener) {
  auto& s = state();
  if (!instance()) s.myIIIns = engine::Engine::current()->findComponent<EEEvent>();
  if (!s.myIIIns) {
    engine::Engine::current()->log().info("Have no event manager on scene");
    return;
  }
  s.myIIIns->myEEEDict[NNNName].add(LLListener);
}

void EEEvent::LLLstop(const std::string& NameEvent, const Listener& LLListener) {
  EEEvent* hub = instance();
  if (!hub) return;
  auto it = hub->myEEEDict.find(NameEvent);
  if (it != hub->myEEEDict.end()) it->second.remove(LLListener);
}

void EEEvent::TTTEvent(const std::string& NNName, engine::Object* GGGGameobj, const std::string& Paaram) {
  EEEvent* hub = instance();
  if (!hub) return;
  auto it = hub->myEEEDict.find(NNName);
  if (it == hub->myEEEDict.end()) return;
  // Copy: a handler may load a screen, which destroys this hub and its map.
  NNNEvent event = it->second;
  event.invoke(GGGGameobj, Paaram);
}

void EEEvent::onDestroy() { state().myIIIns = nullptr; }

}  // namespace game
