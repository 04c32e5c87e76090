// The end of a training run through taps: what a win pays and opens, that a loss changes
// nothing, "Replay" and "TrainQuit", and runs whose course video is missing, broken or short.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "support/FileBytes.h"
#include "tests/training/TrainWorld.h"

using namespace traintest;
namespace fs = std::filesystem;

namespace {

// The winning roads of each course.
const char* const kWinning[] = {"", "LLLRL", "RLLLL", "LRRLR"};

// The stored state of each course, in course order. In the cases below 0 is a closed course, 1 an
// open one and 2 a won one.
std::vector<std::int32_t> states(engine::PrefStore& p) { return {p.getInt("Train1"), p.getInt("Train2"), p.getInt("Train3")}; }

// One line for each stored entry, whatever its key. Comparing two of these texts also catches keys
// that were added or removed, which checks of known keys would miss.
std::string everything(engine::PrefStore& p) {
  std::string out;
  for (auto& e : p.entries())
    out += e.key + "=" + (std::holds_alternative<std::int32_t>(e.value) ? std::to_string(std::get<std::int32_t>(e.value))
                                                                        : std::get<std::string>(e.value)) + "\n";
  return out;
}

TEST(TrainResult, TheFirstWinOfCourseOnePaysOpensCourseTwoAndTheHubShowsItAtOnce) {
  TrainWorld w;
  ASSERT_EQ(w.hub()->CoinText->text(), "1000");
  auto run = w.play(1, kWinning[1]);
  ASSERT_EQ(run.result, "Win");
  // Checked on the frame the panel appeared, before the player touches anything.
  EXPECT_EQ(w.text(kWinGold), "500");
  EXPECT_EQ(w.text(kWinDia), "25");
  EXPECT_EQ(w.prefs().getInt("Coin"), 1500);
  EXPECT_EQ(w.prefs().getInt("Diamond"), 25);
  EXPECT_EQ(states(w.prefs()), (std::vector<std::int32_t>{2, 1, 0}));
  EXPECT_EQ(w.hub()->CoinText->text(), "1500");
  EXPECT_EQ(w.hub()->DiaText->text(), "25");
  EXPECT_EQ(w.h.property(course(2), "interactable"), "true");
  EXPECT_EQ(w.h.property(course(3), "interactable"), "false");
  EXPECT_TRUE(w.logged("Win"));
  EXPECT_TRUE(w.logged("isLose:False"));
  EXPECT_TRUE(w.logged("Train2 Situ:1"));
  EXPECT_TRUE(w.justStarted("MyS/Win"));
  EXPECT_FALSE(w.shown(kLosePanel));
}

TEST(TrainResult, EveryWinPaysItsCourseAndOnlyAFirstWinChangesTheStates) {
  struct Case {
    int course;
    std::vector<std::int32_t> before, after;
    std::int32_t coins, diamonds;
  };
  // Each course is won once from state 1 and once from state 2. A first win sets the course to 2
  // and opens the next: {2, 1, 0} becomes {2, 2, 1} after course 2. Course 3 has no next course,
  // so only its own state moves.
  const Case cases[] = {
      {1, {1, 0, 0}, {2, 1, 0}, 500, 25},
      {1, {2, 1, 0}, {2, 1, 0}, 500, 25},
      {2, {2, 1, 0}, {2, 2, 1}, 1000, 50},
      {2, {2, 2, 1}, {2, 2, 1}, 1000, 50},
      {3, {2, 2, 1}, {2, 2, 2}, 1500, 75},
      {3, {2, 2, 2}, {2, 2, 2}, 1500, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "course " << c.course << " from " << c.before[0] << c.before[1] << c.before[2]);
    TrainWorld w([&](engine::PrefStore& p) {
      for (int n = 1; n <= 3; ++n) p.setInt("Train" + std::to_string(n), c.before[n - 1]);
    });
    ASSERT_EQ(w.play(c.course, kWinning[c.course]).result, "Win");
    EXPECT_EQ(w.text(kWinGold), std::to_string(c.coins));
    EXPECT_EQ(w.text(kWinDia), std::to_string(c.diamonds));
    EXPECT_EQ(w.prefs().getInt("Coin"), 1000 + c.coins);
    EXPECT_EQ(w.prefs().getInt("Diamond"), c.diamonds);
    EXPECT_EQ(states(w.prefs()), c.after);
    // A button follows the stored state alone: any state above 0 can be chosen, so a won course
    // stays open for another run.
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(w.h.property(course(n), "interactable"), c.after[n - 1] > 0 ? "true" : "false") << n;
  }
}

TEST(TrainResult, ASecondWinAfterReplayPaysAgainAndChangesNoState) {
  TrainWorld w;
  ASSERT_EQ(w.play(1, kWinning[1]).result, "Win");
  w.tap(kWinReplay);
  EXPECT_FALSE(w.shown(kWinPanel));
  // The replay has already started the course, so only the roads are played here. Both wins pay in
  // full: 1000 + 500 + 500 coins and 25 + 25 diamonds.
  ASSERT_EQ(w.playRoads(kWinning[1]).result, "Win");
  EXPECT_EQ(w.prefs().getInt("Coin"), 2000);
  EXPECT_EQ(w.prefs().getInt("Diamond"), 50);
  EXPECT_EQ(states(w.prefs()), (std::vector<std::int32_t>{2, 1, 0}));
  EXPECT_EQ(w.hub()->CoinText->text(), "2000");
}

TEST(TrainResult, ALossChangesNothingStored) {
  // "LRL" falls short at the first target check, while "LLLLL" passes that one and loses later, so
  // both places where a run can be lost are covered.
  for (const char* roads : {"LRL", "LLLLL"}) {
    SCOPED_TRACE(roads);
    TrainWorld w;
    // Taken after the world is set up, so that entries written by its start are not mistaken for
    // effects of the loss.
    const std::string before = everything(w.prefs());
    ASSERT_EQ(w.play(1, roads).result, "Lose");
    EXPECT_EQ(everything(w.prefs()), before);
    EXPECT_EQ(w.hub()->CoinText->text(), "1000");
    EXPECT_TRUE(w.logged("Lose"));
    EXPECT_TRUE(w.logged("isLose:True"));
    EXPECT_TRUE(w.justStarted("MyS/Lose"));
    EXPECT_FALSE(w.shown(kWinPanel));
  }
}

TEST(TrainResult, ReplayStartsTheSameCourseAgainFromTheCountdownAndPowerTen) {
  // Course 2 has to be opened in the store first, as it is closed until course 1 is won.
  TrainWorld w([](engine::PrefStore& p) { p.setInt("Train2", 1); });
  ASSERT_EQ(w.play(2, "LLL").result, "Lose");
  // The lost run leaves the video at frame 300. This makes the later check for frame 0 or 1 proof
  // of a restart, and not of a video that never moved.
  EXPECT_EQ(w.video()->frameIndex(), 300);
  w.tap(kLoseReplay);
  EXPECT_FALSE(w.shown(kLosePanel));
  EXPECT_TRUE(w.shown(kPausePanel));
  EXPECT_EQ(w.text(kCountdown), "3");
  EXPECT_TRUE(w.justStarted("MyS/Click"));
  // Longer than the countdown from 3, so the run is under way when power and video are read.
  w.h.waitGame(4);
  EXPECT_EQ(w.text(kForce), "Force:10");
  EXPECT_LE(w.video()->frameIndex(), 1) << "the video starts again from its first frame";
  auto run = w.playRoads(kWinning[2]);
  EXPECT_EQ(run.choiceFrames, kChoiceFrames);
  EXPECT_EQ(run.result, "Win");
  // 101 against 100 is a narrow win: power carried over from the lost run would change the number
  // logged here.
  EXPECT_TRUE(w.logged("Now PlayerPower:101,TrainTarget:100"));
}

TEST(TrainResult, TrainQuitHidesTheVideoAndReleasesTheLock) {
  struct Case {
    const char* roads;
    const char* quit;
  };
  const Case cases[] = {{"LLLRL", kWinQuit}, {"LRL", kLoseQuit}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roads);
    TrainWorld w;
    w.play(1, c.roads);
    EXPECT_TRUE(w.locked());
    w.tap(c.quit);
    for (const char* p : {kVideoRoot, kWinPanel, kLosePanel, kPausePanel}) EXPECT_FALSE(w.shown(p)) << p;
    EXPECT_FALSE(w.locked());
    EXPECT_TRUE(w.justStarted("MyS/NormalMusic"));
    EXPECT_FALSE(w.justStarted("MyS/Win"));
    EXPECT_FALSE(w.justStarted("MyS/Lose"));
    // Long enough for a countdown or a video that was left running to bring its panel back.
    w.h.waitGame(5);
    EXPECT_FALSE(w.shown(kVideoRoot)) << "nothing runs on after quitting";
    // The course choice works again.
    w.tap(course(1));
    EXPECT_TRUE(w.shown(kPausePanel));
    EXPECT_TRUE(w.locked());
  }
}

// An assets folder for one test: the project's assets with the course 1 video replaced,
// named by TWELVE_HEROES_ASSETS while it lives.
class CourseVideoSwap {
 public:
  // Rebuilds the part of the project's folder tree that a run needs, with links to the real files.
  // "Texture" is a real folder: were it a link, writing the course 1 video would overwrite the
  // project's own. The name and the process id keep cases and parallel test runs apart, and a
  // folder left under the same name is removed first.
  explicit CourseVideoSwap(const std::string& name) {
    const fs::path source(TH_SOURCE_DIR);
    root_ = fs::path(testing::TempDir()) / ("train-assets-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "assets" / "Texture");
    fs::create_directories(root_ / "game");
    for (const char* dir : {"Image", "MyS"}) fs::create_directory_symlink(source / "assets" / dir, root_ / "assets" / dir);
    fs::create_directory_symlink(source / "game" / "scenes", root_ / "game" / "scenes");
    // Course 1 gets no link. The "missing" case is thus complete as it stands, and the others
    // write their own file there.
    for (int n : {2, 3}) {
      const std::string file = "TrainVideo" + std::to_string(n) + ".mp4";
      fs::create_symlink(source / "assets" / "Texture" / file, root_ / "assets" / "Texture" / file);
    }
    const char* old = std::getenv("TWELVE_HEROES_ASSETS");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    if (old) old_ = old;
    hadOld_ = old != nullptr;
    setenv("TWELVE_HEROES_ASSETS", (root_ / "assets").c_str(), 1);
  }
  ~CourseVideoSwap() {
    if (hadOld_) setenv("TWELVE_HEROES_ASSETS", old_.c_str(), 1);
    else unsetenv("TWELVE_HEROES_ASSETS");
    // With an error code a failed removal does not throw out of the destructor. The links are
    // removed without being followed, so the project's assets stay.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path courseOne() const { return root_ / "assets" / "Texture" / "TrainVideo1.mp4"; }

 private:
  fs::path root_;
  std::string old_;
  // Tells a variable that was set but empty from one that was not set, so that the destructor
  // restores exactly what it found.
  bool hadOld_ = false;
};

// A video that cannot carry the course to its end: the run ends at the first pause point it
// cannot show, and the lose panel says why, without a Replay that would fail again.
TEST(TrainResult, ACourseVideoThatIsMissingBrokenShortOrCutEndsTheRunAndSaysSo) {
  struct Case {
    const char* name;
    const char* errorHas;  // in the screen's error line
    int choices;           // road choices still offered
  };
  // The first target check is at frame 250, after three road choices, which is why a video that
  // plays up to there still offers 3. The "short" clip has 200 frames, numbered 0 to 199, so 199
  // is the last one reached.
  const Case cases[] = {
      {"missing", "could not be played", 0},
      {"broken", "could not be played", 0},
      {"cut", "stops before pause point 300", 3},  // the file ends after 270 of its 600 frames
      {"short", "ended at frame 199 before pause point 250", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CourseVideoSwap assets(c.name);
    const std::string kind = c.name;
    if (kind == "broken") std::ofstream(assets.courseOne(), std::ios::binary) << std::string(4096, 'x');
    if (kind == "cut") {
      const std::string whole = readBytes(fs::path(TH_SOURCE_DIR) / "assets/Texture/TrainVideo1.mp4");
      writeBytes(assets.courseOne(), whole.substr(0, 250000));
    }
    if (kind == "short") {
      // The stream is copied without encoding it again, so the clip is a sound video that merely
      // ends early, unlike the file sliced by bytes above.
      const std::string cmd = "ffmpeg -v error -y -i '" + (fs::path(TH_SOURCE_DIR) / "assets/Texture/TrainVideo1.mp4").string() +
                              "' -frames:v 200 -c copy '" + assets.courseOne().string() + "'";
      // The last case: skipping it skips nothing else.
      if (std::system("ffmpeg -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "needs the ffmpeg command to cut a clip";
      ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    // Created after the swap, so the world starts with the variable set and goes before the folder
    // is removed.
    TrainWorld w;
    const std::string before = everything(w.prefs());
    // These are the winning roads of course 1, so the loss can come only from the video and not
    // from too little power.
    auto run = w.play(1, "LLLRL");
    EXPECT_EQ(run.result, "Lose");
    EXPECT_EQ(int(run.choiceFrames.size()), c.choices);
    EXPECT_TRUE(w.logged("Lose"));
    // Exactly one line: the error must not be logged again on later frames.
    EXPECT_EQ(w.engine.log().countStartingWith("TrainScene: the video of course 1 " + std::string(c.errorHas)), 1u);
    // Only a file that cannot be opened at all also makes the player itself report. The other two
    // play until their frames run out.
    if (kind == "missing" || kind == "broken") {
      EXPECT_EQ(w.engine.log().countStartingWith("VideoPlayer on \"Canvas/TrainVideoRoot/Video\""), 1u);
    }
    EXPECT_EQ(everything(w.prefs()), before);
    EXPECT_EQ(w.text(kLoseHint), "This course cannot be played: its video is missing or damaged.");
    EXPECT_FALSE(w.shown(kLoseReplay));
    w.tap(kLoseQuit);
    EXPECT_FALSE(w.locked()) << "the game never stays behind the lock panel";
  }
}

// The counterpart of the test above: a loss by power must not show the text about a damaged video
// or hide Replay. The hint is read before the run to have the layout's own words for comparison.
TEST(TrainResult, AnOrdinaryLossKeepsTheLayoutsTextAndReplay) {
  TrainWorld w;
  const std::string ordinary = w.text(kLoseHint);
  EXPECT_NE(ordinary.find("power fell short"), std::string::npos) << ordinary;
  EXPECT_EQ(w.play(1, "LRL").result, "Lose");
  EXPECT_EQ(w.text(kLoseHint), ordinary);
  EXPECT_TRUE(w.shown(kLoseReplay));
}

}  // namespace
