/*
 * Adds the start screen's controller to the component registry, together with its layout
 * description.
 */
#include "engine/layout/ComponentRegistry.h"
#include "game/core/Registration.h"
#include "game/screens/start/ManagerStart.h"

namespace game {
void registerStartScreen(engine::ComponentRegistry& r) { r.add<ManagerStart>(ManagerStart::describe); }
}  // namespace game
