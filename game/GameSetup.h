#pragma once
// Wires the game into an engine context: its component types, its scene list and the
// scene files. Called once by main and by every test that runs whole screens.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
class ComponentRegistry;
}

namespace game {

// The screens in the order of the scene list (position 0 is the first screen).
const std::vector<std::string>& sceneNames();

// Registers every game component type with `registry` (the engine's widgets included).
void registerComponents(engine::ComponentRegistry& registry);

// The folder with the scene files (a locator, engine/core/AssetFiles.h): game/scenes of the
// source tree, else "scenes" under the assets root of an installed game or of a pack.
std::filesystem::path locateSceneFiles(const std::filesystem::path& assetsDir);

// Components, scene list and the host's callbacks into `engine`, the purchase service
// (PurchaseService.h) listening for the host's purchase answers and the shop's price list
// (ShopPrices.h) for the host's prices, and the notice that progress is not being saved
// (SavingNotice.h) in the persistent scene; does not load a scene.
void registerGame(engine::Engine& engine);

}  // namespace game
