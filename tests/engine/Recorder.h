/*
 * Gives lifecycle tests a component that writes a tagged word to a journal when a notification
 * reaches it, so one string comparison checks the order across objects and scenes. Where a hook
 * also has a callback for the test, the word is written first, so whatever the callback causes
 * comes after it. The component keeps only a reference to the journal, which must outlive it.
 */
#pragma once
// A component that records its notifications into a shared journal, for lifecycle tests.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Timer.h"

namespace testing_support {

struct Journal {
  std::vector<std::string> lines;
  void add(std::string s) { lines.push_back(std::move(s)); }
  std::string joined() const {
    std::string out;
    for (auto& l : lines) out += (out.empty() ? "" : " ") + l;
    return out;
  }
};

class Recorder : public engine::Component {
 public:
  Recorder(Journal& j, std::string tag, bool tick = false) : j_(j), tag_(std::move(tag)), tick_(tick) {
    // Registered by name, which is how both callMethod and a host message reach it.
    method("Ping", [this](const std::string& arg) {
      j_.add(tag_ + ".Ping(" + arg + ")");
      if (whenPinged) whenPinged();
    });
  }
  std::function<void()> whenCreated, whenStarted, whenTicked, whenPinged;
  // Pings itself when it runs out.
  engine::Timer pingLater{*this, [this] { callMethod("Ping"); }};

 protected:
  void onCreate() override {
    j_.add(tag_ + ".create");
    if (whenCreated) whenCreated();
  }
  void onEnable() override { j_.add(tag_ + ".enable"); }
  void onStart() override {
    j_.add(tag_ + ".start");
    if (whenStarted) whenStarted();
  }
  void onDisable() override { j_.add(tag_ + ".disable"); }
  void onDestroy() override { j_.add(tag_ + ".destroy"); }
  void onFixedTick() override {
    j_.add(tag_ + ".tick");
    if (whenTicked) whenTicked();
  }
  bool ticks() const override { return tick_; }

 private:
  Journal& j_;
  std::string tag_;
  bool tick_;
};

}  // namespace testing_support
