/*
 * Hooks the shared audio pools' sweep to a component's start and timer.
 */
#include "game/audio/MusicOfMyScan.h"

#include "game/audio/MusicOfMy.h"

namespace game {

void MusicOfMyScan::onStart() { scan_.start(0, kPeriod); }

void MusicOfMyScan::ScanSound() { MusicOfMy::DisableOverAudio(); }

}  // namespace game
