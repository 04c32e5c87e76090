// twelve-heroes in a page: the game on the page's canvas, its store and host in the page's
// storage (PageStorage.h). The page (page/index.html) loads the assets and the storage
// before main runs; main sets the game up and hands the loop to the page.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/Frontend.h"
#include "engine/storage/DataDir.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiInput.h"
#include "game/GameSetup.h"
#include "host/DesktopHost.h"
#include "web/src/PageStorage.h"

namespace {

EM_JS(int, pageIsOnline, (), { return typeof navigator === 'undefined' || navigator.onLine ? 1 : 0; });

engine::Engine* theEngine = nullptr;
engine::Harness* theHarness = nullptr;

}  // namespace

// What the page's test reads off the game (web/test): the harness's view of an object, the
// same properties the scripted runner's `print` shows ("" for an object or property that
// does not exist), and a stored value. Read only; the test plays by touch, as a player.
extern "C" EMSCRIPTEN_KEEPALIVE const char* th_property(const char* path, const char* name) {
  static std::string value;
  auto found = theHarness ? theHarness->property(path, name) : std::nullopt;
  value = found ? *found : "";
  return value.c_str();
}

// A stored value as "int:N" or "string:TEXT", or "absent".
extern "C" EMSCRIPTEN_KEEPALIVE const char* th_pref(const char* key) {
  static std::string value;
  for (const auto& entry : theEngine->prefs().entries()) {
    if (entry.key != key) continue;
    if (auto* i = std::get_if<std::int32_t>(&entry.value)) return (value = "int:" + std::to_string(*i)).c_str();
    return (value = "string:" + std::get<std::string>(entry.value)).c_str();
  }
  return "absent";
}

// The page's keyboard (page/keyboard.js): a phone shows its keyboard only for a text box
// of the page that is focused while a touch is handled, so the page asks whether a touch
// lands on a field, and then hands on what is typed into its box.
extern "C" EMSCRIPTEN_KEEPALIVE int th_field_at(float canvasX, float canvasY) {
  engine::UiInput& input = theEngine->input();
  return input.fieldAt(input.hitTest({canvasX, canvasY})) != nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE int th_field_focused() { return theEngine->input().focused() != nullptr; }

extern "C" EMSCRIPTEN_KEEPALIVE void th_type(const char* utf8) { theEngine->input().textInput(utf8); }

// 0 Backspace, 1 Enter, 2 Tab, 3 Escape.
extern "C" EMSCRIPTEN_KEEPALIVE void th_key(int key) {
  engine::UiInput& input = theEngine->input();
  switch (key) {
    case 0:
      return input.backspace();
    case 1:
      return input.enter();
    case 2:
      return input.tab();
    case 3:
      return input.escape();
    default:
      return;
  }
}

// The page has fetched a fallback font the fonts asked for (page/fonts.js).
extern "C" EMSCRIPTEN_KEEPALIVE void th_font_arrived() { engine::FontLibrary::fallbackArrived(); }

int main() {
  engine::EngineConfig config;
  config.assets = "/assets";
  config.seed = std::random_device{}();
  // The page outlives main: the engine and what it drives stay until the page closes.
  auto* eng = theEngine = new engine::Engine(config);
  eng->log().info("assets: " + config.assets.string());
  eng->setPrefs(web::savingStore(engine::openSqliteStore(engine::prefsFile(web::kDataDir), eng->log()), web::requestSave));
  eng->network().setSystemReader([] {
    return pageIsOnline() ? engine::Reachability::LocalAreaNetwork : engine::Reachability::NotReachable;
  });
  host::DesktopHostOptions hostOptions;
  // The host's question before it charges: the game's own panel, as in the desktop's window.
  // The answer comes outside any host call: the sale it records is mirrored after it.
  hostOptions.confirmPurchase = web::savingConfirm(host::askInGame(*eng), web::requestSave);
  hostOptions.desktopUser = "player";
  eng->bridge().setBackend(web::savingHost(host::makeDesktopHost(eng->bridge(), web::kDataDir, hostOptions, eng->log()), web::requestSave));
  game::registerGame(*eng);
  engine::useMixerAudio(*eng);
  auto* harness = theHarness = new engine::Harness(*eng);
  harness->load(eng->sceneName(0));
  engine::WindowOptions window;
  return engine::runWindow(*eng, window);
}
