// twelve-heroes: the game on the desktop (a window), headless with a script, offscreen
// screenshots, and the store tool.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bridge/ScriptedHost.h"
#include "engine/core/Engine.h"
#include "engine/platform/Frontend.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/PrefsTool.h"
#include "engine/testing/Script.h"
#include "game/GameSetup.h"
#include "host/DesktopHost.h"

namespace {

const char* kUsage =
    "usage: twelve-heroes [options]              play in a window\n"
    "       twelve-heroes --headless --script FILE|-   run a script without a window\n"
    "       twelve-heroes --screenshot FILE.png [--scene NAME] [--script FILE] [--wait S]\n"
    "       twelve-heroes prefs dump|get KEY|set KEY VALUE|set-string KEY VALUE|delete-all\n"
    "options:\n"
    "  --data-dir DIR        where the store and the log live (default: XDG data dir)\n"
    "  --seed N              random seed\n"
    "  --date YYYYMMDD       fix the local date\n"
    "  --network none|lan|carrier   force the network state\n"
    "  --host none|scripted|desktop  who answers host calls (default: desktop in a window,\n"
    "                        none headless)\n"
    "  --store decline       the desktop host declines every purchase\n"
    "  --fullscreen          start in full screen\n"
    "  --renderer auto|gl|software  how the window draws (default auto: software where GL\n"
    "                        would run on the CPU)\n"
    "  --quit-after-first-frame   close the window once the first frame is shown (start-up timing)\n";

struct Options {
  bool headless = false;
  std::string script, screenshot, scene, dataDir, host;
  bool declinePurchases = false;
  double wait = 0.5;
  std::uint64_t seed = 0;
  bool seedSet = false;
  int date = 0;
  std::string network;
  bool fullscreen = false;
  engine::RendererKind renderer = engine::RendererKind::Auto;
  bool quitAfterFirstFrame = false;
  std::vector<std::string> prefsArgs;
  bool prefs = false;
};

bool parse(int argc, char** argv, Options& o, std::string& error) {
  auto need = [&](int& i) -> const char* {
    if (i + 1 >= argc) {
      error = std::string(argv[i]) + " needs a value";
      return nullptr;
    }
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* v = nullptr;
    if (a == "prefs") {
      o.prefs = true;
      for (int k = i + 1; k < argc; ++k) {
        std::string x = argv[k];
        if (x == "--data-dir" && k + 1 < argc) o.dataDir = argv[++k];
        else o.prefsArgs.push_back(x);
      }
      return true;
    }
    if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--quit-after-first-frame") o.quitAfterFirstFrame = true;
    else if (a == "--script") { if (!(v = need(i))) return false; o.script = v; }
    else if (a == "--screenshot") { if (!(v = need(i))) return false; o.screenshot = v; }
    else if (a == "--scene") { if (!(v = need(i))) return false; o.scene = v; }
    else if (a == "--data-dir") { if (!(v = need(i))) return false; o.dataDir = v; }
    else if (a == "--host") { if (!(v = need(i))) return false; o.host = v; }
    else if (a == "--store") {
      if (!(v = need(i))) return false;
      if (std::string(v) != "decline") {
        error = "--store knows only \"decline\"";
        return false;
      }
      o.declinePurchases = true;
    }
    else if (a == "--renderer") {
      if (!(v = need(i))) return false;
      auto kind = engine::parseRendererKind(v);
      if (!kind) {
        error = "--renderer must be auto, gl or software";
        return false;
      }
      o.renderer = *kind;
    }
    else if (a == "--network") { if (!(v = need(i))) return false; o.network = v; }
    else if (a == "--wait") {
      if (!(v = need(i))) return false;
      o.wait = std::strtod(v, nullptr);
    } else if (a == "--seed") {
      if (!(v = need(i))) return false;
      o.seed = std::strtoull(v, nullptr, 10);
      o.seedSet = true;
    } else if (a == "--date") {
      if (!(v = need(i))) return false;
      o.date = std::atoi(v);
      if (!engine::isValidDayNumber(o.date)) {
        error = "--date needs a valid date YYYYMMDD";
        return false;
      }
    } else if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  if (!o.network.empty() && !engine::parseReachability(o.network)) {
    error = "--network must be none, lan or carrier";
    return false;
  }
  if (o.host.empty()) o.host = o.headless || !o.screenshot.empty() ? "none" : "desktop";
  if (o.host != "none" && o.host != "scripted" && o.host != "desktop") {
    error = "--host must be none, scripted or desktop";
    return false;
  }
  return true;
}

std::string readAll(const std::string& file, bool& ok) {
  std::stringstream buf;
  if (file == "-") {
    buf << std::cin.rdbuf();
    ok = true;
  } else {
    std::ifstream in(file, std::ios::binary);
    ok = bool(in);
    buf << in.rdbuf();
  }
  return buf.str();
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  std::string error;
  if (!parse(argc, argv, opt, error)) {
    std::fprintf(stderr, "twelve-heroes: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  std::filesystem::path dataDir = opt.dataDir.empty() ? engine::defaultDataDir() : std::filesystem::path(opt.dataDir);
  if (opt.prefs) return engine::runPrefsTool(dataDir, opt.prefsArgs, std::cout, std::cerr);

  engine::EngineConfig config;
  config.assets = engine::Resources::locateAssets(argv[0]);
  config.seed = opt.seedSet ? opt.seed : std::uint64_t(std::random_device{}());
  engine::Engine eng(config);
  eng.log().setFile(dataDir / "twelve-heroes.log");
  eng.setPrefs(engine::openSqliteStore(engine::prefsFile(dataDir), eng.log()));
  if (opt.date) eng.calendar().setFixed(opt.date);
  if (!opt.network.empty()) eng.network().force(*engine::parseReachability(opt.network));
  engine::ScriptedHost* scripted = nullptr;
  if (opt.host == "scripted") {
    auto host = std::make_unique<engine::ScriptedHost>();
    scripted = host.get();
    eng.bridge().setBackend(std::move(host));
  } else if (opt.host == "desktop") {
    host::DesktopHostOptions hostOptions;
    hostOptions.declinePurchases = opt.declinePurchases;
    eng.bridge().setBackend(host::makeDesktopHost(eng.bridge(), dataDir, hostOptions, eng.log()));
  }
  game::registerGame(eng);

  std::string startScene = opt.scene.empty() ? eng.sceneName(0) : opt.scene;
  if (!eng.hasScene(startScene)) {
    std::fprintf(stderr, "twelve-heroes: no scene named \"%s\"\n", startScene.c_str());
    return 2;
  }
  bool windowed = !opt.headless && opt.screenshot.empty();
  // Sound sources open their channels when the first scene starts, so the device goes in first.
  if (windowed) {
    if (!engine::checkDisplay()) return 2;
    engine::useMixerAudio(eng);
  }
  engine::Harness harness(eng);
  harness.load(startScene);

  if (!windowed) {
    if (!opt.script.empty()) {
      bool ok = false;
      std::string text = readAll(opt.script, ok);
      if (!ok) {
        std::fprintf(stderr, "twelve-heroes: cannot read script %s\n", opt.script.c_str());
        return 2;
      }
      engine::ScriptRunner runner(harness, std::cout);
      runner.setHost(scripted);
      runner.setScreenshot([&](const std::string& file, std::string& why) { return engine::renderScreenshot(eng, file, why); });
      auto result = runner.run(text, opt.script == "-" ? "stdin" : opt.script);
      if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return 1;
      }
    } else if (opt.headless) {
      std::fprintf(stderr, "twelve-heroes: --headless needs --script FILE (or - for standard input)\n");
      return 2;
    }
    if (!opt.screenshot.empty()) {
      harness.waitReal(opt.wait);
      if (!engine::renderScreenshot(eng, opt.screenshot, error)) {
        std::fprintf(stderr, "twelve-heroes: screenshot failed: %s\n", error.c_str());
        return 1;
      }
    }
    return 0;
  }
  engine::WindowOptions window;
  window.fullscreen = opt.fullscreen;
  window.renderer = opt.renderer;
  window.quitAfterFirstFrame = opt.quitAfterFirstFrame;
  window.icon = eng.resources().root() / "Image" / "ui" / "icon.png";
  return engine::runWindow(eng, window);
}
