#pragma once
// A whole game in a test: a fresh engine context with a memory store, the scripted host,
// a fixed date, a LAN network and a fixed seed; the game's components and scene files
// registered. Drive it through `h` (tap, type, waitGame...) as a player would.
#include <gtest/gtest.h>

#include "engine/bridge/ScriptedHost.h"
#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "game/GameSetup.h"
#include "game/core/Feedback.h"

namespace testing_support {

struct GameWorld {
  engine::Engine engine{engine::EngineConfig{{}, 7, false}};
  engine::Harness h{engine};
  engine::ScriptedHost* host = nullptr;

  explicit GameWorld(std::int32_t date = 20261229) {
    auto scripted = std::make_unique<engine::ScriptedHost>();
    host = scripted.get();
    engine.bridge().setBackend(std::move(scripted));
    engine.calendar().setFixed(date);
    engine.network().force(engine::Reachability::LocalAreaNetwork);
    game::registerGame(engine);
  }

  engine::PrefStore& prefs() { return engine.prefs(); }
  // Loads a screen and lets it settle (creation, overlay, first frame).
  void open(const std::string& scene) {
    h.load(scene);
    h.frames(1);
  }
  // Delivers a host answer the way the host would, then lets it run.
  void answer(const std::string& object, const std::string& method, const std::string& arg) {
    engine.bridge().post({object, method, arg});
    h.frames(1);
  }
  template <class T>
  T* find(const std::string& path) {
    auto* o = h.find(path);
    return o ? o->get<T>() : nullptr;
  }
  // Taps and fails the test with the reason when the tap cannot be done.
  void tap(const std::string& path) {
    std::string why;
    ASSERT_TRUE(h.tap(path, &why)) << why;
  }
  std::string text(const std::string& path) { return h.property(path, "text").value_or("(no text)"); }
  bool shown(const std::string& path) { return h.property(path, "active").value_or("false") == "true"; }
  // The hub overlay's toast (a change that went through), or "" when none is shown.
  std::string toast() { return shown("UiCanvas/Toast") ? text("UiCanvas/Toast/ToastText") : ""; }
  // Lets the values that a change counts up (or down) reach their new texts.
  void settle() { h.waitGame(game::Feedback::kRollSeconds + 0.05); }
  // Whether a line of the engine's log contains `part`.
  bool logMentions(const std::string& part) {
    for (const auto& l : engine.log().lines())
      if (l.text.find(part) != std::string::npos) return true;
    return false;
  }
  // The analytics events sent so far, as "name=value".
  std::vector<std::string> events() {
    std::vector<std::string> out;
    for (auto& c : host->callsOf("SendEvent"))
      if (c.args.size() == 2) out.push_back(c.args[0] + "=" + c.args[1]);
    return out;
  }
  bool sent(const std::string& name, const std::string& value = "1") {
    for (auto& e : events())
      if (e == name + "=" + value) return true;
    return false;
  }
};

}  // namespace testing_support
