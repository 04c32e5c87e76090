// Every scene file of the game draws: each screen, loaded as the game loads it and run for
// a few frames, renders to a full-size picture that is not blank.
#include <SDL.h>
#include <gtest/gtest.h>

#include "DemoWorld.h"
#include "engine/core/Engine.h"
#include "engine/platform/OffscreenCanvas.h"
#include "engine/testing/Harness.h"
#include "game/GameSetup.h"

TEST(GameScenes, EverySceneFileRendersToAFullSizePictureThatIsNotBlank) {
  engine::Engine probe(engine::EngineConfig{{}, 1, false});
  auto dir = game::locateSceneFiles(probe.resources().root());
  int rendered = 0;
  for (const std::string& name : game::sceneNames()) {
    SCOPED_TRACE(name);
    if (!std::filesystem::exists(dir / (name + ".json"))) {
      std::printf("[ skipped  ] %s: no scene file yet in %s\n", name.c_str(), dir.string().c_str());
      continue;
    }
    engine::Engine eng(engine::EngineConfig{{}, 1, false});
    game::registerGame(eng);
    engine::Harness h(eng);
    h.load(name);
    h.frames(5);
    std::string error;
    auto canvas = engine::OffscreenCanvas::create(eng.log(), error);
    ASSERT_TRUE(canvas) << error;
    canvas->render(eng);
    SDL_Surface* s = canvas->surface();
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    EXPECT_GE(testsupport::distinctColours(s), 4u) << name << " looks blank";
    ++rendered;
  }
  if (rendered == 0) GTEST_SKIP() << "no scene file of the game exists yet in " << dir;
}
