// Scene files: any bytes must give a tree or error messages, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/layout/SceneFile.h"
#include "game/GameSetup.h"

// Feeds arbitrary bytes to the scene parser and, when a document comes out, builds its objects in
// a temporary scene. One engine, with the game's component types registered, is made on the first
// run and shared by all later ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine* e = [] {
    auto* eng = new engine::Engine(engine::EngineConfig{{}, 1, false});
    game::registerComponents(eng->service<engine::ComponentRegistry>());
    return eng;
  }();
  std::vector<std::string> errors;
  auto doc = engine::parseSceneText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", errors);
  if (!doc) return 0;
  engine::Scene scene(*e, "Fuzz", 0);
  engine::buildScene(scene, *doc, "fuzz.json", e->service<engine::ComponentRegistry>(), e->resources(), errors);
  // The engine outlives the run, so messages would pile up from input to input.
  e->log().clear();
  return 0;
}
