/*
 * Adds ManagerWild to the component registry together with the describe() that binds its fields.
 */
#include "engine/layout/ComponentRegistry.h"
#include "game/core/Registration.h"
#include "game/screens/wild/ManagerWild.h"

namespace game {
void registerWildScreen(engine::ComponentRegistry& r) { r.add<ManagerWild>(ManagerWild::describe); }
}  // namespace game
