// The game in a real window, played from inside its own loop, and the CPU it takes: the
// whole process (every thread: drawing, decoding, sound), as % of one core, from its own
// clock over a stretch of the run that leaves start-up out.
//   frontend_window --data-dir DIR [--renderer auto|gl|software] [--scene NAME] [--seconds S]
//   frontend_window --data-dir DIR [--renderer ...] --course N
// With --course N the training screen starts course N and takes the left road at every
// fork as soon as it is offered; the stretch runs from the first frame of the video to the
// result panel, and the line printed counts the video pictures decoded and painted. Without
// it the screen (default "AdvScene", under the hub) is left alone for S seconds (default
// 10), measured from one second after the first present. Either way the window is the
// game's own (DesktopWindow), with the game's sound device; bench/frontend.sh runs it.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/media/VideoPlayback.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Frontend.h"
#include "engine/platform/RendererChoice.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/PrefStore.h"
#include "engine/testing/Harness.h"
#include "game/GameSetup.h"

namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Stretch {
  double cpu0 = 0, wall0 = 0, cpu = 0, wall = 0;
  engine::WindowStats start, end;
  bool begun = false, ended = false;
  void begin(const engine::WindowStats& s) {
    begun = true;
    start = s;
    cpu0 = cpuSeconds();
    wall0 = wallSeconds();
  }
  void finish(const engine::WindowStats& s) {
    ended = true;
    end = s;
    cpu = cpuSeconds() - cpu0;
    wall = wallSeconds() - wall0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir, renderer = "auto", scene;
  int course = 0;
  double seconds = 10;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--data-dir") dataDir = argv[i + 1];
    else if (a == "--renderer") renderer = argv[i + 1];
    else if (a == "--scene") scene = argv[i + 1];
    else if (a == "--course") course = std::atoi(argv[i + 1]);
    else if (a == "--seconds") seconds = std::atof(argv[i + 1]);
    else {
      std::fprintf(stderr, "frontend_window: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  auto kind = engine::parseRendererKind(renderer);
  if (dataDir.empty() || !kind) {
    std::fprintf(stderr, "usage: frontend_window --data-dir DIR [--renderer auto|gl|software] [--scene NAME] "
                         "[--seconds S] [--course N]\n");
    return 2;
  }
  if (scene.empty()) scene = course > 0 ? "TrainScene" : "AdvScene";
  if (!engine::checkDisplay()) return 2;

  engine::EngineConfig config;
  config.assets = engine::Resources::locateAssets(argv[0]);
  config.echoLog = false;
  engine::Engine eng(config);
  eng.log().setFile(std::filesystem::path(dataDir) / "frontend_window.log");
  eng.setPrefs(engine::openSqliteStore(engine::prefsFile(dataDir), eng.log()));
  if (eng.prefs().getString("myName").empty()) eng.prefs().setString("myName", "Bench");
  if (course > 0) eng.prefs().setInt("Train" + std::to_string(course), 1);
  game::registerGame(eng);
  if (!eng.hasScene(scene)) {
    std::fprintf(stderr, "frontend_window: no scene named %s\n", scene.c_str());
    return 2;
  }
  engine::useMixerAudio(eng);
  engine::Harness h(eng);
  h.load(scene);

  const std::string roads = "Canvas/TrainVideoRoot/RoadChooseBtnRoot";
  engine::VideoPlayer* video = nullptr;
  std::uint64_t decoded0 = 0;
  int roadsTaken = 0;
  Stretch stretch;
  double firstPresent = -1;
  engine::WindowOptions window;
  window.renderer = *kind;
  window.driver = [&](const engine::WindowStats& s) {
    if (course <= 0) {
      if (firstPresent < 0 && s.presents > 0) firstPresent = wallSeconds();
      if (firstPresent < 0) return true;
      double since = wallSeconds() - firstPresent;
      if (!stretch.begun && since >= 1) stretch.begin(s);
      if (stretch.begun && since >= 1 + seconds) {
        stretch.finish(s);
        return false;
      }
      return true;
    }
    if (s.frames == 1 && !h.tap("Canvas/Courses/Train" + std::to_string(course))) {
      std::fprintf(stderr, "frontend_window: cannot start course %d\n", course);
      return false;
    }
    if (!video) video = eng.findComponent<engine::VideoPlayer>();
    if (!video) return true;
    if (!stretch.begun && video->isPlaying()) {
      stretch.begin(s);
      decoded0 = video->playback().picturesDecoded();
    }
    if (engine::Object* r = h.find(roads); r && r->active() && h.tap(roads + "/LeftRoad")) ++roadsTaken;
    bool over = h.find("Canvas/WinPanel") && h.find("Canvas/WinPanel")->active();
    over = over || (h.find("Canvas/LosePanel") && h.find("Canvas/LosePanel")->active());
    if (stretch.begun && (over || video->playback().finished())) {
      stretch.finish(s);
      return false;
    }
    return wallSeconds() - stretch.wall0 < 120 || !stretch.begun;  // a course lasts about 20 s
  };
  int code = engine::runWindow(eng, window);
  if (!stretch.ended) {
    std::fprintf(stderr, "frontend_window: the window closed before the measurement ended\n");
    return code ? code : 1;
  }
  std::printf("%s %s: %.3f%% of a core over %.2f s, %llu frames, %llu presented", scene.c_str(), renderer.c_str(),
              stretch.cpu * 100 / stretch.wall, stretch.wall,
              (unsigned long long)(stretch.end.frames - stretch.start.frames),
              (unsigned long long)(stretch.end.presents - stretch.start.presents));
  if (video)
    std::printf(", %d roads taken, video frame %d, %llu video pictures decoded, %llu painted", roadsTaken,
                video->frameIndex(), (unsigned long long)(video->playback().picturesDecoded() - decoded0),
                (unsigned long long)(stretch.end.videoUploads - stretch.start.videoUploads));
  std::printf("\n");
  return 0;
}
