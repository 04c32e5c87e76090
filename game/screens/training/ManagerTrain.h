#pragma once
// The training screen controller ("TrainScene"): the three course buttons, the countdown, the
// course video with its pause points, the road choices and the result panels.
//
// A run: a course button ("Train") locks the hub overlay (ManagerUi::LockUi) and starts the
// countdown, a timer calling CountDown every second of game time: 3, 2, 1, "Game Start!",
// then the course video starts from frame 0. On every fixed tick while the video runs the
// pause-point watch compares the frame shown with the pause point due next and lets the
// course rule (TrainRun) act on it: a road choice pauses the video until a road button
// ("RoadChooseBtn") is tapped; a target check and a passed half-way decision go on at once;
// a decision that ends the run calls TrainWin or TrainLose, which show a result panel. The
// result panels offer "Replay" (the same course from the countdown) and "TrainQuit" (back to
// the course choice, which releases the hub's lock).
//
// The video player watches the pause points' frames, so none passes unseen at any time
// scale or after a hitch. A run never stays behind the lock: a course video that is missing
// or cannot be played, that ends before the final decision, or whose file (or decoding)
// stops before a pause point's frame, ends the run when that frame is due, with a log line
// and the lose panel saying "This course cannot be played: its video is missing or
// damaged." without "Replay" (it would fail the same way); "TrainQuit" leaves as usual.
//
// The run's own values (TrainIndex, PauseIndex, ScoreIndex, PlayerPower, isLose) live in
// `Run`; the pause points, targets and road modifiers in TrainCourse.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/ButtonRouter.h"
#include "engine/time/Routine.h"
#include "engine/time/Timer.h"
#include "game/screens/training/TrainRun.h"
#include "game/screens/training/WinPanelRoot.h"

namespace engine {
class Button;
class Image;
class Text;
class VideoPlayer;
}  // namespace engine

namespace game {

class ManagerUi;

class ManagerTrain : public engine::Component {
 public:
  // GameSitu values.
  static constexpr std::int32_t kCountdown = 0;
  static constexpr std::int32_t kVideoRunning = 1;
  static constexpr std::int32_t kWaitingForRoad = 2;
  static constexpr std::int32_t kFinished = 3;
  static constexpr float kCountdownFrom = 4;
  static constexpr double kPowerDisplayDelay = 0.75;  // game seconds from a choice to the label
  static constexpr int kArrowBlinks = 4;
  static constexpr double kArrowOn = 0.2, kArrowOff = 0.1;

  ManagerTrain();
  const char* typeName() const override { return "ManagerTrain"; }
  static void describe(engine::Fields<ManagerTrain>& f);

  // Layout references.
  std::vector<engine::Image*> HeroImages;        // fighter slots 1..3
  std::vector<engine::Button*> TrainChooseBtns;  // courses 1..3
  engine::Object* TrainVideoRoot = nullptr;      // the video view
  engine::Text* ForceText = nullptr;             // the power label
  engine::VideoPlayer* MyVideo = nullptr;
  engine::Object* PausePanel = nullptr;          // the countdown panel
  engine::Object* RoadChooseBtnRoot = nullptr;   // holds the two road buttons
  engine::Object* LeftArrow = nullptr;
  engine::Object* RightArrow = nullptr;
  engine::Text* PauseCdText = nullptr;           // the countdown text
  WinPanelRoot MyWinPanel;
  engine::Object* MyLosePanel = nullptr;
  engine::Text* LoseHint = nullptr;          // the lose panel's text
  engine::Object* LoseReplayBtn = nullptr;   // the lose panel's "Replay"
  // Presentation only: the next target beside the power, a flash at each target check, the
  // missed target and the shortfall on the lose panel, and a mark on each course button
  // (locked / won).
  engine::Text* TargetText = nullptr;
  engine::Image* CheckFlash = nullptr;       // its Text component carries the words
  engine::Text* Shortfall = nullptr;
  std::vector<engine::Text*> CourseMarks;    // courses 1..3
  static constexpr double kFlashSeconds = 1.2;

  // Filled when created / before the first frame.
  std::vector<engine::VideoClipRef> VideoList;  // courses 1..3
  std::vector<engine::Picture> HeroPics;        // the hero sprite set
  ManagerUi* MyUi = nullptr;

  std::int32_t GameSitu = kCountdown;
  float Seconds = kCountdownFrom;  // the countdown value
  train::TrainRun Run;

  // Logs "Train{n} Situ:{s}" for each course and makes its button interactable exactly when
  // the course can be started.
  void InitTrainSitu();
  // The button handler, subscribed to "BtnHandler" while enabled.
  void TrainSceneBtn(engine::Object* obj, const std::string& name);
  // Starts the chosen course (Run.TrainIndex) from the countdown, power 10.
  void GameStart();
  // One countdown step; its timer calls it every second from GameStart.
  void CountDown();
  // Blinks the left (true) or right arrow four times: 1.2 s of game time.
  engine::Routine ShowArrow(bool left);
  // Shows "Target N passed!" (green) or "Target N missed!" (red) for kFlashSeconds.
  engine::Routine FlashCheck(train::TrainRun::Check check);
  // TargetText := the target the run meets next (the last one once both are checked); once
  // a target is missed, that target, since the run is lost.
  void ShowNextTarget();
  // ForceText := "Force:{power}"; its timer calls it 0.75 s after a road choice.
  void UpdatePlayerPw();
  // The results, called by the pause-point watch once GameSitu is kFinished.
  void TrainWin();
  void TrainLose();

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  bool ticks() const override { return true; }
  void onFixedTick() override;

 private:
  void StartCourse(engine::Object* obj);
  void ChooseRoad(engine::Object* obj);
  void Replay();
  void TrainQuit();
  void WatchPausePoint();
  void EndRun(bool won);
  void EndWithoutVideo(const std::string& why);
  // The lose panel's text and Replay: the layout's own for a loss, or the video's fault.
  void SetLoseReason(bool videoFault);
  std::string loseHint_;  // the layout's text of LoseHint
  std::optional<train::TrainRun::Check> missed_;  // the run's first missed target check
  void ShowFighters();
  engine::VideoClipRef ClipOf(int trainIndex) const;

  static const ButtonRoute<ManagerTrain> kRoutes[];
  // The countdown's steps, and the power display after a road choice.
  engine::Timer countdown_{*this, [this] { CountDown(); }};
  engine::Timer powerDisplay_{*this, [this] { UpdatePlayerPw(); }};
};

}  // namespace game
