// Drawing cost of a game screen at 1280x720 with the software renderer, offscreen.
//   frontend_frames [--scene NAME] [--frames N] [--mode full|idle|collect|floor|changes|regions]
//                   [--regions FILE] [--course N] [--shot FILE.png]
// Loads the screen as the game does, runs it for a second, then N times: one game frame
// and either a full redraw (full: collect the display list and paint every command), what
// the window does on an unchanged screen (idle: collect and compare, paint when changed),
// the game without any drawing (collect: collect and compare, never paint), what the
// window does with the software renderer (changes: repaint the changed regions only, and
// write them, one frame a line, to FILE), the floor of any full redraw (floor: one SDL blit
// of the screen's background picture), or the floor of the changes (regions: no game at
// all, the background blitted over the regions FILE lists, frame by frame).
// --course N (TrainScene) starts training course N first and waits for its video; then
// each road choice the course offers is taken at once (the left road), so the video plays
// on through its forks. The line printed then counts the video pictures decoded and the
// ones painted (uploaded to the screen); the loop is held to 60 frames a second of real
// time then, as a window is, so that the decoder's thread sees the clip's real pace
// (sleeping costs no CPU). --shot writes the last frame drawn as a PNG.
// Prints the CPU time of the loop per frame; bench/frontend.sh also times the whole process
// for N and for 0 frames and takes the difference, so start-up is not counted.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/media/VideoPlayback.h"
#include "engine/media/VideoPlayer.h"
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
  int frames = 600, course = 0;
  std::string regionsFile, shot;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--scene") scene = argv[i + 1];
    else if (a == "--frames") frames = std::atoi(argv[i + 1]);
    else if (a == "--mode") mode = argv[i + 1];
    else if (a == "--regions") regionsFile = argv[i + 1];
    else if (a == "--course") course = std::atoi(argv[i + 1]);
    else if (a == "--shot") shot = argv[i + 1];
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
  // Unlocked as the first run of the start screen leaves a fresh profile.
  if (course > 0) eng.prefs().setInt("Train" + std::to_string(course), 1);
  engine::Harness h(eng);
  h.load(scene);
  h.waitReal(1);
  if (course > 0) {
    std::string why;
    if (!h.tap("Canvas/Courses/Train" + std::to_string(course), &why)) {
      std::fprintf(stderr, "frontend_frames: cannot start course %d: %s\n", course, why.c_str());
      return 1;
    }
    h.waitGame(4);  // the countdown, then the video
  }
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
  std::vector<std::vector<SDL_Rect>> recorded;
  std::ofstream regionsOut;
  if (mode == "regions") {
    std::ifstream in(regionsFile);
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::vector<SDL_Rect> rects;
      for (SDL_Rect r; words >> r.x >> r.y >> r.w >> r.h;) rects.push_back(r);
      recorded.push_back(std::move(rects));
    }
    if (recorded.empty() && frames > 0) {
      std::fprintf(stderr, "frontend_frames: no regions in %s\n", regionsFile.c_str());
      return 1;
    }
  } else if (mode == "changes") {
    regionsOut.open(regionsFile);
    if (!regionsOut) {
      std::fprintf(stderr, "frontend_frames: cannot write %s\n", regionsFile.c_str());
      return 1;
    }
  }
  long long area = 0;
  if (mode == "floor" || mode == "regions") {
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
  // A player who takes the left road at once at every fork.
  const std::string roads = "Canvas/TrainVideoRoot/RoadChooseBtnRoot";
  int roadsTaken = 0;
  auto chooseRoads = [&] {
    if (course <= 0) return;
    if (engine::Object* r = h.find(roads); r && r->active() && h.tap(roads + "/LeftRoad")) ++roadsTaken;
  };
  auto* video = course > 0 ? eng.findComponent<engine::VideoPlayer>() : nullptr;
  std::uint64_t decodedBefore = video ? video->playback().picturesDecoded() : 0;
  std::uint64_t uploadsBefore = canvas->painter().videos().uploads();
  double start = cpuSeconds();
  auto wallStart = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    if (course > 0) std::this_thread::sleep_until(wallStart + std::chrono::microseconds(i * 1000000LL / 60));
    chooseRoads();
    if (mode == "regions") {
      for (SDL_Rect r : recorded[std::size_t(i) % recorded.size()]) {
        SDL_Rect dst = r;
        SDL_BlitSurface(background, &r, canvas->surface(), &dst);
        area += (long long)r.w * r.h;
      }
      ++painted;
      continue;
    }
    eng.frame(engine::Harness::kFrame);
    if (background) {
      SDL_BlitSurface(background, nullptr, canvas->surface(), nullptr);
      ++painted;
      continue;
    }
    engine::DisplayList list = engine::SceneCollector::collect(eng);
    if (mode == "changes") {
      auto regions = canvas->paintChanges(list);
      for (auto& r : regions) {
        regionsOut << r.x << ' ' << r.y << ' ' << r.w << ' ' << r.h << ' ';
        area += (long long)r.w * r.h;
      }
      regionsOut << '\n';
      if (!regions.empty()) ++painted;
    } else if (mode == "collect") {
      painted += list != shown;
    } else if (mode == "full" || list != shown) {
      canvas->paint(list);
      ++painted;
    }
    shown = std::move(list);
  }
  double spent = cpuSeconds() - start;
  if (background) SDL_FreeSurface(background);
  std::string videoFigures;
  if (video)
    videoFigures = ", " + std::to_string(roadsTaken) + " roads taken, video frame " +
                   std::to_string(video->frameIndex()) + ", " +
                   std::to_string(video->playback().picturesDecoded() - decodedBefore) + " video pictures decoded, " +
                   std::to_string(canvas->painter().videos().uploads() - uploadsBefore) + " painted";
  std::printf("%s %s: %d frames, %zu commands, %zu painted, %.0f pixels a frame, %.3f ms CPU per frame%s\n",
              scene.c_str(), mode.c_str(), frames, commands, painted, frames ? double(area) / frames : 0.0,
              frames ? spent * 1000 / frames : 0.0, videoFigures.c_str());
  if (!shot.empty() && !canvas->savePng(shot, error)) {
    std::fprintf(stderr, "frontend_frames: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
