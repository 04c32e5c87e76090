// Repainting only what changed: the damage between two frames, and that a repaint of the
// damage alone leaves exactly the pixels a whole repaint would, on the game's own screens.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "DemoWorld.h"
#include "engine/platform/Damage.h"
#include "engine/platform/OffscreenCanvas.h"
#include "engine/platform/Painter.h"
#include "engine/platform/SceneCollector.h"
#include "support/GameWorld.h"

using engine::DrawCommand;
using engine::FillCommand;
using engine::PixelRect;

namespace {

const PixelRect kOut{0, 0, 1280, 720};

DrawCommand fill(float x, float y, float w, float h) { return FillCommand{{x, y, w, h}, engine::Color::white()}; }

// One extent per command: its box taken as pixels (the damage works on whatever it is given).
std::vector<PixelRect> boxes(const std::vector<DrawCommand>& cmds) {
  std::vector<PixelRect> out;
  for (auto& c : cmds) {
    auto& b = std::get<FillCommand>(c).box;
    out.push_back({int(b.x), int(b.y), int(b.w), int(b.h)});
  }
  return out;
}

std::vector<PixelRect> damage(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b) {
  auto ea = boxes(a), eb = boxes(b);
  return engine::damageBetween({&a, &ea}, {&b, &eb}, kOut);
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                    std::size_t(a->w) * 4) != 0)
      return false;
  return true;
}

}  // namespace

TEST(Damage, IsWhatChangedBetweenTwoFrames) {
  const auto bg = fill(0, 0, 1280, 720);
  const auto a = fill(100, 100, 50, 50), a2 = fill(100, 300, 50, 50), b = fill(900, 500, 40, 40);
  struct Case {
    const char* what;
    std::vector<DrawCommand> before, after;
    std::vector<PixelRect> expected;
  };
  std::vector<DrawCommand> many, manyMoved;
  for (int i = 0; i < 20; ++i) {
    many.push_back(fill(float(i * 60), 10, 10, 10));
    manyMoved.push_back(fill(float(i * 60), 30, 10, 10));
  }
  const std::vector<Case> cases = {
      {"nothing changed", {bg, a, b}, {bg, a, b}, {}},
      {"one moved: where it was and where it is", {bg, a, b}, {bg, a2, b}, {{100, 100, 50, 50}, {100, 300, 50, 50}}},
      {"one added between others", {bg, a}, {bg, b, a}, {{900, 500, 40, 40}}},
      {"one removed at the end", {bg, a, b}, {bg, a}, {{900, 500, 40, 40}}},
      {"neighbours are joined", {bg, fill(10, 10, 20, 20)}, {bg, fill(32, 10, 20, 20)}, {{10, 10, 42, 20}}},
      {"too many regions: the whole output", many, manyMoved, {kOut}},
      {"more than half the output: the whole output", {bg, fill(0, 0, 1000, 500)}, {bg, fill(0, 0, 1000, 600)}, {kOut}},
      {"the background changed", {bg, a}, {fill(0, 0, 1280, 720.5f), a}, {kOut}},
  };
  for (const auto& c : cases) EXPECT_EQ(damage(c.before, c.after), c.expected) << c.what;
}

// The game's screens, frame by frame: one canvas repainted whole, one repainted where the
// damage says; both must hold the same pixels after every frame, also at a window size
// where every picture is scaled.
TEST(PartialPaint, GivesTheSamePixelsAsAWholeRepaintOnTheGameScreens) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1177, 662}}) {
    for (const char* scene : {"StartScene", "BattleScene", "HeroScene"}) {
      testing_support::GameWorld world;
      world.open(scene);
      std::string error;
      auto whole = engine::OffscreenCanvas::create(world.engine.log(), error, w, h);
      auto part = engine::OffscreenCanvas::create(world.engine.log(), error, w, h);
      ASSERT_TRUE(whole && part) << error;
      int partial = 0, painted = 0;
      for (int frame = 0; frame < 90; ++frame) {
        world.h.frames(1);
        if (frame == 30) world.h.tap("Canvas");  // a tap anywhere: pressed states, panels
        engine::DisplayList list = engine::SceneCollector::collect(world.engine);
        whole->paint(list);
        auto regions = part->paintChanges(list);
        if (!regions.empty()) ++painted;
        if (regions.size() > 1 || (regions.size() == 1 && regions[0] != PixelRect{0, 0, w, h})) ++partial;
        ASSERT_TRUE(samePixels(whole->surface(), part->surface()))
            << scene << " at " << w << "x" << h << ", frame " << frame << ": " << regions.size() << " regions";
      }
      if (std::string(scene) == "BattleScene") {
        EXPECT_GT(painted, 30) << "the battle moves";
        EXPECT_GT(partial, painted / 2) << "most battle frames change a part of the screen only";
      }
    }
  }
}

// A playing video covers what lies under it: its frames repaint its rectangle from the
// video on, and the pixels are still those of a whole repaint.
TEST(PartialPaint, APlayingVideoGivesTheSamePixelsAsAWholeRepaint) {
  testing_support::GameWorld world;
  world.prefs().setInt("Train1", 1);
  world.open("TrainScene");
  ASSERT_TRUE(world.h.tap("Canvas/Courses/Train1"));
  world.h.waitGame(4);  // the countdown; then the video runs
  std::string error;
  auto whole = engine::OffscreenCanvas::create(world.engine.log(), error);
  auto part = engine::OffscreenCanvas::create(world.engine.log(), error);
  ASSERT_TRUE(whole && part) << error;
  int videoFrames = 0;
  std::uint64_t shownSerial = 0;
  for (int frame = 0; frame < 60; ++frame) {
    world.h.frames(1);
    // The decoder runs on its own thread at the clip's pace: give it the time a frame has.
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    engine::DisplayList list = engine::SceneCollector::collect(world.engine);
    whole->paint(list);
    auto regions = part->paintChanges(list);
    for (auto& c : list.commands)
      if (auto* v = std::get_if<engine::VideoCommand>(&c); v && v->frame && v->serial != shownSerial) {
        shownSerial = v->serial;
        videoFrames += !regions.empty() && regions[0] != kOut;
      }
    ASSERT_TRUE(samePixels(whole->surface(), part->surface())) << "frame " << frame;
  }
  EXPECT_GT(videoFrames, 10) << "the video's new pictures are repainted as changed regions";
}
