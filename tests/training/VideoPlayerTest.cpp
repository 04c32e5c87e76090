// The video player component: it plays in game time on the fixed tick while shown, a watcher
// on the same tick sees every watched frame in either tick order, and a missing or broken
// clip leaves it empty with a log line instead of failing.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/layout/SceneFile.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/testing/Harness.h"

namespace {

const std::vector<int> kWatch{45, 110, 190, 250, 300, 380, 440, 500, 550};

// Reads the player once per fixed tick, like a screen's pause-point watch: on the watched
// frame due next it records it and pauses; it plays again `resumeAfter` ticks later (0: at
// once, as after a target check).
class Watcher : public engine::Component {
 public:
  engine::VideoPlayer* player = nullptr;
  std::vector<int> due;
  std::vector<int> seen;
  int resumeAfter = 0;

 protected:
  bool ticks() const override { return true; }
  void onFixedTick() override {
    if (waiting_ > 0 && --waiting_ == 0) player->play();
    if (seen.size() >= due.size() || player->frameIndex() != due[seen.size()]) return;
    seen.push_back(player->frameIndex());
    player->pause();
    if (resumeAfter == 0) player->play();
    else waiting_ = resumeAfter;
  }

 private:
  int waiting_ = 0;
};

struct PlayerWorld {
  engine::Engine engine{engine::EngineConfig{{}, 1, false}};
  engine::Harness h{engine};
  engine::VideoPlayer* player = nullptr;
  Watcher* watcher = nullptr;

  // The player and the watcher on two objects; `watcherFirst` makes the watcher tick first.
  explicit PlayerWorld(bool watcherFirst = false) {
    engine.registerScene("Video", [this, watcherFirst](engine::Scene& s) {
      auto& root = s.createRoot("Canvas");
      if (watcherFirst) watcher = &root.createChild("Watch").add<Watcher>();
      player = &root.createChild("View").add<engine::VideoPlayer>();
      if (!watcherFirst) watcher = &root.createChild("Watch").add<Watcher>();
      watcher->player = player;
      return true;
    });
    h.load("Video");
  }
  engine::VideoClipRef course(int n) { return engine.resources().video("Texture/TrainVideo" + std::to_string(n)); }
};

std::shared_ptr<engine::VideoClip> describedClip(int rate) {
  engine::VideoClip::Info info;
  info.file = "described.mp4";
  info.frameRateNum = rate;
  info.frameCount = 600;
  info.width = 640;
  info.height = 360;
  return std::make_shared<engine::VideoClip>(info);
}

TEST(VideoPlayerComponent, IsAComponentTypeOfSceneFiles) {
  engine::Engine e{engine::EngineConfig{{}, 1, false}};
  engine::registerEngineComponents(e.service<engine::ComponentRegistry>());
  auto doc = engine::Json::parse(R"({"objects": [{"name": "View", "components": [{"type": "VideoPlayer"}]}]})");
  engine::Scene scene(e, "Demo", 0);
  std::vector<std::string> errors;
  EXPECT_TRUE(engine::buildScene(scene, doc, "demo.json", e.service<engine::ComponentRegistry>(), e.resources(), errors))
      << (errors.empty() ? "" : errors.front());
  ASSERT_EQ(scene.roots().size(), 1u);
  auto* player = scene.roots()[0]->get<engine::VideoPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_STREQ(player->typeName(), "VideoPlayer");
}

TEST(VideoPlayerComponent, PlaysACourseVideoInGameTimeWhileShown) {
  PlayerWorld w;
  ASSERT_TRUE(w.player->setClip(w.course(1)));
  EXPECT_EQ(w.player->frameIndex(), 0);
  EXPECT_FALSE(w.player->isPlaying());
  w.h.waitGame(0.5);
  EXPECT_EQ(w.player->frameIndex(), 0) << "a clip that was only set stays paused on frame 0";

  w.player->play();
  w.h.waitGame(1.0);
  EXPECT_EQ(w.player->frameIndex(), 30);
  w.engine.setTimeScale(2);
  w.h.waitReal(0.5);  // one game second
  EXPECT_EQ(w.player->frameIndex(), 60);
  w.engine.setTimeScale(1);

  w.h.find("Canvas/View")->setVisible(false);
  w.h.waitGame(1.0);
  EXPECT_EQ(w.player->frameIndex(), 60) << "a hidden player stands still";
  w.h.find("Canvas/View")->setVisible(true);
  w.h.waitGame(1.0);
  EXPECT_EQ(w.player->frameIndex(), 90);

  w.player->pause();
  w.h.waitGame(1.0);
  EXPECT_EQ(w.player->frameIndex(), 90);
  ASSERT_TRUE(w.player->setClip(w.course(1)));
  EXPECT_EQ(w.player->frameIndex(), 0) << "setting the same clip again starts it over";
  w.player->clearClip();
  EXPECT_EQ(w.player->frameIndex(), -1);
  EXPECT_FALSE(w.player->hasClip());
  EXPECT_FALSE(w.player->failed());
}

TEST(VideoPlayerComponent, RunsToTheEndAndStopsOnTheLastFrame) {
  PlayerWorld w;
  ASSERT_TRUE(w.player->setClip(w.course(2)));
  w.player->play();
  w.h.waitGame(25);  // the clip lasts 20 s
  EXPECT_TRUE(w.player->finished());
  EXPECT_FALSE(w.player->isPlaying());
  EXPECT_EQ(w.player->frameIndex(), 599);
}

TEST(VideoPlayerComponent, AWatcherOnTheSameTickSeesEveryWatchedFrameInEitherOrder) {
  // Up to 60 frames pass per fixed tick here, far more than the gaps between some watched
  // frames would allow without the player's hold.
  struct Case {
    bool watcherFirst;
    int rate;          // frames per second of the clip
    int resumeAfter;   // ticks the watcher waits before playing again
    double frameSeconds;
  };
  const Case cases[] = {
      {false, 30, 0, engine::Harness::kFrame}, {true, 30, 0, engine::Harness::kFrame},
      {false, 30, 3, engine::Harness::kFrame}, {true, 30, 3, engine::Harness::kFrame},
      {false, 1500, 0, engine::Harness::kFrame}, {true, 1500, 0, engine::Harness::kFrame},
      {false, 3000, 2, 0.25}, {true, 3000, 2, 0.25},  // a hitch: many ticks in one frame
      {true, 3000, 0, 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.watcherFirst ? "watcher first" : "player first") << ", " << c.rate
                                    << " fps, resume after " << c.resumeAfter << ", frames of " << c.frameSeconds);
    PlayerWorld w(c.watcherFirst);
    w.player->setWatchFrames(kWatch);
    w.player->playback().setClip(describedClip(c.rate));
    w.watcher->due = kWatch;
    w.watcher->resumeAfter = c.resumeAfter;
    w.player->play();
    for (int i = 0; i < 5000 && !w.player->finished(); ++i) w.h.frames(1, c.frameSeconds);
    EXPECT_EQ(w.watcher->seen, kWatch);
    EXPECT_TRUE(w.player->finished());
  }
}

TEST(VideoPlayerComponent, AMissingOrBrokenClipLeavesThePlayerEmptyWithALogLine) {
  PlayerWorld w;
  auto broken = std::filesystem::path(testing::TempDir()) / "train-broken-clip.mp4";
  std::ofstream(broken, std::ios::binary) << "this is not a video";
  struct Case {
    engine::VideoClipRef clip;
    const char* lineHas;
  };
  const Case cases[] = {
      {w.engine.resources().video("Texture/NoSuchClip"), "clip \"Texture/NoSuchClip\" is missing"},
      {{"Texture/Broken", broken}, "clip \"Texture/Broken\" cannot be played"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip.path);
    ASSERT_TRUE(w.player->setClip(w.course(1)));
    w.player->play();
    w.engine.log().clear();
    EXPECT_FALSE(w.player->setClip(c.clip));
    EXPECT_FALSE(w.player->hasClip());
    EXPECT_TRUE(w.player->failed());
    EXPECT_EQ(w.player->frameIndex(), -1);
    w.player->play();
    w.h.waitGame(1);
    EXPECT_EQ(w.player->frameIndex(), -1);
    EXPECT_EQ(w.engine.log().countStartingWith("VideoPlayer on \"Canvas/View\": " + std::string(c.lineHas)), 1u);
    // A good clip afterwards plays as ever.
    ASSERT_TRUE(w.player->setClip(w.course(1)));
    EXPECT_FALSE(w.player->failed());
  }
  std::filesystem::remove(broken);
}

TEST(VideoPlayerComponent, PicturesAreDecodedOnlyOnceARendererAsks) {
  PlayerWorld w;
  ASSERT_TRUE(w.player->setClip(w.course(3)));
  w.player->play();
  w.h.waitGame(0.5);
  EXPECT_FALSE(w.player->playback().picturesEnabled()) << "headless runs never decode";
  const engine::VideoFrame* frame = nullptr;
  // The decoder works on its own thread: ask again until its first picture is there.
  for (int i = 0; i < 5000 && !frame; ++i) {
    frame = w.player->currentFrame();
    if (!frame) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->width, 640);
  EXPECT_EQ(frame->height, 360);
  EXPECT_LE(frame->index, w.player->frameIndex());
  w.h.find("Canvas/View")->setVisible(false);
  EXPECT_FALSE(w.player->playback().picturesEnabled()) << "a hidden view frees its decoder";
}

}  // namespace
