/*
 * Registers the level map component together with its field description, under one call.
 */
#include "engine/layout/ComponentRegistry.h"
#include "game/core/Registration.h"
#include "game/screens/adventure/ManagerAdv.h"

namespace game {
void registerAdventureScreen(engine::ComponentRegistry& r) { r.add<ManagerAdv>(ManagerAdv::describe); }
}  // namespace game
