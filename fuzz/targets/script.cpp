// The script language: any script runs to an answer against a small screen, never a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/bridge/ScriptedHost.h"
#include "engine/testing/Script.h"
#include "engine/ui/Widgets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Engine e{engine::EngineConfig{{}, 1, false}};
  auto host = std::make_unique<engine::ScriptedHost>();
  auto* h = host.get();
  e.bridge().setBackend(std::move(host));
  e.registerScene("S", [](engine::Scene& s) {
    auto& c = s.createRoot("Canvas");
    c.rect().setSize({1280, 720});
    auto& b = c.createChild("Btn");
    b.add<engine::Image>();
    b.add<engine::Button>();
    c.createChild("Field").add<engine::InputField>();
    return true;
  });
  engine::Harness harness(e);
  harness.load("S");
  std::ostringstream out;
  engine::ScriptRunner runner(harness, out);
  runner.setHost(h);
  // Waits are bounded by the runner itself (at most an hour of frames each), so they are
  // fuzzed like every other command.
  runner.run(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
