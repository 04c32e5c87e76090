// Drawing cost of a game screen at 1280x720 with the software renderer, offscreen.
//   frontend_frames [--scene NAME] [--frames N] [--mode full|idle|floor]
// Loads the screen as the game does, runs it for a second, then N times: one game frame
// and either a full redraw (full: collect the display list and paint every command), what
// the window does on an unchanged screen (idle: collect and compare, no paint), or the
// floor of any full redraw (floor: one SDL blit of the screen's background picture).
// Prints the CPU time of the loop per frame; bench/frontend.sh also times the whole process
// for N and for 0 frames and takes the difference, so start-up is not counted.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/OffscreenCanvas.h"
#include "engine/platform/SceneCollector.h"
#include "engine/testing/Harness.h"
#include "game/GameSetup.h"

namespace {
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
}  // namespace

int main(int argc, char** argv) {
  std::string scene = "StartScene", mode = "full";
  int frames = 600;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--scene") scene = argv[i + 1];
    else if (a == "--frames") frames = std::atoi(argv[i + 1]);
    else if (a == "--mode") mode = argv[i + 1];
    else {
      std::fprintf(stderr, "frontend_frames: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  engine::EngineConfig config;
  config.assets = engine::Resources::locateAssets(argv[0]);
  config.echoLog = false;
  engine::Engine eng(config);
  game::registerGame(eng);
  if (!eng.hasScene(scene)) {
    std::fprintf(stderr, "frontend_frames: no scene named %s\n", scene.c_str());
    return 2;
  }
  engine::Harness h(eng);
  h.load(scene);
  h.waitReal(1);
  std::string error;
  auto canvas = engine::OffscreenCanvas::create(eng.log(), error);
  if (!canvas) {
    std::fprintf(stderr, "frontend_frames: %s\n", error.c_str());
    return 1;
  }
  canvas->render(eng);  // loads the textures, as the first frame of a window does
  engine::DisplayList shown = engine::SceneCollector::collect(eng);
  std::size_t commands = shown.commands.size(), painted = 0;
  SDL_Surface* background = nullptr;
  if (mode == "floor") {
    for (auto& c : shown.commands)
      if (auto* p = std::get_if<engine::PictureCommand>(&c)) {
        if (SDL_Surface* loaded = IMG_Load(p->file.c_str())) {
          background = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
          SDL_FreeSurface(loaded);
        }
        break;
      }
    if (!background) {
      std::fprintf(stderr, "frontend_frames: %s has no background picture for the floor\n", scene.c_str());
      return 1;
    }
  }
  double start = cpuSeconds();
  for (int i = 0; i < frames; ++i) {
    eng.frame(engine::Harness::kFrame);
    if (background) {
      SDL_BlitSurface(background, nullptr, canvas->surface(), nullptr);
      ++painted;
      continue;
    }
    engine::DisplayList list = engine::SceneCollector::collect(eng);
    if (mode == "full" || list != shown) {
      canvas->paint(list);
      ++painted;
    }
    shown = std::move(list);
  }
  double spent = cpuSeconds() - start;
  if (background) SDL_FreeSurface(background);
  std::printf("%s %s: %d frames, %zu commands, %zu painted, %.3f ms CPU per frame\n", scene.c_str(), mode.c_str(),
              frames, commands, painted, frames ? spent * 1000 / frames : 0.0);
  return 0;
}
