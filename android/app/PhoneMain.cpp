// The game on a phone. SDL's Java activity (HostActivity extends it) loads this library and
// calls main on its game thread, which Java started and which is attached to the VM: SDL.h
// renames main to SDL_main for that.
//
// The app package holds the assets under its asset folder "assets" (the repository's
// assets/ with game/scenes/ as assets/scenes/ and the font files as assets/Font/), read
// through SDL_RWFromFile by the engine's asset file interface. The store and the log live
// in the app's internal storage.
#include <SDL.h>
#include <jni.h>

#include <exception>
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

int main(int, char**) {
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
  int rc = engine::runWindow(eng, window);

  eng.network().setSystemReader({});
  android_bridge::uninstallJniBridge();
  return rc;
}
