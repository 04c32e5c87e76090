// The game on a phone. SDL's Java activity (HostActivity extends it) loads this library and
// calls main on its game thread, which Java started and which is attached to the VM: SDL.h
// renames main to SDL_main for that.
//
// The app package holds the assets under its asset folder "assets" (the repository's
// assets/ with game/scenes/ as assets/scenes/ and the font files as assets/Font/), read
// through SDL_RWFromFile by the engine's asset file interface. The store and the log live
// in the app's internal storage.
#include <SDL.h>
#include <android/log.h>
#include <jni.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <filesystem>
#include <random>
#include <string>

#include "android/jni/JniBridge.h"
#include "android/jni/JniReachability.h"
#include "engine/core/Engine.h"
#include "engine/platform/Frontend.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/PrefStore.h"
#include "engine/testing/Harness.h"
#include "game/GameSetup.h"

namespace {

// The engine's log writes its lines to standard error, which an Android app drops: a thread
// hands every line written there to logcat (tag "TwelveHeroes") instead.
void sendStderrToLogcat() {
  int fds[2];
  if (pipe(fds) != 0) return;
  dup2(fds[1], STDERR_FILENO);
  close(fds[1]);
  setvbuf(stderr, nullptr, _IOLBF, 0);
  std::thread([reader = fds[0]] {
    std::string line;
    char buf[1024];
    for (ssize_t n; (n = read(reader, buf, sizeof buf)) > 0;) {
      for (ssize_t i = 0; i < n; ++i) {
        if (buf[i] != '\n') {
          line += buf[i];
          continue;
        }
        int priority = line.rfind("[error]", 0) == 0     ? ANDROID_LOG_ERROR
                       : line.rfind("[warning]", 0) == 0 ? ANDROID_LOG_WARN
                                                          : ANDROID_LOG_INFO;
        __android_log_write(priority, "TwelveHeroes", line.c_str());
        line.clear();
      }
    }
  }).detach();
}

}  // namespace

int main(int, char**) {
  // Once per process: SDL keeps the process when main returns and may call it again.
  static std::once_flag logcat;
  std::call_once(logcat, sendStderrToLogcat);
  // Landscape only (the manifest says so too; SDL would otherwise ask for what the window
  // allows). Back comes to the game as SDLK_AC_BACK instead of ending the activity. The
  // event loop sees the background events and waits itself (AppLifecycle.h), rather than
  // SDL blocking inside its event pump before the game could flush its store.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
  engine::EngineConfig config;
  config.assets = "assets";
  config.seed = std::uint64_t(std::random_device{}());
  engine::Engine eng(config);
  const char* storage = SDL_AndroidGetInternalStoragePath();
  std::filesystem::path dataDir = storage ? storage : ".";
  eng.log().setFile(dataDir / "twelve-heroes.log");
  if (!storage) eng.log().error(std::string("no internal storage path: ") + SDL_GetError());
  eng.setPrefs(engine::openSqliteStore(engine::prefsFile(dataDir), eng.log()));

  // Without the Java side the game runs on: every host call fails and is logged, and the
  // network reads from the system's interfaces.
  JavaVM* vm = nullptr;
  if (auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv())) env->GetJavaVM(&vm);
  try {
    android_bridge::installJniBridge(vm, &eng.bridge());
    eng.network().setSystemReader(android_bridge::makeJniReachabilityReader(vm));
  } catch (const std::exception& e) {
    eng.log().error(e.what());
  }

  game::registerGame(eng);
  engine::useMixerAudio(eng);
  engine::Harness harness(eng);
  harness.load(eng.sceneName(0));
  engine::WindowOptions window;
  window.fullscreen = true;
  window.resizable = false;
  int rc = engine::runWindow(eng, window);

  eng.network().setSystemReader({});
  android_bridge::uninstallJniBridge();
  return rc;
}
