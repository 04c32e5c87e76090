/*
 * Drives a training run as a state machine on GameSitu: buttons and the countdown timer move it
 * on, and the fixed tick looks at the video only while it is kVideoRunning. Run decides what a
 * pause point means, and this code turns the answer into panels, labels, sounds and, for a win, a
 * payment through CourseProgress. StartCourse has to set Run.TrainIndex before GameStart, which
 * clears the last run's missed target and starts the countdown. A loss by the rules and a video
 * fault share one lose panel, which SetLoseReason prepares for either case.
 */
#include "game/screens/training/ManagerTrain.h"

#include <algorithm>
#include <iterator>

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Widgets.h"
#include "game/audio/Cues.h"
#include "game/audio/MusicOfMy.h"
#include "game/core/BtnHan.h"
#include "game/core/EEEvent.h"
#include "game/core/Keys.h"
#include "game/core/Show.h"
#include "game/core/StaticMes.h"
#include "game/screens/hub/ManagerUi.h"
#include "game/screens/hub/ScreenNames.h"
#include "game/screens/training/CourseProgress.h"
#include "game/screens/training/TrainTexts.h"

namespace game {

namespace {

constexpr const char* kWho = "TrainScene: ";

// An unknown cue gives an empty path instead of null, so the result can be handed straight to
// StopEffect.
const char* cuePath(const char* name) {
  const Cue* c = findCue(name);
  return c ? c->path : "";
}

// The course number at the end of a course button's name ("Train2" -> 2); 0 when there is none.
int courseNumberOf(const std::string& objectName) {
  // A name no longer than the prefix has no digits after it, and stepping over the prefix could
  // pass the end of the text.
  if (objectName.size() <= train::kCourseButtonPrefix.size()) return 0;
  const char* first = objectName.data() + train::kCourseButtonPrefix.size();
  const char* last = objectName.data() + objectName.size();
  int n = 0;
  auto [end, ec] = std::from_chars(first, last, n);
  // The whole rest of the name must be the number: "Train2x" stops at the x and gives 0, as does a
  // value too large for an int.
  return ec == std::errc() && end == last ? n : 0;
}

}  // namespace

// The course buttons share one route, and so do the two road buttons, so StartCourse and
// ChooseRoad take the object and tell the buttons apart by its name. Replay and TrainQuit need no
// object.
const ButtonRoute<ManagerTrain> ManagerTrain::kRoutes[] = {
    {train::btn::kTrain, &ManagerTrain::StartCourse},
    {train::btn::kRoadChooseBtn, &ManagerTrain::ChooseRoad},
    {train::btn::kReplay, &ManagerTrain::Replay},
    {train::btn::kTrainQuit, &ManagerTrain::TrainQuit},
};

ManagerTrain::ManagerTrain() = default;

// The strings are the keys that the layout binds by, so they must change together with the scene
// file, while the members can be renamed freely. MyWinPanel is held by value and described by its
// own function.
void ManagerTrain::describe(engine::Fields<ManagerTrain>& f) {
  f.refs("HeroImages", &ManagerTrain::HeroImages);
  f.refs("TrainChooseBtns", &ManagerTrain::TrainChooseBtns);
  f.ref("TrainVideoRoot", &ManagerTrain::TrainVideoRoot);
  f.ref("ForceText", &ManagerTrain::ForceText);
  f.ref("MyVideo", &ManagerTrain::MyVideo);
  f.ref("PausePanel", &ManagerTrain::PausePanel);
  f.ref("RoadChooseBtnRoot", &ManagerTrain::RoadChooseBtnRoot);
  f.ref("LeftArrow", &ManagerTrain::LeftArrow);
  f.ref("RightArrow", &ManagerTrain::RightArrow);
  f.ref("PauseCdText", &ManagerTrain::PauseCdText);
  f.record("MyWinPanel", &ManagerTrain::MyWinPanel, WinPanelRoot::describe);
  f.ref("MyLosePanel", &ManagerTrain::MyLosePanel);
  f.ref("LoseHint", &ManagerTrain::LoseHint);
  f.ref("LoseReplayBtn", &ManagerTrain::LoseReplayBtn);
  f.ref("TargetText", &ManagerTrain::TargetText);
  f.ref("CheckFlash", &ManagerTrain::CheckFlash);
  f.ref("Shortfall", &ManagerTrain::Shortfall);
  f.refs("CourseMarks", &ManagerTrain::CourseMarks);
}

// ---- lifecycle ------------------------------------------------------------------------------

void ManagerTrain::onCreate() {
  // Kept before a run can change the label: SetLoseReason writes the video fault into the same
  // text and needs the layout's words back for an ordinary loss.
  if (LoseHint) loseHint_ = LoseHint->text();
  StaticMes::SoundShow(cue::kNormalMusic);
  engine().loadScene(screen::kUi, engine::LoadMode::Additive);
  for (auto& p : StaticMes::LoadHeroImage(0)) HeroPics.push_back(p);
  // Course n lands at index n - 1, the same index that Run.TrainIndex uses.
  for (int n = 1; n <= kCourseCount; ++n)
    VideoList.push_back(engine().resources().video(train::fill(train::text::kVideoPath, {std::to_string(n)})));
  if (MyVideo) {
    // WatchPausePoint waits for the exact frame. If the player stepped over one, the run would
    // wait until the video finished and then end as a fault.
    std::vector<int> frames;
    for (const auto& point : train::VideoPausePoint) frames.push_back(int(point.frame));
    MyVideo->setWatchFrames(std::move(frames));
  } else {
    engine().log().error(std::string(kWho) + "ManagerTrain has no MyVideo; every course will end as a loss. "
                         "Point MyVideo at the object carrying the VideoPlayer in TrainScene.json");
  }
}

void ManagerTrain::onStart() {
  // MyUi may stay null: every use tests it, so a run also works without the overlay.
  MyUi = engine().findComponent<ManagerUi>();
  if (!MyUi) engine().log().warn(std::string(kWho) + "no hub overlay (ManagerUi) found; coins and the lock panel are not shown");
  ShowFighters();
  InitTrainSitu();
}

void ManagerTrain::onEnable() { subscribeButtons<&ManagerTrain::TrainSceneBtn>(this, eventName::kBtnHandler); }
void ManagerTrain::onDisable() { unsubscribeButtons<&ManagerTrain::TrainSceneBtn>(this, eventName::kBtnHandler); }

void ManagerTrain::ShowFighters() {
  auto& prefs = engine().prefs();
  for (int i = 0; i < kFighterSlots && i < int(HeroImages.size()); ++i) {
    engine::Image* image = HeroImages[i];
    if (!image) continue;
    const std::int32_t k = prefs.getInt(numbered(key::kFighter, i + 1));
    // Hero numbers count from 1 and pictures from 0, so hero 3 shows HeroPics[2]. A number outside
    // the loaded set clears the picture, so that the layout's own image is not taken for a chosen
    // fighter.
    if (k >= 1 && k <= int(HeroPics.size())) {
      image->picture = HeroPics[k - 1];
      continue;
    }
    image->picture = {};
    engine().log().error(std::string(kWho) + "fighter slot " + std::to_string(i + 1) + " holds hero number " +
                         std::to_string(k) + ", not 1 to " + std::to_string(kHeroCount) +
                         "; its picture stays empty. Put a hero into the slot on the hero screen");
  }
}

namespace {
// A locked course says how to open it: the course whose first win opens it.
std::string lockedMark(int n) {
  // Searches the rewards backwards, from the opened course to the one that opens it: if the reward
  // of course 1 opens 2, the mark on course 2 names course 1.
  for (int k = 1; k <= kCourseCount; ++k)
    if (train::kCourseRewards[k - 1].opens == n) return train::fill(train::text::kMarkLocked, {std::to_string(k)});
  // No reward opens this course, so the mark cannot name one.
  return train::text::kMarkLockedAlone;
}
}  // namespace

// Runs at the start and again after each win, when a payment may have opened a course. Buttons and
// marks are tested separately, so a short list or an unset entry leaves the others working.
void ManagerTrain::InitTrainSitu() {
  auto& prefs = engine().prefs();
  for (int n = 1; n <= kCourseCount; ++n) {
    const std::int32_t s = train::CourseProgress::state(prefs, n);
    engine().log().info(train::fill(train::text::kSitu, {std::to_string(n), std::to_string(s)}));
    if (n - 1 < int(TrainChooseBtns.size()) && TrainChooseBtns[n - 1])
      TrainChooseBtns[n - 1]->interactable = s > train::kLocked;
    if (n - 1 < int(CourseMarks.size()) && CourseMarks[n - 1]) {
      engine::Text* mark = CourseMarks[n - 1];
      // An open course shows no mark: state 1 hides it, 0 shows the locked text and 2 the won
      // text.
      mark->object().setVisible(s != train::kOpen);
      if (s == train::kLocked) mark->setText(lockedMark(n));
      else if (s != train::kOpen) mark->setText(train::text::kMarkWon);
    }
  }
}

// ---- buttons --------------------------------------------------------------------------------

void ManagerTrain::TrainSceneBtn(engine::Object* obj, const std::string& name) {
  routeButton(*this, kRoutes, obj, name);
}

void ManagerTrain::StartCourse(engine::Object* obj) {
  StaticMes::SoundShow(cue::kClick);
  StaticMes::SoundShow(cue::kTrain);
  const std::string objectName = obj ? obj->name() : std::string();
  const int n = courseNumberOf(objectName);
  if (n < 1 || n > kCourseCount) {
    engine().log().error(std::string(kWho) + "course button \"" + objectName + "\" names no course 1 to 3; nothing starts. "
                         "Name course buttons Train1, Train2 and Train3");
    return;
  }
  // The stored state decides here, not the button's look, so a tap that arrives despite a disabled
  // button starts nothing.
  if (!train::CourseProgress::playable(engine().prefs(), n)) {
    engine().log().warn(std::string(kWho) + "course " + std::to_string(n) + " is locked; it does not start");
    return;
  }
  // Course numbers count from 1, TrainIndex from 0. The hub is locked only after both checks have
  // passed, because a refused tap shows no panel from which TrainQuit could release it.
  Run.TrainIndex = n - 1;
  if (MyUi) MyUi->LockUi(true);
  GameStart();
}

void ManagerTrain::ChooseRoad(engine::Object* obj) {
  StaticMes::SoundShow(cue::kClick);
  // The state leaves kWaitingForRoad below, so a second tap on a road button cannot apply another
  // modifier to the same choice.
  if (GameSitu != kWaitingForRoad) return;
  // A name without the left prefix, or no object at all, counts as the right road.
  const bool left = obj && obj->name().starts_with(train::kLeftPrefix);
  startRoutine(ShowArrow(left));
  // The timer only refreshes the label. It reads Run.PlayerPower when it fires, by which time the
  // choice below has been made.
  powerDisplay_.start(kPowerDisplayDelay);
  const train::ModifierResult r = Run.choose(left ? train::Road::Left : train::Road::Right);
  // A faulty modifier is logged and does not stop the run.
  if (!r.fault.empty()) engine().log().warn(std::string(kWho) + r.fault);
  show(RoadChooseBtnRoot, false);
  GameSitu = kVideoRunning;
  if (MyVideo) MyVideo->play();
}

// Run.TrainIndex and the hub's lock stay as they are, so the same course starts again. Both panels
// are hidden because either one may have offered the button.
void ManagerTrain::Replay() {
  StaticMes::SoundShow(cue::kClick);
  StaticMes::SoundShow(cue::kTrain);
  MyWinPanel.SetActive(false);
  show(MyLosePanel, false);
  GameStart();
}

void ManagerTrain::TrainQuit() {
  StaticMes::SoundShow(cue::kClick);
  // The result sounds are stopped before the normal music starts, so that they do not play over it
  // on the course choice.
  MusicOfMy::StopEffect(cuePath(cue::kWin));
  MusicOfMy::StopEffect(cuePath(cue::kLose));
  StaticMes::SoundShow(cue::kNormalMusic);
  MyWinPanel.SetActive(false);
  show(MyLosePanel, false);
  show(TrainVideoRoot, false);
  if (MyUi) MyUi->LockUi(false);
}

// ---- the run --------------------------------------------------------------------------------

void ManagerTrain::GameStart() {
  if (!Run.start(Run.TrainIndex)) {
    engine().log().error(std::string(kWho) + "GameStart without a course chosen; nothing starts");
    return;
  }
  // A miss left from the last run would keep the target badge on the old target and put a wrong
  // shortfall on the lose panel.
  missed_.reset();
  GameSitu = kCountdown;
  Seconds = kCountdownFrom;
  show(PausePanel, true);
  // A second start within a running countdown restarts it.
  countdown_.start(0, 1);
}

// Seconds starts at 4, so the steps give 3, 2 and 1 as numbers, 0 as the start text and -1 as the
// start of the video. The limits -0.9 and -1.9 lie between whole values, which keeps 0 and -1 well
// inside their branches.
void ManagerTrain::CountDown() {
  Seconds -= 1;
  if (Seconds > 0) {
    StaticMes::SoundShow(cue::kCd);
    setLabel(PauseCdText, std::to_string(int(Seconds)));
  } else if (Seconds > -0.9f) {
    StaticMes::SoundShow(cue::kBattleStart);
    setLabel(PauseCdText, train::text::kGameStart);
  } else if (Seconds > -1.9f) {
    // The timer repeats, so it must be stopped here or further steps would follow while the video
    // runs.
    countdown_.cancel();
    show(PausePanel, false);
    GameSitu = kVideoRunning;
    if (MyVideo) {
      MyVideo->clearClip();
      MyVideo->setClip(ClipOf(Run.TrainIndex));
    }
    // The view has to be visible before the next fixed tick, since WatchPausePoint ends the run as
    // a fault when the player is on a hidden object.
    show(TrainVideoRoot, true);
    setLabel(ForceText, train::fill(train::text::kForce, {std::to_string(train::kStartPower)}));
    ShowNextTarget();
    if (CheckFlash) CheckFlash->object().setVisible(false);
    if (MyVideo) MyVideo->play();
  }
}

// An index outside the loaded list still gets a reference with the course's path, numbered from 1:
// index 0 names course 1.
engine::VideoClipRef ManagerTrain::ClipOf(int trainIndex) const {
  if (trainIndex >= 0 && trainIndex < int(VideoList.size())) return VideoList[trainIndex];
  return {train::fill(train::text::kVideoPath, {std::to_string(trainIndex + 1)}), {}};
}

void ManagerTrain::onFixedTick() {
  if (GameSitu == kVideoRunning) WatchPausePoint();
}

void ManagerTrain::WatchPausePoint() {
  // A missing clip and a hidden player are ruled out first, because the frame number is of use
  // only for a player that can run.
  if (!MyVideo || !MyVideo->hasClip()) return EndWithoutVideo("could not be played");
  if (!MyVideo->isEnabled()) return EndWithoutVideo("is on a hidden object and cannot run");
  // Away from the due frame there is nothing to do but wait, unless the video has finished, as
  // then the frame can no longer come.
  if (float(MyVideo->frameIndex()) != Run.dueFrame()) {
    if (MyVideo->finished())
      EndWithoutVideo("ended at frame " + std::to_string(MyVideo->frameIndex()) + " before pause point " +
                      std::to_string(int(Run.dueFrame())));
    return;
  }
  // Reaching the frame number is not enough: the picture must be showable too, or the player would
  // be asked to act on a frame that is not on the screen.
  if (!MyVideo->canShow(MyVideo->frameIndex()))
    return EndWithoutVideo("stops before pause point " + std::to_string(MyVideo->frameIndex()) +
                           " (its file ends or cannot be decoded there)");
  // The picture stands still while the rule acts. Checked and Passed resume it at once, a road
  // choice leaves that to ChooseRoad, and after Lost or Won it stays paused behind the result
  // panel.
  MyVideo->pause();
  switch (Run.arrive()) {
    case train::TrainRun::Arrival::RoadChoice:
      show(RoadChooseBtnRoot, true);
      GameSitu = kWaitingForRoad;
      break;
    case train::TrainRun::Arrival::Checked: {
      const auto& c = Run.lastCheck();
      engine().log().warn(train::fill(train::text::kCheck, {std::to_string(c.power), std::to_string(c.target)}));
      engine().log().warn(train::fill(train::text::kIsLose, {train::boolText(c.isLose)}));
      // Only the first miss is kept, and reaching the target exactly is no miss. It has to be
      // stored before ShowNextTarget, which reads it. The run itself goes on until Run reports its
      // end.
      if (c.power < c.target && !missed_) missed_ = c;
      startRoutine(FlashCheck(c));
      ShowNextTarget();
      MyVideo->play();
      break;
    }
    case train::TrainRun::Arrival::Passed:
      MyVideo->play();
      break;
    case train::TrainRun::Arrival::Lost:
      EndRun(false);
      break;
    case train::TrainRun::Arrival::Won:
      EndRun(true);
      break;
    case train::TrainRun::Arrival::None:
      break;
  }
}

// The state changes first, so the fixed tick stops watching and a win is paid once.
void ManagerTrain::EndRun(bool won) {
  GameSitu = kFinished;
  if (won) {
    TrainWin();
    engine().log().info(train::text::kWin);
  } else {
    TrainLose();
    engine().log().info(train::text::kLose);
  }
}

// Ends the run without TrainLose, which would put back the layout's text and offer Replay. The
// state becomes kFinished, so the fault is reported once and not on every tick.
void ManagerTrain::EndWithoutVideo(const std::string& why) {
  engine().log().error(std::string(kWho) + "the video of course " + std::to_string(Run.TrainIndex + 1) + " " + why +
                       "; the run ends as a loss");
  if (MyVideo) MyVideo->pause();
  GameSitu = kFinished;
  StaticMes::SoundShow(cue::kLose);
  SetLoseReason(true);
  show(MyLosePanel, true);
  engine().log().info(train::text::kLose);
}

void ManagerTrain::SetLoseReason(bool videoFault) {
  setLabel(LoseHint, videoFault ? std::string(train::text::kCannotPlay) : loseHint_);
  show(LoseReplayBtn, !videoFault);
  if (Shortfall) {
    // The shortfall needs a recorded miss, so a loss without one hides the line, as does a video
    // fault.
    bool named = !videoFault && missed_;
    Shortfall->object().setVisible(named);
    // The difference is made in 64 bits, since a power far below zero could overflow 32 bits. A
    // target of 30 missed with a power of 25 names 30 and 5.
    if (named)
      Shortfall->setText(train::fill(train::text::kShortfall, {std::to_string(missed_->target),
                                                             std::to_string(std::int64_t(missed_->target) - missed_->power)}));
  }
}

void ManagerTrain::ShowNextTarget() {
  if (!TargetText || Run.TrainIndex < 0 || Run.TrainIndex >= kCourseCount) return;
  // A missed target decides the run: the badge keeps naming it until the run ends, rather
  // than offering a next target that can no longer win.
  if (missed_) {
    setLabel(TargetText, train::fill(train::text::kTarget, {std::to_string(missed_->target)}));
    return;
  }
  // The last target check before PauseIndex gives the next target. Before the first check it is 0;
  // after the check with `which` 0 it is 1; after the last check std::min holds it at the last
  // target instead of reading past the row.
  int next = 0;
  for (int i = 0; i < Run.PauseIndex && i < int(std::size(train::VideoPausePoint)); ++i)
    if (train::VideoPausePoint[i].stop == train::Stop::TargetCheck) next = train::VideoPausePoint[i].which + 1;
  next = std::min(next, train::kTargets - 1);
  setLabel(TargetText, train::fill(train::text::kTarget, {std::to_string(train::TrainTarget[Run.TrainIndex][next])}));
}

// The check is taken by value because a routine can outlive the call that started it, while the
// caller's reference points into Run.
engine::Routine ManagerTrain::FlashCheck(train::TrainRun::Check check) {
  if (!CheckFlash) co_return;
  bool passed = check.power >= check.target;
  CheckFlash->color = passed ? engine::Color{0.13f, 0.50f, 0.22f, 0.94f} : engine::Color{0.72f, 0.15f, 0.13f, 0.94f};
  // The words are optional: without a Text on the same object the colour alone tells the result.
  if (auto* words = CheckFlash->object().get<engine::Text>())
    words->setText(train::fill(passed ? train::text::kPassed : train::text::kMissed, {std::to_string(check.target)}));
  CheckFlash->object().setVisible(true);
  co_await engine::wait(kFlashSeconds);
  CheckFlash->object().setVisible(false);
}

void ManagerTrain::UpdatePlayerPw() {
  setLabel(ForceText, train::fill(train::text::kForce, {std::to_string(Run.PlayerPower)}));
}

// Runs beside the video, as ChooseRoad does not wait for it. Each round ends with the arrow
// hidden, so nothing is left to clear afterwards.
engine::Routine ManagerTrain::ShowArrow(bool left) {
  engine::Object* arrow = left ? LeftArrow : RightArrow;
  if (!arrow) co_return;
  for (int i = 0; i < kArrowBlinks; ++i) {
    arrow->setVisible(true);
    co_await engine::wait(kArrowOn);
    arrow->setVisible(false);
    co_await engine::wait(kArrowOff);
  }
}

// ---- results --------------------------------------------------------------------------------

void ManagerTrain::TrainWin() {
  StaticMes::SoundShow(cue::kWin);
  const int n = Run.TrainIndex + 1;
  MyWinPanel.SetNum(n);
  MyWinPanel.SetActive(true);
  // The payment must come before InitTrainSitu, which reads the stored states; the other way round
  // a newly opened course would still look locked. The win panel gets only the course number, so
  // the returned reward is not needed here.
  train::CourseProgress::payWin(engine().prefs(), n);
  if (MyUi) MyUi->UpdateMoney();
  InitTrainSitu();
}

void ManagerTrain::TrainLose() {
  StaticMes::SoundShow(cue::kLose);
  // Set before the panel appears, so the text of an earlier video fault does not show on an
  // ordinary loss.
  SetLoseReason(false);
  show(MyLosePanel, true);
}

}  // namespace game
