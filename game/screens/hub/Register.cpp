/*
 * Adds ManagerUi to the component registry, with the function that describes its fields.
 */
#include "engine/layout/ComponentRegistry.h"
#include "game/core/Registration.h"
#include "game/screens/hub/ManagerUi.h"

namespace game {
void registerHubScreen(engine::ComponentRegistry& r) { r.add<ManagerUi>(ManagerUi::describe); }
}  // namespace game
