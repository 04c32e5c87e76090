// Placeholder until the SDL2 frontend lands: no window, no screenshots.
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/platform/Frontend.h"

namespace engine {

int runWindow(Engine&, const WindowOptions&) {
  std::fprintf(stderr, "twelve-heroes: this build has no window; use --headless --script FILE\n");
  return 2;
}

bool renderScreenshot(Engine&, const std::filesystem::path&, std::string& error) {
  error = "this build has no renderer";
  return false;
}

bool useMixerAudio(Engine&) { return false; }

}  // namespace engine
