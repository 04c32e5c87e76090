#pragma once
// The training screen in a test: a whole game with the first-run profile and the sound root,
// opened on "TrainScene" with its hub overlay, and the moves a player makes there.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Widgets.h"
#include "game/audio/MusicOfMy.h"
#include "game/core/GamePrefers.h"
#include "game/screens/hub/ManagerUi.h"
#include "tests/support/GameWorld.h"

namespace traintest {

// What a player can see and tap on the training screen.
inline std::string course(int n) { return "Canvas/Courses/Train" + std::to_string(n); }
inline std::string hero(int slot) { return "Canvas/Fighters/Slot" + std::to_string(slot) + "/Hero"; }
inline constexpr const char* kVideoRoot = "Canvas/TrainVideoRoot";
inline constexpr const char* kVideo = "Canvas/TrainVideoRoot/Video";
inline constexpr const char* kForce = "Canvas/TrainVideoRoot/ForceBadge/ForceText";
inline constexpr const char* kRoads = "Canvas/TrainVideoRoot/RoadChooseBtnRoot";
inline constexpr const char* kLeftRoad = "Canvas/TrainVideoRoot/RoadChooseBtnRoot/LeftRoad";
inline constexpr const char* kRightRoad = "Canvas/TrainVideoRoot/RoadChooseBtnRoot/RightRoad";
inline constexpr const char* kLeftArrow = "Canvas/TrainVideoRoot/LeftArrow";
inline constexpr const char* kRightArrow = "Canvas/TrainVideoRoot/RightArrow";
inline constexpr const char* kPausePanel = "Canvas/PausePanel";
inline constexpr const char* kCountdown = "Canvas/PausePanel/Box/PauseCdText";
inline constexpr const char* kWinPanel = "Canvas/WinPanel";
inline constexpr const char* kWinGold = "Canvas/WinPanel/Box/WinGoldText";
inline constexpr const char* kWinDia = "Canvas/WinPanel/Box/WinDiaText";
inline constexpr const char* kWinReplay = "Canvas/WinPanel/Box/ReplayBtn";
inline constexpr const char* kWinQuit = "Canvas/WinPanel/Box/QuitBtn";
inline constexpr const char* kLosePanel = "Canvas/LosePanel";
inline constexpr const char* kLoseReplay = "Canvas/LosePanel/Box/ReplayBtn";
inline constexpr const char* kLoseHint = "Canvas/LosePanel/Box/Hint";
inline constexpr const char* kLoseQuit = "Canvas/LosePanel/Box/QuitBtn";

// The course video pause points at which a road choice is offered.
inline const std::vector<int> kChoiceFrames{45, 110, 190, 380, 440};

struct TrainWorld : testing_support::GameWorld {
  // What one run showed: the result panel and the frame on which each road choice came up.
  struct Run {
    std::string result;  // "Win", "Lose" or "none" (no panel within the time limit)
    std::vector<int> choiceFrames;
  };

  // `prepare` runs on the store after the first-run profile, before the screen opens.
  template <class Prepare>
  explicit TrainWorld(Prepare prepare) {
    game::writeFirstRunProfile();
    prefs().setString("myName", "Tester");
    prepare(prefs());
    game::MusicOfMy::Init();
    open("TrainScene");
  }
  TrainWorld() : TrainWorld([](engine::PrefStore&) {}) {}

  engine::VideoPlayer* video() { return find<engine::VideoPlayer>(kVideo); }
  game::ManagerUi* hub() { return engine.findComponent<game::ManagerUi>(); }
  bool locked() {
    auto* ui = hub();
    return ui && ui->LockPanelRoot && ui->LockPanelRoot->active();
  }
  bool logged(const std::string& line) { return engine.log().has(line); }

  // True when the effect or music at `path` started within the last tenth of a second (real
  // time) and sounds.
  bool justStarted(const std::string& path) {
    auto* dev = dynamic_cast<engine::HeadlessAudioDevice*>(&engine.audio());
    for (auto* pool : {&game::musicState().effectsDic, &game::musicState().musicsDic})
      for (auto& [p, src] : *pool)
        if (p == path) return dev->audible(src->channel()) && dev->position(src->channel()) < 0.1;
    return false;
  }

  // Runs frames of `frameSeconds` real seconds until a road choice is offered (true) or a
  // result panel shows or `limit` game seconds pass (false).
  bool runToRoadChoice(double frameSeconds = engine::Harness::kFrame, double limit = 40) {
    const double until = engine.gameTime() + limit;
    while (engine.gameTime() < until) {
      h.frames(1, frameSeconds);
      if (shown(kRoads)) return true;
      if (shown(kWinPanel) || shown(kLosePanel)) return false;
    }
    return false;
  }

  // After a course button or "Replay": waits out the countdown and takes the roads in
  // `roads` ("LLLRL": L left, R right) at the road choices, until a result shows.
  Run playRoads(std::string_view roads, double frameSeconds = engine::Harness::kFrame) {
    Run run;
    for (char road : roads) {
      if (!runToRoadChoice(frameSeconds)) break;
      run.choiceFrames.push_back(video()->frameIndex());
      tap(road == 'L' ? kLeftRoad : kRightRoad);
    }
    if (!shown(kWinPanel) && !shown(kLosePanel)) runToRoadChoice(frameSeconds);
    run.result = shown(kWinPanel) ? "Win" : shown(kLosePanel) ? "Lose" : "none";
    return run;
  }
  Run play(int courseNumber, std::string_view roads, double frameSeconds = engine::Harness::kFrame) {
    tap(course(courseNumber));
    return playRoads(roads, frameSeconds);
  }
};

}  // namespace traintest
