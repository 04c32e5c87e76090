// twelve-heroes: the game on the desktop (a window), headless with a script, offscreen
// screenshots, the store tool and the layout audit.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audit/AuditRun.h"
#include "engine/bridge/ScriptedHost.h"
#include "engine/core/Engine.h"
#include "engine/platform/Frontend.h"
#include "engine/platform/RendererChoice.h"
#include "engine/platform/ScriptEvents.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/DataDirLock.h"
#include "engine/storage/StoreFaults.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/PrefsTool.h"
#include "engine/testing/Script.h"
#include "game/GameSetup.h"
#include "game/audit/UiAuditStates.h"
#include "host/DesktopHost.h"
#include "protocol/HostProtocol.h"

namespace {

// Exit code when another game holds the data folder.
constexpr int kExitFolderBusy = 4;

const char* kAbout = "twelve-heroes: the game.";

const char* kUsage =
    "usage: twelve-heroes [options]              play in a window\n"
    "       twelve-heroes --headless --script FILE|-   run a script without a window\n"
    "       twelve-heroes --screenshot FILE.png [--scene NAME] [--script FILE] [--wait S]\n"
    "       twelve-heroes prefs dump|get KEY|set KEY VALUE|set-string KEY VALUE|delete-all\n"
    "       twelve-heroes ui-audit [--out DIR] [--screen WxH]   check the layout of every screen state\n";

// The help's one usage block is ours (every way to start the game), not CLI11's one line;
// a subcommand's help keeps CLI11's.
class UsageFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App* app, std::string name) const override {
    return app->get_parent() ? CLI::Formatter::make_usage(app, std::move(name)) : std::string("\n") + kUsage;
  }
};

struct Options {
  bool headless = false;
  std::string script, screenshot, scene, dataDir, host, network, store, renderer = "auto";
  double wait = 0.5;
  std::uint64_t seed = 0;
  int date = 0;
  bool fullscreen = false;
  bool quitAfterFirstFrame = false;
  std::vector<std::string> prefsArgs;
  std::string auditOut;
  std::string auditScreen = "1280x720";
};

// ---- what a value may be ------------------------------------------------------------------

// A whole number in plain decimal digits (no sign, no base prefix, nothing after it).
const CLI::Validator kDigits(
    [](std::string& s) -> std::string {
      if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return "expected decimal digits, got \"" + s + "\"";
      return "";
    },
    "DIGITS");

const CLI::Validator kDate(
    [](std::string& s) -> std::string {
      int day = 0;
      auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), day);
      if (ec != std::errc() || p != s.data() + s.size() || !engine::isValidDayNumber(day))
        return "expected a valid date YYYYMMDD, got \"" + s + "\"";
      return "";
    },
    "YYYYMMDD");

// Real seconds, bounded like the script's waits.
const CLI::Validator kSeconds(
    [](std::string& s) -> std::string {
      char* end = nullptr;
      double v = std::strtod(s.c_str(), &end);
      if (s.empty() || *end != '\0' || !std::isfinite(v) || v < 0 || v > engine::Harness::kMaxWaitSeconds)
        return "expected a number of seconds from 0 to " + engine::formatNumber(engine::Harness::kMaxWaitSeconds) + ", got \"" + s + "\"";
      return "";
    },
    "SECONDS");

const CLI::Validator kNotEmpty(
    [](std::string& s) -> std::string { return s.empty() ? "must not be empty" : ""; }, "DIR");

// A script file: "-" for standard input, or a file that exists and is not a folder.
const CLI::Validator kScriptFile(
    [](std::string& s) -> std::string {
      if (s == "-") return "";
      std::error_code ec;
      auto status = std::filesystem::status(s, ec);
      if (ec || !std::filesystem::exists(status)) return "no such file: " + s;
      if (std::filesystem::is_directory(status)) return s + " is a folder, not a script";
      return "";
    },
    "FILE|-");

// ---- the command line ---------------------------------------------------------------------

// Every option is one line here; a new one needs a field in Options and a line below.
void addOptions(CLI::App& app, Options& o) {
  app.add_flag("--headless", o.headless, "no window: run --script");
  app.add_option("--script", o.script, "run a script (a file, or - for standard input)")->check(kScriptFile);
  app.add_option("--screenshot", o.screenshot, "render offscreen to a PNG and exit");
  app.add_option("--scene", o.scene, "the screen to start on");
  app.add_option("--wait", o.wait, "real seconds before the screenshot (default 0.5)")->check(kSeconds);
  app.add_option("--data-dir", o.dataDir, "where the store and the log live (default: XDG data dir)")->check(kNotEmpty);
  app.add_option("--seed", o.seed, "random seed")->check(kDigits);
  app.add_option("--date", o.date, "fix the local date")->check(kDate);
  app.add_option("--network", o.network, "force the network state")->check(CLI::IsMember({"none", "lan", "carrier"}));
  app.add_option("--host", o.host, "who answers host calls (default: desktop in a window, none headless)")
      ->check(CLI::IsMember({"none", "scripted", "desktop"}));
  app.add_option("--store", o.store,
                 "decline: the desktop host declines every purchase; pending: it answers every purchase as a "
                 "pending payment, completed later (the script's store-complete)")
      ->check(CLI::IsMember({"decline", "pending"}));
  app.add_flag("--fullscreen", o.fullscreen, "start in full screen");
  app.add_option("--renderer", o.renderer, "how the window draws (default auto: software where GL would run on the CPU)")
      ->check(CLI::IsMember({"auto", "gl", "software"}));
  app.add_flag("--quit-after-first-frame", o.quitAfterFirstFrame, "close the window once the first frame is shown (start-up timing)");
  app.set_version_flag("--version", std::string("twelve-heroes ") + TH_VERSION);

  // The store tool: its words go to the tool as they are; --data-dir may come before or after.
  auto* prefs = app.add_subcommand("prefs", "the store tool: dump, get KEY, set KEY VALUE, set-string KEY VALUE, delete-all");
  prefs->add_option("command", o.prefsArgs, "the tool's command and its arguments");
  prefs->fallthrough();

  auto* audit = app.add_subcommand("ui-audit", "check the layout of every screen state; exit 1 on any violation");
  audit->add_option("--out", o.auditOut, "write a PNG of each state to this folder")->check(kNotEmpty);
  audit->add_option("--screen", o.auditScreen, "draw and check every state on a screen of WxH pixels (default 1280x720)")
      ->check(CLI::Validator(
          [](std::string& s) -> std::string {
            int w = 0, h = 0;
            char x = 0, rest = 0;
            if (std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w < 320 || h < 180 ||
                w > 8192 || h > 8192)
              return "expected WxH, from 320x180 to 8192x8192, got \"" + s + "\"";
            return "";
          },
          "WxH"));
}

// ---- reading the options ------------------------------------------------------------------

// Parses the command line into `o`; an exit code when there is nothing more to do (help,
// version, a value refused).
std::optional<int> readOptions(CLI::App& app, int argc, char** argv, Options& o) {
  addOptions(app, o);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "twelve-heroes: %s\nRun with --help for more information.\n", e.what());
    return 2;
  }
  if (o.host.empty()) o.host = o.headless || !o.screenshot.empty() ? "none" : "desktop";
  return std::nullopt;
}

bool windowed(const Options& o) { return !o.headless && o.screenshot.empty(); }

// Reads the script before anything else starts, so a script that cannot be read costs nothing.
std::optional<int> readScriptOption(const Options& o, std::string& text) {
  if (!o.script.empty()) {
    std::string why;
    if (!engine::readScript(o.script, std::cin, text, why)) {
      std::fprintf(stderr, "twelve-heroes: %s\n", why.c_str());
      return 2;
    }
  } else if (o.headless) {
    std::fprintf(stderr, "twelve-heroes: --headless needs --script FILE (or - for standard input)\n");
    return 2;
  }
  return std::nullopt;
}

// ---- building the game ----------------------------------------------------------------------

// What the built game holds beside the engine for as long as it runs.
struct GameParts {
  std::unique_ptr<engine::DataDirLock> lock;
  engine::ScriptedHost* scripted = nullptr;  // with --host scripted
  host::DesktopHost* desktop = nullptr;      // with --host desktop
  host::ConfirmQueue scriptAnswers;          // without a window the script answers the desktop host's question
  std::shared_ptr<engine::StoreFaults> storeFaults;  // with --script: the script's `store-fault`
};

// The script's `host-purchase N STATE`: the answer to the scripted host's Nth SendPurchase,
// with the purchase id the game sent.
std::string answerScriptedPurchase(engine::ScriptedHost& scripted, engine::HostBridge& bridge, int n,
                                   const std::string& state) {
  auto calls = scripted.callsOf(hostproto::kSendPurchase);
  if (n > int(calls.size()))
    return "the scripted host got " + std::to_string(calls.size()) + " purchase(s), not " + std::to_string(n);
  const auto& args = calls[std::size_t(n - 1)].args;
  hostproto::PurchaseAnswer answer{args.at(1), state, args.at(0), {}, 0, {}};
  bridge.post({hostproto::kUiManager, hostproto::kShopResult, hostproto::formatPurchaseAnswer(answer)});
  return "";
}

// Locks the data folder, opens the store and the log, sets up the host and registers the
// game; an exit code when the game cannot start.
std::optional<int> buildGame(const Options& o, const std::filesystem::path& dataDir, engine::Engine& eng, GameParts& parts) {
  // Two games on one folder would write over each other's progress and purchases.
  std::string notPrivate;
  engine::makeDataDirPrivate(dataDir, notPrivate);
  parts.lock = std::make_unique<engine::DataDirLock>(dataDir);
  const engine::DataDirLock& lock = *parts.lock;
  eng.log().setFile(dataDir / "twelve-heroes.log");
  eng.log().info("twelve-heroes " TH_VERSION " starts (pid " + std::to_string(::getpid()) + ")");
  // A window run's SIGTERM and SIGINT are SDL's: they close the window as a player would.
  eng.log().writeLastLineOnFatalSignal(!windowed(o));
  if (!notPrivate.empty()) eng.log().warn("twelve-heroes: " + notPrivate);
  if (lock.state() == engine::DataDirLock::State::Busy) {
    eng.log().error("twelve-heroes: another Twelve Heroes is already running on the data folder " + dataDir.string() +
                    "; close it first, or start this one with --data-dir and another folder");
    // The player needs to know where the game is, not how its folders work.
    if (windowed(o)) engine::showErrorBox("Twelve Heroes", "Twelve Heroes is already open.\nSwitch to its window to play.");
    return kExitFolderBusy;
  }
  eng.log().info("assets: " + eng.resources().root().string());
  if (lock.state() == engine::DataDirLock::State::Unavailable)
    eng.log().warn("twelve-heroes: cannot lock " + lock.file().string() + " (" + lock.reason() +
                   "); a second game on this folder would not be stopped");
  if (!o.script.empty()) parts.storeFaults = std::make_shared<engine::StoreFaults>();
  eng.setPrefs(engine::openSqliteStore(engine::prefsFile(dataDir), eng.log(), parts.storeFaults));
  if (o.date) eng.calendar().setFixed(o.date);
  if (!o.network.empty()) eng.network().force(*engine::parseReachability(o.network));
  if (o.host == "scripted") {
    auto host = std::make_unique<engine::ScriptedHost>();
    parts.scripted = host.get();
    eng.bridge().setBackend(std::move(host));
  } else if (o.host == "desktop") {
    host::DesktopHostOptions hostOptions;
    hostOptions.declinePurchases = o.store == "decline";
    hostOptions.pendingPurchases = o.store == "pending";
    // In a window the game's own panel asks (the hub's); without one the script answers.
    hostOptions.confirmPurchase = windowed(o) ? host::askInGame(eng) : parts.scriptAnswers.confirm();
    auto desktop = host::makeDesktopHost(eng.bridge(), dataDir, hostOptions, eng.log());
    parts.desktop = desktop.get();
    eng.bridge().setBackend(std::move(desktop));
  }
  game::registerGame(eng);
  return std::nullopt;
}

// ---- the frontends ----------------------------------------------------------------------------

// No window: the script, then the screenshot.
int runHeadless(const Options& o, engine::Engine& eng, engine::Harness& harness, GameParts& parts,
                const std::string& scriptText) {
  if (!o.script.empty()) {
    engine::ScriptRunner runner(harness, std::cout);
    runner.setHost(parts.scripted);
    runner.setStoreFaults(parts.storeFaults);
    if (o.host == "desktop")
      runner.setConfirmPurchase([&](bool buy) {
        parts.scriptAnswers.push(buy ? host::ConfirmAnswer::Buy : host::ConfirmAnswer::Cancel);
      });
    if (parts.desktop)
      runner.setCompletePurchase([&](bool paid) { return parts.desktop->completePending(paid); });
    if (parts.scripted)
      runner.setAnswerPurchase([&](int n, const std::string& state) { return answerScriptedPurchase(*parts.scripted, eng.bridge(), n, state); });
    runner.setScreenshot([&](const std::string& file, std::string& why) { return engine::renderScreenshot(eng, file, why); });
    engine::connectEventPath(runner, eng);
    auto result = runner.run(scriptText, o.script == "-" ? "stdin" : o.script);
    if (!result.ok) {
      std::fprintf(stderr, "%s\n", result.message.c_str());
      return 1;
    }
  }
  if (!o.screenshot.empty()) {
    std::string error;
    harness.waitReal(o.wait);
    if (!engine::renderScreenshot(eng, o.screenshot, error)) {
      std::fprintf(stderr, "twelve-heroes: screenshot failed: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

int runInWindow(const Options& o, engine::Engine& eng, const std::filesystem::path& dataDir) {
  engine::WindowOptions window;
  window.fullscreen = o.fullscreen;
  window.renderer = *engine::parseRendererKind(o.renderer);
  window.quitAfterFirstFrame = o.quitAfterFirstFrame;
  window.icon = eng.resources().fileOf("Image/ui/icon.png");
  window.appId = "org.twelveheroes.twelveheroes";  // the desktop entry's name
  window.stateFile = dataDir / "window.json";
  window.rememberedFonts = dataDir / "fonts.json";
  return engine::runWindow(eng, window);
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  CLI::App app(kAbout, "twelve-heroes");
  app.formatter(std::make_shared<UsageFormatter>());
  if (auto done = readOptions(app, argc, argv, opt)) return *done;
  std::filesystem::path dataDir = opt.dataDir.empty() ? engine::defaultDataDir() : std::filesystem::path(opt.dataDir);
  if (dataDir.empty()) {
    std::fprintf(stderr, "twelve-heroes: %s\n", engine::kNoDataDirText);
    return 2;
  }
  if (app.got_subcommand("prefs")) {
    std::string notPrivate;
    if (!engine::makeDataDirPrivate(dataDir, notPrivate)) std::fprintf(stderr, "twelve-heroes: %s\n", notPrivate.c_str());
    return engine::runPrefsTool(dataDir, opt.prefsArgs, std::cout, std::cerr);
  }
  // The game and the audit find the assets alike: from the program's own file, so a game
  // started through PATH (argv[0] a bare name) finds them too.
  std::filesystem::path assets = engine::Resources::locateAssets(engine::Resources::runningExecutable(argv[0]));
  if (assets.empty()) {
    std::fprintf(stderr,
                 "twelve-heroes: cannot find the game's assets beside the program (share/twelve-heroes/assets "
                 "or assets); set TWELVE_HEROES_ASSETS to the assets folder\n");
    return 2;
  }
  if (app.got_subcommand("ui-audit")) {
    engine::AuditRunOptions audit;
    audit.outDir = opt.auditOut;
    std::sscanf(opt.auditScreen.c_str(), "%dx%d", &audit.screenWidth, &audit.screenHeight);
    return engine::runAudit(game::uiAuditStates(), [&] { return game::makeAuditWorld(assets); }, audit, std::cout);
  }
  std::string scriptText;
  if (auto done = readScriptOption(opt, scriptText)) return *done;

  engine::EngineConfig config;
  config.assets = assets;
  config.seed = app.count("--seed") ? opt.seed : std::uint64_t(std::random_device{}());
  engine::Engine eng(config);
  GameParts parts;
  if (auto done = buildGame(opt, dataDir, eng, parts)) return *done;

  std::string startScene = opt.scene.empty() ? eng.sceneName(0) : opt.scene;
  if (!eng.hasScene(startScene)) {
    std::fprintf(stderr, "twelve-heroes: no scene named \"%s\"\n", startScene.c_str());
    return 2;
  }
  // Sound sources open their channels when the first scene starts, so the device goes in first.
  if (windowed(opt)) {
    if (!engine::checkDisplay()) return 2;
    engine::useMixerAudio(eng);
  }
  engine::Harness harness(eng);
  harness.load(startScene);
  return windowed(opt) ? runInWindow(opt, eng, dataDir) : runHeadless(opt, eng, harness, parts, scriptText);
}
