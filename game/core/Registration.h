#pragma once
// Each part of the game registers its component types with the scene-file registry here.
namespace engine {
class ComponentRegistry;
}

namespace game {
void registerCoreComponents(engine::ComponentRegistry& r);
void registerStartScreen(engine::ComponentRegistry& r);
void registerHubScreen(engine::ComponentRegistry& r);
void registerHeroScreen(engine::ComponentRegistry& r);
void registerAdventureScreen(engine::ComponentRegistry& r);
void registerBattleScreen(engine::ComponentRegistry& r);
void registerTrainingScreen(engine::ComponentRegistry& r);
void registerBagScreen(engine::ComponentRegistry& r);
void registerWildScreen(engine::ComponentRegistry& r);
void registerPool(engine::ComponentRegistry& r);
}  // namespace game
