// The scripted runner drives a new player from the login choice to the adventure screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/testing/Script.h"
#include "start/StartWorld.h"

namespace {

std::string readScript(const char* name) {
  auto file = std::filesystem::path(__FILE__).parent_path() / name;
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(NewPlayerScript, RegistersLogsInPicksANameAndReachesTheAdventure) {
  testing_support::StartWorld w;
  std::string script = readScript("new_player.txt");
  ASSERT_FALSE(script.empty()) << "new_player.txt not found beside this test";
  std::stringstream out;
  engine::ScriptRunner runner(w.h, out);
  runner.setHost(w.host);
  auto result = runner.run(script, "new_player.txt");
  ASSERT_TRUE(result.ok) << "line " << result.line << ": " << result.message << "\n" << out.str();
  w.h.frames(1);
  EXPECT_EQ(w.engine.activeSceneName(), "AdvScene");
}

}  // namespace
