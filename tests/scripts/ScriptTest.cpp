// The scripted runner over a demo scene file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/bridge/ScriptedHost.h"
#include "engine/layout/SceneFile.h"
#include "engine/testing/Script.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"

namespace {

const std::filesystem::path kDir = std::filesystem::path(TH_SOURCE_DIR) / "tests" / "scripts";

struct ScriptWorld {
  engine::Engine engine{engine::EngineConfig{{}, 1, false}};
  engine::Harness h{engine};
  std::ostringstream out;
  engine::ScriptRunner runner{h, out};
  engine::ScriptedHost* host = nullptr;
  ScriptWorld() {
    auto scripted = std::make_unique<engine::ScriptedHost>();
    host = scripted.get();
    engine.bridge().setBackend(std::move(scripted));
    runner.setHost(host);
    engine::registerEngineComponents(engine.service<engine::ComponentRegistry>());
    engine::registerSceneFiles(engine, kDir, {"Demo"});
    h.load("Demo");
  }
  engine::ScriptResult run(const std::string& text) { return runner.run(text, "t.txt"); }
};

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Script, TheDemoScriptRunsAndTypingFiresOneChangePerCharacter) {
  ScriptWorld w;
  int changes = 0;
  w.h.find("Canvas/Name")->get<engine::InputField>()->addValueChanged([&](const std::string&) { ++changes; });
  int clicks = 0;
  w.h.find("Canvas/OkBtn")->get<engine::Button>()->addListener([&] { ++clicks; });
  auto r = w.run(readFile(kDir / "demo.txt"));
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 3);
  auto runs = engine::parseRichText(w.h.find("Canvas/Title")->get<engine::Text>()->text());
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].text, "+3");
  EXPECT_NE(w.out.str().find("Canvas/OkBtn: visible=true active=true interactable=true"), std::string::npos) << w.out.str();
}

TEST(Script, FailuresNameTheLineAndWhatIsInTheWay) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"# ok\n\ntap Canvas/Covered\n", "t.txt:3: cannot tap: \"Canvas/Covered\" is covered by \"Canvas/Cover\""},
      {"tpa Canvas/OkBtn", "t.txt:1: unknown command \"tpa\""},
      {"wait soon", "t.txt:1: wait: expected a number of seconds >= 0"},
      {"tap", "t.txt:1: wrong arguments for tap: expected \"tap PATH\""},
      {"expect Canvas/Bar value 3", "t.txt:1: expected Canvas/Bar value = \"3\", got \"120\""},
      {"type Canvas/Name \"open", "t.txt:1: unclosed quote"},
      {"tap Canvas/Nowhere", "t.txt:1: cannot tap: no object at \"Canvas/Nowhere\""},
      {"expect-call SendEvent a b", "t.txt:1: expected a host call SendEvent with those arguments; calls of SendEvent: none"},
  };
  for (auto& c : cases) {
    ScriptWorld w;
    auto r = w.run(c.script);
    EXPECT_FALSE(r.ok) << c.script;
    EXPECT_EQ(r.message.substr(0, std::string(c.message).size()), c.message) << r.message;
  }
}

TEST(Script, HostAnswersReachTheNamedObjectAndUnknownOnesAreLogged) {
  ScriptWorld w;
  auto r = w.run("host Nobody SomeResult 1\nhost Canvas NoMethod x\n");
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(w.engine.log().countStartingWith("host message SomeResult for object \"Nobody\" dropped"), 1u);
  EXPECT_EQ(w.engine.log().countStartingWith("host message dropped: object \"Canvas\" has no method \"NoMethod\""), 1u);
}

TEST(Script, PastedTextOfAnyKindIsSafe) {
  ScriptWorld w;
  std::string big(100000, 'x');
  auto r = w.run("paste Canvas/Name \"\\xff\\x00\\x01\\n\"\npaste Canvas/Name " + big + "\n");
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(w.h.find("Canvas/Name")->get<engine::InputField>()->text().size(), 3 + big.size());
}

}  // namespace
