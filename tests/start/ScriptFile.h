#pragma once
// Runs a script file that lies beside the start screen's tests on a world, with its host.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/testing/Script.h"
#include "start/StartWorld.h"

namespace testing_support {

inline engine::ScriptResult runScriptFile(StartWorld& w, const std::string& name, std::string& output) {
  auto file = std::filesystem::path(__FILE__).parent_path() / name;
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  if (text.str().empty()) return {false, 0, name + " not found beside the start screen's tests"};
  std::stringstream out;
  engine::ScriptRunner runner(w.h, out);
  runner.setHost(w.host);
  auto result = runner.run(text.str(), name);
  output = out.str();
  return result;
}

}  // namespace testing_support
