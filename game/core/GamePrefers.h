#pragma once
// The first-run component of the start screen. Each time it is created it sends
// "Talvo_Start" and, when no non-empty player name is stored, writes the default profile.
// It never writes "myName", "PlayerNum", "LoginTime" or the mute switches.
#include "engine/scene/Component.h"

namespace game {

class GamePrefers : public engine::Component {
 public:
  const char* typeName() const override { return "GamePrefers"; }

 protected:
  void onCreate() override;
};

// Writes the default profile, in the fixed order.
void writeFirstRunProfile();

}  // namespace game
