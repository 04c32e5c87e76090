/*
 * Turns each screen state into table rows: a fresh engine is scripted into the state and its
 * screen audited on an offscreen canvas, and a script, canvas or PNG that fails becomes a row
 * beside the findings. Rows gather over the whole run and are printed once at the end, because the
 * column widths depend on all of them. The exit code then follows from whether there are rows.
 */
#include "engine/audit/AuditRun.h"

#include <ostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/platform/OffscreenCanvas.h"
#include "engine/platform/ScriptEvents.h"
#include "engine/testing/Script.h"

namespace engine {

namespace {

struct Row {
  std::string screen, state;
  AuditFinding finding;
};

void printTable(const std::vector<Row>& rows, std::ostream& out) {
  // Starts from the heading lengths ("object path" is 11), so the unsigned width - s.size() in
  // cell cannot wrap below zero.
  std::size_t w[4] = {6, 5, 4, 11};
  for (auto& r : rows) {
    w[0] = std::max(w[0], r.screen.size());
    w[1] = std::max(w[1], r.state.size());
    w[2] = std::max(w[2], r.finding.rule.size());
    w[3] = std::max(w[3], r.finding.path.size());
  }
  auto cell = [&](const std::string& s, std::size_t width) { out << s << std::string(width - s.size(), ' ') << " | "; };
  cell("screen", w[0]);
  cell("state", w[1]);
  cell("rule", w[2]);
  cell("object path", w[3]);
  out << "measured\n";
  for (auto& r : rows) {
    cell(r.screen, w[0]);
    cell(r.state, w[1]);
    cell(r.finding.rule, w[2]);
    cell(r.finding.path, w[3]);
    out << r.finding.measured << "\n";
  }
}

}  // namespace

int runAudit(const std::vector<AuditState>& states, const std::function<AuditWorld()>& makeWorld,
             const AuditRunOptions& options, std::ostream& out) {
  if (!options.outDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.outDir, ec);
    if (ec) {
      out << "ui-audit: cannot make " << options.outDir.string() << ": " << ec.message() << "\n";
      return 2;
    }
  }
  out << targetDerivation(options.rules) << "\n";
  std::vector<Row> rows;
  for (const AuditState& s : states) {
    // Declared first in the loop body, so the engine outlives the harness, runner and canvas built
    // on it.
    AuditWorld world = makeWorld();
    Engine& eng = *world.engine;
    Harness harness(eng);
    std::ostringstream sink;
    ScriptRunner runner(harness, sink);
    runner.setHost(world.host);
    connectEventPath(runner, eng);
    runner.setStoreFaults(world.storeFaults);
    ScriptResult result = runner.run(s.script, s.screen + "-" + s.state);
    if (!result.ok) {
      // The screen was not reached, so auditing it would mislead; later states still run.
      rows.push_back({s.screen, s.state, {"setup", "(script)", result.message}});
      continue;
    }
    std::string error;
    auto canvas = OffscreenCanvas::create(eng.log(), error, options.screenWidth, options.screenHeight);
    if (!canvas) {
      rows.push_back({s.screen, s.state, {"setup", "(canvas)", error}});
      continue;
    }
    // A copy for each state, so one state's tips do not carry over to the next.
    AuditRules rules = options.rules;
    rules.tipReports.insert(rules.tipReports.end(), s.tipReports.begin(), s.tipReports.end());
    for (auto& f : auditScreen(eng, *canvas, rules)) rows.push_back({s.screen, s.state, f});
    // Must follow auditScreen, which paints the canvas saved here.
    if (!options.outDir.empty() && !canvas->savePng(options.outDir / (s.screen + "-" + s.state + ".png"), error))
      rows.push_back({s.screen, s.state, {"setup", "(png)", error}});
  }
  if (!rows.empty()) printTable(rows, out);
  out << states.size() << " states, " << rows.size() << (rows.size() == 1 ? " violation\n" : " violations\n");
  return rows.empty() ? 0 : 1;
}

}  // namespace engine
