/*
 * Makes the battle controller known to the component registry, along with its field description.
 */
#include "engine/layout/ComponentRegistry.h"
#include "game/core/Registration.h"
#include "game/screens/battle/ManagerBattle.h"

namespace game {
void registerBattleScreen(engine::ComponentRegistry& r) { r.add<ManagerBattle>(ManagerBattle::describe); }
}  // namespace game
