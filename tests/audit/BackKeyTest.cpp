// Back closes exactly what Escape closes, in every screen state the layout audit reaches
// (every panel, tip and shop open in turn); where Escape closes nothing, Back at most shows
// the hub's quit hint.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/ScriptEvents.h"
#include "engine/testing/Script.h"
#include "game/audit/UiAuditStates.h"

namespace {

// Every loaded object's path and whether it is shown, but the hub's toast (where Back's
// quit hint goes).
std::string shownObjects(engine::Engine& e) {
  std::string out = e.activeSceneName() + "\n";
  e.forEachObject(
      [&](engine::Object& o) {
        std::string path = o.path();
        if (path.rfind("UiCanvas/Toast", 0) != 0) out += path + (o.active() ? " +\n" : " -\n");
      },
      false);
  return out;
}

// The state's script, then `ending`; what is shown afterwards.
std::string after(const engine::AuditState& state, const std::string& ending) {
  engine::AuditWorld world = game::makeAuditWorld(engine::Resources::sourceAssets());
  engine::Harness harness(*world.engine);
  std::ostringstream out;
  engine::ScriptRunner runner(harness, out);
  runner.setHost(world.host);
  runner.setStoreFaults(world.storeFaults);
  engine::connectEventPath(runner, *world.engine);
  auto result = runner.run(state.script + ending + "frames 2\n", state.screen + "-" + state.state);
  EXPECT_TRUE(result.ok) << result.message;
  // One Back never quits; only a second one does (a state that shows the hint already).
  if (state.script.find("key back") == std::string::npos)
    EXPECT_FALSE(world.engine->quitRequested()) << state.screen << "-" << state.state;
  return shownObjects(*world.engine);
}

}  // namespace

TEST(BackKey, ClosesWhatEscapeClosesInEveryAuditedState) {
  int closed = 0;
  for (const engine::AuditState& state : game::uiAuditStates()) {
    std::string escaped = after(state, "key escape\n");
    EXPECT_EQ(after(state, "key back\n"), escaped) << state.screen << "-" << state.state;
    if (escaped != after(state, "")) ++closed;
  }
  EXPECT_GT(closed, 10) << "the audit states open panels that Escape closes";
}
