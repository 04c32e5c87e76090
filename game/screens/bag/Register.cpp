/*
 * Registers the bag controller together with its describe function, which lists its scene fields.
 */
#include "engine/layout/ComponentRegistry.h"
#include "game/core/Registration.h"
#include "game/screens/bag/ManagerBag.h"

namespace game {
void registerBagScreen(engine::ComponentRegistry& r) { r.add<ManagerBag>(ManagerBag::describe); }
}  // namespace game
