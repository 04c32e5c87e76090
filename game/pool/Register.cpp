/*
 * Makes Pools available to the component registry passed in.
 */
#include "engine/layout/ComponentRegistry.h"
#include "game/core/Registration.h"
#include "game/pool/Pools.h"

namespace game {
void registerPool(engine::ComponentRegistry& r) { r.add<Pools>(); }
}  // namespace game
