#pragma once
// The event hub: named events that carry button presses to screen controllers.
//
// One EEEvent component sits in each screen that has a controller. The class-wide
// operations work on the hub in use (`current`, kept per engine context):
//   LLLstart(name, listener)  subscribe; finds an active hub on the loaded screens first if
//                             none is remembered (or it was destroyed); with no hub logs
//                             "Have no event manager on scene" and keeps nothing
//   LLLstop(name, listener)   unsubscribe every equal listener; never searches, never logs
//   TTTEvent(name, obj, arg)  raise; never searches; listeners subscribed when the raise
//                             began are called, in subscription order
// Destroying any hub forgets the remembered one. Map entries live as long as their hub.
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/NNNEvent.h"

namespace game {

class EEEvent : public engine::Component {
 public:
  const char* typeName() const override { return "EEEvent"; }

  static void LLLstart(const std::string& name, const Listener& listener);
  static void LLLstop(const std::string& name, const Listener& listener);
  static void TTTEvent(const std::string& name, engine::Object* source, const std::string& arg);

  // The hub in use (none before the first subscription of a screen).
  static EEEvent* instance();
  const std::map<std::string, NNNEvent>& events() const { return events_; }

 protected:
  void onDestroy() override;

 private:
  std::map<std::string, NNNEvent> events_;
};

// The hub in use, per engine context.
struct EventHubState {
  EEEvent* current = nullptr;
};

}  // namespace game

namespace game {

// The subscription pattern of a screen controller: call subscribeButtons in onEnable and
// unsubscribeButtons in onDisable with the controller's event name and handler.
template <auto Handler, class T>
void subscribeButtons(T* self, const char* eventName) {
  EEEvent::LLLstart(eventName, bind<Handler>(self));
}
template <auto Handler, class T>
void unsubscribeButtons(T* self, const char* eventName) {
  EEEvent::LLLstop(eventName, bind<Handler>(self));
}

}  // namespace game
