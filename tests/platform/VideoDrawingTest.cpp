// A video player's pictures reach the screen, and a picture is uploaded once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "DemoWorld.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/OffscreenCanvas.h"
#include "engine/platform/Painter.h"
#include "engine/platform/SceneCollector.h"

namespace {

const engine::VideoCommand* videoIn(const engine::DisplayList& list) {
  for (auto& c : list.commands)
    if (auto* v = std::get_if<engine::VideoCommand>(&c)) return v;
  return nullptr;
}

}  // namespace

TEST(VideoDrawing, ThePlayersCurrentPictureIsDrawnOverItsRectangleAndUploadedOnce) {
  testsupport::DemoWorld w;
  engine::VideoClipRef clip = w.engine.resources().video("Texture/TrainVideo1");
  if (clip.empty()) GTEST_SKIP() << "no training video in the assets yet";
  engine::Object* view = w.h.find("Canvas/Pic");
  auto& player = view->add<engine::VideoPlayer>();
  ASSERT_TRUE(player.setClip(clip));
  // The decoder works on its own thread: give it (real) time for the first picture.
  const engine::VideoCommand* cmd = nullptr;
  engine::DisplayList list;
  for (int i = 0; i < 500 && !cmd; ++i) {
    list = engine::SceneCollector::collect(w.engine);
    cmd = videoIn(list);
    if (!cmd || !cmd->frame) {
      cmd = nullptr;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ASSERT_TRUE(cmd) << "no picture came from the player";
  EXPECT_EQ(cmd->owner, view->instanceId());
  engine::Rect r = view->rect().worldRect();
  EXPECT_EQ(cmd->box, (engine::Box{r.x, r.y, r.w, r.h}));

  std::string error;
  auto canvas = engine::OffscreenCanvas::create(w.engine.log(), error);
  ASSERT_TRUE(canvas) << error;
  canvas->paint(list);
  canvas->paint(list);
  EXPECT_EQ(canvas->painter().videos().uploads(), 1u) << "the same picture is not uploaded again";
  // The picture is stretched over the rectangle: its middle lands in the rectangle's middle.
  // The colour is the picture's Y, U and V turned into RGB (BT.601, limited range).
  const engine::VideoFrame& f = *cmd->frame;
  int x = f.width / 2, y = f.height / 2, cx = x / 2 + (y / 2) * f.chromaWidth();
  double luma = 1.164 * (f.y()[y * f.width + x] - 16), u = f.u()[cx] - 128, v = f.v()[cx] - 128;
  int expected[3] = {int(luma + 1.596 * v), int(luma - 0.392 * u - 0.813 * v), int(luma + 2.017 * u)};
  Uint32 shown = testsupport::pixelAt(canvas->surface(), 640 + int(r.x + r.w / 2), 360 - int(r.y + r.h / 2));
  EXPECT_NEAR(int(shown >> 16 & 255), std::clamp(expected[0], 0, 255), 30);
  EXPECT_NEAR(int(shown >> 8 & 255), std::clamp(expected[1], 0, 255), 30);
  EXPECT_NEAR(int(shown & 255), std::clamp(expected[2], 0, 255), 30);
}
