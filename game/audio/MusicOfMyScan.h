#pragma once
// The audio scan: from its first frame on, calls MusicOfMy::DisableOverAudio at once and then
// every 0.5 s of game time (its timer calls ScanSound), for the rest of the run.
#include "engine/scene/Component.h"
#include "engine/time/Timer.h"

namespace game {

class MusicOfMyScan : public engine::Component {
 public:
  const char* typeName() const override { return "MusicOfMyScan"; }
  static constexpr double kPeriod = 0.5;
  void ScanSound();

 protected:
  void onStart() override;

 private:
  engine::Timer scan_{*this, [this] { ScanSound(); }};
};

}  // namespace game
