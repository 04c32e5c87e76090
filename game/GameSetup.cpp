/*
 * Connects the game to an engine. registerGame does the whole wiring: it fills the component
 * registry that the engine holds as a service, finds the scene folder from the resource root, then
 * installs the host callbacks and the parts that listen to the host. registerComponents can also
 * be used alone when only the component types are needed.
 */
#include "game/GameSetup.h"

#include "engine/core/AssetFiles.h"
#include "engine/core/Engine.h"
#include "engine/layout/SceneFile.h"
#include "game/core/BackKey.h"
#include "game/core/Registration.h"
#include "game/core/SavingNotice.h"
#include "game/core/StaticMes.h"
#include "game/services/PurchaseService.h"
#include "game/services/ShopPrices.h"

namespace game {

const std::vector<std::string>& sceneNames() {
  static const std::vector<std::string> names = {"StartScene", "UiScene",   "AdvScene",   "BattleScene",
                                                 "HeroScene",  "BagScene",  "TrainScene", "WildScene"};
  return names;
}

void registerComponents(engine::ComponentRegistry& registry) {
  engine::registerEngineComponents(registry);
  registerCoreComponents(registry);
  registerStartScreen(registry);
  registerHubScreen(registry);
  registerHeroScreen(registry);
  registerAdventureScreen(registry);
  registerBattleScreen(registry);
  registerTrainingScreen(registry);
  registerBagScreen(registry);
  registerWildScreen(registry);
  registerPool(registry);
}

std::filesystem::path locateSceneFiles(const std::filesystem::path& assetsDir) {
  // In the source tree the scene files sit beside the assets folder, which a build folder
  // reaches through a link.
  std::error_code ec;
  // Links are resolved before the parent is taken: if build/assets links to src/assets, the result
  // is src/game/scenes and not build/game/scenes. Errors go into ec instead of being thrown, and a
  // result that is not a directory leads to the locator below.
  auto inTree = std::filesystem::weakly_canonical(assetsDir, ec).parent_path() / "game" / "scenes";
  if (std::filesystem::is_directory(inTree, ec)) return inTree;
  return engine::assetLocator(assetsDir, "scenes");
}

void registerGame(engine::Engine& engine) {
  registerComponents(engine.service<engine::ComponentRegistry>());
  auto dir = locateSceneFiles(engine.resources().root());
  engine::registerSceneFiles(engine, dir, sceneNames());
  engine.bridge().setCallbacks(host::kCallbacks);
  PurchaseService::of(engine).install(engine);
  ShopPrices::of(engine).install(engine);
  installBackKey(engine);
  SavingNotice::install(engine);
}

}  // namespace game
