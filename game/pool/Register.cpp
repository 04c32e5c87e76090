#include "game/core/Registration.h"

namespace game {
// The pool's component type is added here with the pool.
void registerPool(engine::ComponentRegistry&) {}
}  // namespace game
