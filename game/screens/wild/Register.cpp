#include "game/core/Registration.h"

namespace game {
// The screen's component types are added here with the screen.
void registerWildScreen(engine::ComponentRegistry&) {}
}  // namespace game
