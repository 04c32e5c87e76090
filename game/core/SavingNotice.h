#pragma once
// The notice that progress is not being saved: a banner at the top of every screen, the
// battle too, for as long as the store cannot write (`prefs().health().notSaving`); it goes
// with the first frame after the writes have reached the file. When the folder holds progress
// this run never read (`health().notThisRun`), it says that a restart loads it instead. Meanwhile it asks the store
// every kRetrySeconds of real time to write what it keeps (`flush()`), so that a folder that
// can be written again is used without waiting for the player's next change.
//
// It lives in the persistent scene, which survives every load and is drawn over every
// screen (Engine::persistentScene), so no screen has to carry it. Its picture and text take
// no presses: it blocks nothing under it. `install` (done by registerGame) makes it, once
// per engine context.
#include "engine/scene/Component.h"

namespace engine {
class Engine;
class Object;
class Text;
}  // namespace engine

namespace game {

class SavingNotice : public engine::Component {
 public:
  static constexpr const char* kRootName = "SavingNotice";
  static constexpr const char* kBannerPath = "SavingNotice/Banner";
  static constexpr const char* kText =
      "Progress is not being saved now; it will be once the data folder can be written.";
  // The data folder holds progress this run could not read: nothing is written over it.
  static constexpr const char* kTextNotThisRun =
      "Progress is not saved this run: restart the game to load the progress in its folder.";
  static constexpr double kRetrySeconds = 5;

  static void install(engine::Engine& engine);

  const char* typeName() const override { return "SavingNotice"; }

 protected:
  bool frames() const override { return true; }
  // Frames only while the banner is wrong or shown (it retries then): a game left alone with
  // its progress saved lets the window sleep.
  bool animating() const override;
  void onFrame(double gameDt) override;

 private:
  engine::Object* banner_ = nullptr;
  engine::Text* text_ = nullptr;
  double retryAt_ = -1;  // real time of the next flush; -1 while saving
};

}  // namespace game
