#include "game/core/Registration.h"

namespace game {
// The screen's component types are added here with the screen.
void registerBattleScreen(engine::ComponentRegistry&) {}
}  // namespace game
