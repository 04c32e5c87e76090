/*
 * Sets up one engine with a host that records calls, and a screen whose buttons raise named events
 * through a hub to two recording controllers. The constructor only registers the screen; open()
 * builds it, so settings such as withHub must be changed before that. Each open() builds the
 * objects anew and points main and ui at the new controllers, which makes pointers kept from an
 * earlier screen stale.
 */
#pragma once
// A bare engine context with the game's core registered and a scripted host, plus a tiny
// screen built in code: a hub, a controller and buttons of each kind.
#include <gtest/gtest.h>

#include "engine/bridge/ScriptedHost.h"
#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Widgets.h"
#include "game/core/BtnHan.h"
#include "game/core/EEEvent.h"

namespace core_test {

// A controller that records what its handler receives.
class Recorder : public engine::Component {
 public:
  std::vector<std::string> got;
  const char* event = game::eventName::kBtnHandler;
  bool subscribe = true;
  // Records "object:name", for example "MainBtn:MainBtnName", with "-" for a null object.
  void Handler(engine::Object* obj, const std::string& name) { got.push_back((obj ? obj->name() : "-") + ":" + name); }

 protected:
  void onEnable() override {
    if (subscribe) game::subscribeButtons<&Recorder::Handler>(this, event);
  }
  // Runs even if subscribe was false, which is harmless because removing a listener that never
  // joined changes nothing.
  void onDisable() override { game::unsubscribeButtons<&Recorder::Handler>(this, event); }
};

struct CoreWorld {
  engine::Engine engine{engine::EngineConfig{{}, 3, false}};
  engine::Harness h{engine};
  engine::ScriptedHost* host = nullptr;
  Recorder* main = nullptr;
  Recorder* ui = nullptr;
  bool withHub = true;

  CoreWorld() {
    auto scripted = std::make_unique<engine::ScriptedHost>();
    // The raw pointer is taken before the move, after which the engine's bridge owns the host.
    host = scripted.get();
    engine.bridge().setBackend(std::move(scripted));
    engine.registerScene("Screen", [this](engine::Scene& s) {
      auto& canvas = s.createRoot("Canvas");
      canvas.rect().setSize({1280, 720});
      if (withHub) canvas.createChild("Hub").add<game::EEEvent>();
      main = &canvas.createChild("Main").add<Recorder>();
      ui = &canvas.createChild("Ui").add<Recorder>();
      // Set after add, yet in time: the controller subscribes when it is enabled, which comes
      // after this builder has set the event.
      ui->event = game::eventName::kBtnHandlerInUI;
      // Centres lie at -500, -300 and -100. With a width of 150 the buttons stay 50 apart, so a
      // tap hits just one.
      float x = -500;
      for (auto [name, type] : {std::pair{"MainBtn", game::BtnType::BtnHandler},
                                {"UiBtn", game::BtnType::BtnHandlerInUI},
                                {"TrainBtn", game::BtnType::BtnHandlerInTrain}}) {
        auto& b = canvas.createChild(name);
        b.rect().setAnchoredPosition({x, 0});
        b.rect().setSize({150, 60});
        x += 200;
        b.add<engine::Image>();
        b.add<engine::Button>();
        auto& han = b.add<game::BtnHan>();
        han.Type = type;
        han.BtnName = std::string(name) + "Name";
      }
      return true;
    });
  }
  void open() { h.load("Screen"); }
  void tap(const std::string& name) {
    std::string why;
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(h.tap("Canvas/" + name, &why)) << why;
  }
};

}  // namespace core_test
