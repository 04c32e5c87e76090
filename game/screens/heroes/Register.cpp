/*
 * Makes ManagerNinja known to the component registry, with describe supplying its scene-file
 * fields.
 */
#include "engine/layout/ComponentRegistry.h"
#include "game/core/Registration.h"
#include "game/screens/heroes/ManagerNinja.h"

namespace game {
void registerHeroScreen(engine::ComponentRegistry& r) { r.add<ManagerNinja>(ManagerNinja::describe); }
}  // namespace game
