#include "game/core/Registration.h"

namespace game {
// The screen's component types are added here with the screen.
void registerTrainingScreen(engine::ComponentRegistry&) {}
}  // namespace game
