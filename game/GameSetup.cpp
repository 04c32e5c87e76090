#include "game/GameSetup.h"

#include "engine/core/Engine.h"
#include "engine/layout/SceneFile.h"

namespace game {

const std::vector<std::string>& sceneNames() {
  static const std::vector<std::string> names = {"StartScene", "UiScene",   "AdvScene",   "BattleScene",
                                                 "HeroScene",  "BagScene",  "TrainScene", "WildScene"};
  return names;
}

void registerComponents(engine::ComponentRegistry& registry) {
  engine::registerEngineComponents(registry);
  // Game component types are added here as their screens land.
}

std::filesystem::path locateSceneFiles(const std::filesystem::path& assetsDir) {
  std::error_code ec;
  auto inTree = assetsDir.parent_path() / "game" / "scenes";
  if (std::filesystem::is_directory(inTree, ec)) return inTree;
  return assetsDir / "scenes";
}

void registerGame(engine::Engine& engine) {
  registerComponents(engine.service<engine::ComponentRegistry>());
  auto dir = locateSceneFiles(engine.resources().root());
  engine::registerSceneFiles(engine, dir, sceneNames());
}

}  // namespace game
