#pragma once
// Runs the layout audit (LayoutAudit.h) over a table of screen states and reports.
//
// Each state starts from a fresh world (`makeWorld`: a new engine with the game registered,
// its store empty, and a scripted host), then its script (the scripted runner's commands,
// see Script.h) brings the game there as a player would; then the screen is audited and a
// PNG of it is written to `outDir` as "<screen>-<state>.png" (when outDir is not empty).
//
// The report goes to `out`: first the derivation of the touch-target size, then one row per
// violation, "screen | state | rule | object path | measured", and a last line with the
// count. A script that fails is a violation of the rule "setup" with the script's message.
// Returns 0 when nothing was found, 1 otherwise (2 when outDir cannot be made).
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audit/LayoutAudit.h"

namespace engine {

class Engine;
class ScriptedHost;
struct StoreFaults;

struct AuditState {
  std::string screen;
  std::string state;
  std::string script;
  // Tips shown in this state and the values each reports (see AuditRules::tipReports).
  std::vector<std::pair<std::string, std::vector<std::string>>> tipReports;
};

struct AuditWorld {
  std::unique_ptr<Engine> engine;
  ScriptedHost* host = nullptr;  // owned by the engine's bridge
  std::shared_ptr<StoreFaults> storeFaults;  // the engine's store's, for the script's `store-fault`
};

struct AuditRunOptions {
  std::filesystem::path outDir;
  AuditRules rules;
  // The screen each state is drawn on and checked at, in pixels: the canvas letterboxed into
  // it as a window or a phone shows it (CanvasView.h), so texts are measured as drawn at that
  // size. A phone held sideways: 2340x1080 (19.5:9), 2400x1080 (20:9).
  int screenWidth = 1280, screenHeight = 720;
};

int runAudit(const std::vector<AuditState>& states, const std::function<AuditWorld()>& makeWorld,
             const AuditRunOptions& options, std::ostream& out);

}  // namespace engine
