// A video player's pictures reach the screen, and a picture is uploaded once; where the
// renderer converts pictures on the CPU they come at the size drawn and go straight in.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "DemoWorld.h"
#include "engine/media/VideoClip.h"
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

// The software renderer's path: the collector, given the view, asks the player for pictures
// at the pixel size of its rectangle; such a picture is converted straight into the target
// (no scaled copy) and looks as the clip-size picture stretched does.
TEST(VideoDrawing, PicturesAskedForAtTheSizeDrawnGoStraightIntoTheTarget) {
  testsupport::DemoWorld w;
  engine::VideoClipRef clip = w.engine.resources().video("Texture/TrainVideo1");
  if (clip.empty()) GTEST_SKIP() << "no training video in the assets yet";
  engine::Object* view = w.h.find("Canvas/Pic");
  auto& player = view->add<engine::VideoPlayer>();
  ASSERT_TRUE(player.setClip(clip));
  std::string error;
  auto canvas = engine::OffscreenCanvas::create(w.engine.log(), error);
  ASSERT_TRUE(canvas) << error;
  ASSERT_TRUE(canvas->painter().videos().converts()) << "SDL's software renderer takes no planar textures";
  const engine::CanvasView pixels(1280, 720);
  engine::Rect r = view->rect().worldRect();
  const engine::PixelRect at = pixels.toPixels(r);
  ASSERT_NE(at.w, 640) << "the demo's rectangle must not be the clip's own size";

  // Clip-size pictures may come first (decoded before the size was asked for).
  engine::DisplayList list;
  const engine::VideoCommand* cmd = nullptr;
  for (int i = 0; i < 500 && !cmd; ++i) {
    list = engine::SceneCollector::collect(w.engine, {}, &pixels);
    cmd = videoIn(list);
    if (!cmd || !cmd->frame || cmd->frame->width != at.w) {
      cmd = nullptr;
      player.playback().play();
      player.playback().advance(0.04);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ASSERT_TRUE(cmd) << "no picture at " << at.w << "x" << at.h;
  EXPECT_EQ(cmd->frame->height, at.h);
  canvas->paint(list);
  canvas->paint(list);
  EXPECT_EQ(canvas->painter().videos().uploads(), 1u) << "converted once, though painted twice";

  // The same frame at the clip's size, stretched by the renderer, looks the same.
  const int index = cmd->frame->index;
  engine::VideoPlayback own(w.engine.log());
  own.setClip(player.playback().clip());
  own.enablePictures(true);
  own.play();
  own.advance((index + 0.5) / own.clip()->frameRate());
  own.pause();
  const engine::VideoFrame* f = nullptr;
  for (int i = 0; i < 3000 && !(f && f->index == index); ++i) {
    f = own.currentFrame();
    if (!(f && f->index == index)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(f && f->index == index);
  ASSERT_EQ(f->width, 640);
  engine::DisplayList stretched = list;
  for (auto& c : stretched.commands)
    if (auto* v = std::get_if<engine::VideoCommand>(&c)) {
      v->frame = f;
      v->serial = f->serial;
    }
  auto other = engine::OffscreenCanvas::create(w.engine.log(), error);
  ASSERT_TRUE(other) << error;
  other->paint(stretched);
  double diff = 0;
  int samples = 0;
  for (int y = at.y + 4; y < at.y + at.h - 4; y += 12)
    for (int x = at.x + 4; x < at.x + at.w - 4; x += 12) {
      Uint32 a = testsupport::pixelAt(canvas->surface(), x, y), b = testsupport::pixelAt(other->surface(), x, y);
      for (int shift : {0, 8, 16}) diff += std::abs(int(a >> shift & 255) - int(b >> shift & 255));
      samples += 3;
    }
  EXPECT_LT(diff / samples, 8.0);
}
