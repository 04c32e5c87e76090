// The scripted runner over a demo scene file.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/bridge/ScriptedHost.h"
#include "engine/layout/SceneFile.h"
#include "engine/testing/Script.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"

namespace {

// Built from the source directory given at compile time, so the fixture is found from whatever
// folder the tests are started in.
const std::filesystem::path kDir = std::filesystem::path(TH_SOURCE_DIR) / "tests" / "scripts" / "fixture";

// A demo scene with a scripted host and a runner whose output is kept in `out`. Member order
// matters: `h` refers to `engine`, and `runner` refers to `h` and `out`, so each must be declared
// after what it uses and is destroyed before it.
struct ScriptWorld {
  engine::Engine engine{engine::EngineConfig{{}, 1, false}};
  engine::Harness h{engine};
  std::ostringstream out;
  engine::ScriptRunner runner{h, out};
  engine::ScriptedHost* host = nullptr;
  ScriptWorld() {
    auto scripted = std::make_unique<engine::ScriptedHost>();
    // Taken before the move, which leaves `scripted` empty. The bridge owns the host from then on,
    // and `host` only borrows it.
    host = scripted.get();
    engine.bridge().setBackend(std::move(scripted));
    runner.setHost(host);
    // Component types and the scene file are registered before the load, which needs both to build
    // "Demo".
    engine::registerEngineComponents(engine.service<engine::ComponentRegistry>());
    engine::registerSceneFiles(engine, kDir, {"Demo"});
    h.load("Demo");
  }
  // The name passed here is what the expected messages below begin with, as in "t.txt:3:".
  engine::ScriptResult run(const std::string& text) { return runner.run(text, "t.txt"); }
};

// A file that cannot be opened gives an empty string, not an error, so the caller's own checks
// have to notice it.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Script, TheDemoScriptRunsAndTypingFiresOneChangePerCharacter) {
  ScriptWorld w;
  int changes = 0;
  // Both counters are attached before the script runs, so they see the events it causes from its
  // first line on.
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
      {"wait soon", "t.txt:1: wait: expected a number of seconds from 0 to 3600"},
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
    // Only the start of the message is compared, so a message may go on with further detail. One
    // shorter than expected still fails.
    EXPECT_EQ(r.message.substr(0, std::string(c.message).size()), c.message) << r.message;
  }
}

TEST(Script, WaitsThatWouldNeverEndFailTheirLine) {
  struct Case {
    std::string script;
    const char* message;
  };
  // Two kinds of endless wait are covered: arguments outside the allowed range, refused at once,
  // and waits at time scale 0, where game time stands still and the frame limit ends them. The
  // last case puts kMaxLineBytes characters after "echo ", making the line five bytes too long.
  const Case cases[] = {
      {"wait-real 1e300", "t.txt:1: wait-real: expected a number of seconds from 0 to 3600"},
      {"wait inf", "t.txt:1: wait: expected a number of seconds from 0 to 3600"},
      {"frames 2147483647", "t.txt:1: frames: expected a whole number from 0 to 216000"},
      {"frames 10 1e300", "t.txt:1: frames: DT must be a number of seconds from 0 to 3600"},
      {"wait-ticks 99999999999", "t.txt:1: wait-ticks: expected a whole number from 0 to 180000"},
      {"timescale 1e30", "t.txt:1: timescale: expected a number from 0 to 100"},
      {"timescale 0\n\nwait 1", "t.txt:3: wait: game time did not pass 1 s in 216000 frames (time scale 0)"},
      {"timescale 0\nwait-ticks 1", "t.txt:2: wait-ticks: 1 ticks did not run in 216000 frames (time scale 0)"},
      {"echo hi\necho " + std::string(engine::kMaxLineBytes, 'x'), "t.txt:2: line is longer than 4194304 bytes"},
  };
  for (auto& c : cases) {
    ScriptWorld w;
    auto r = w.run(c.script);
    EXPECT_FALSE(r.ok) << c.script.substr(0, 40);
    EXPECT_EQ(r.message, c.message);
  }
  // At the bounds themselves the waits run.
  ScriptWorld w;
  // The time scale stays in force for the later lines, so at 100 the 3600 game seconds need only
  // about 36 seconds of unscaled time. The zero in `frames 216000 0` checks the lower bound of DT
  // together with the upper bound of the frame count.
  auto r = w.run("timescale 100\nwait 3600\nwait-real 3600\nframes 216000 0\nwait-ticks 10\n");
  EXPECT_TRUE(r.ok) << r.message;
}

// README's runner table is the command table; on a difference the test prints the table to
// paste between the markers.
TEST(Script, TheReadmeTableIsTheCommandTable) {
  std::string readme = readFile(std::filesystem::path(TH_SOURCE_DIR) / "README.md");
  const std::string begin = "<!-- runner commands: made from engine/testing/Script.cpp, checked by tests/scripts -->\n";
  const std::string end = "<!-- end of runner commands -->";
  auto from = readme.find(begin), to = readme.find(end);
  ASSERT_NE(from, std::string::npos) << "README.md lost the start marker of the runner table";
  ASSERT_NE(to, std::string::npos) << "README.md lost the end marker of the runner table";
  // Moves past the marker and its line break, once both markers are known to exist; adding to npos
  // would wrap round to a wrong position. The comparison is exact, so spaces and the table's final
  // line break count too.
  from += begin.size();
  EXPECT_EQ(readme.substr(from, to - from), engine::scriptCommandsMarkdown())
      << "README.md's runner table differs from the command table; put this between the markers:\n"
      << engine::scriptCommandsMarkdown();
}

// Every row is usable: a name of its own, bounds that make sense, a help line, a handler;
// and the runner refuses an argument count outside a row's bounds before the handler runs.
TEST(Script, EveryCommandRowIsWholeAndItsBoundsHold) {
  std::set<std::string> names;
  for (auto& c : engine::scriptCommands()) {
    // insert() reports false in `second` when the name is already in the set, which is how a
    // repeated row is caught.
    EXPECT_TRUE(names.insert(c.name).second) << c.name << " is in the table twice";
    EXPECT_LE(c.minArgs, c.maxArgs) << c.name;
    EXPECT_TRUE(c.help && *c.help && c.run) << c.name;
    // Rows that accept 100 or more arguments skip the count check.
    if (c.maxArgs < 100) {
      ScriptWorld w;
      std::string line = c.name;
      // The loop includes maxArgs itself, giving one argument too many: a row with maxArgs 1 is
      // run as its name followed by "x x". Only the upper bound is tried here.
      for (int k = 0; k <= c.maxArgs; ++k) line += " x";
      auto r = w.run(line);
      // The space after the name is expected only when the row has argument text, so a command
      // without arguments is quoted as its bare name.
      EXPECT_EQ(r.message, std::string("t.txt:1: wrong arguments for ") + c.name + ": expected \"" + c.name +
                               (*c.args ? " " : "") + c.args + "\"");
    }
  }
}

TEST(Script, AScriptFileIsReadUpToItsBound) {
  std::istringstream in("echo from stdin\n");
  std::string text, error;
  ASSERT_TRUE(engine::readScript("-", in, text, error)) << error;
  EXPECT_EQ(text, "echo from stdin\n");
  // /dev/zero never ends, so this returns only because reading stops at the size limit.
  EXPECT_FALSE(engine::readScript("/dev/zero", in, text, error));
  EXPECT_EQ(error, "script /dev/zero is larger than 67108864 bytes");
  EXPECT_FALSE(engine::readScript(kDir.string(), in, text, error));
  EXPECT_EQ(error, "cannot read script " + kDir.string() + ": it is a folder");
}

// A receiver with one callback and one method of its own.
struct Receiver : engine::Component {
  // Each call is recorded as the method name, a space and the argument, in order of arrival.
  std::vector<std::string> calls;
  Receiver() {
    method("SomeResult", [this](const std::string& a) { calls.push_back("SomeResult " + a); });
    method("Internal", [this](const std::string& a) { calls.push_back("Internal " + a); });
  }
};

TEST(Script, HostAnswersPassTheCallbackGateAndUnknownOnesAreLogged) {
  ScriptWorld w;
  // Only SomeResult may be called by the host. Internal is a real method of the receiver, so its
  // absence from `calls` shows that the gate stopped it, not a failed lookup.
  w.engine.bridge().setCallbacks({"SomeResult"});
  auto& receiver = w.h.find("Canvas/OkBtn")->add<Receiver>();
  // Each of the first four messages is dropped for the reason its log line below gives; only the
  // last arrives. NoMethod is reported as not a callback rather than as a missing method, so the
  // gate is checked before the method lookup. A dropped message does not fail the script.
  auto r = w.run("host Nobody SomeResult 1\nhost Canvas SomeResult x\nhost Canvas NoMethod x\n"
                 "host OkBtn Internal y\nhost OkBtn SomeResult z\n");
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"SomeResult z"}));
  EXPECT_EQ(w.engine.log().countStartingWith("host message Internal for object \"OkBtn\" dropped: not a host callback"), 1u);
  EXPECT_EQ(w.engine.log().countStartingWith("host message SomeResult for object \"Nobody\" dropped"), 1u);
  EXPECT_EQ(w.engine.log().countStartingWith("host message dropped: object \"Canvas\" has no method \"SomeResult\""), 1u);
  EXPECT_EQ(w.engine.log().countStartingWith("host message NoMethod for object \"Canvas\" dropped: not a host callback"), 1u);
}

TEST(Script, PastedTextOfAnyKindIsSafe) {
  ScriptWorld w;
  std::string big(100000, 'x');
  // The doubled backslashes leave the escapes for the runner to decode, while the single \n
  // outside the quotes ends the first command.
  auto r = w.run("paste Canvas/Name \"\\xff\\x00\\x01\\n\"\npaste Canvas/Name " + big + "\n");
  EXPECT_TRUE(r.ok) << r.message;
  // The second paste adds to the first instead of replacing it: three bytes remain from the
  // escaped text, followed by all 100000 characters.
  EXPECT_EQ(w.h.find("Canvas/Name")->get<engine::InputField>()->text().size(), 3 + big.size());
}

}  // namespace
