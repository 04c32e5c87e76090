// The scripted runner drives a new player from the login choice to the adventure screen.
#include <gtest/gtest.h>

#include "start/ScriptFile.h"

namespace {

TEST(NewPlayerScript, RegistersLogsInPicksANameAndReachesTheAdventure) {
  testing_support::StartWorld w;
  std::string out;
  auto result = testing_support::runScriptFile(w, "new_player.txt", out);
  ASSERT_TRUE(result.ok) << "line " << result.line << ": " << result.message << "\n" << out;
  w.h.frames(1);
  EXPECT_EQ(w.engine.activeSceneName(), "AdvScene");
}

}  // namespace
