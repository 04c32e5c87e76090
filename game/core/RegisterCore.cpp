/*
 * Adds the core component types to the registry; Feedback and BtnHan also pass a describe
 * function, which binds their layout fields.
 */
#include "engine/layout/ComponentRegistry.h"
#include "game/audio/MusicOfMyScan.h"
#include "game/core/BtnHan.h"
#include "game/core/EEEvent.h"
#include "game/core/Feedback.h"
#include "game/core/GamePrefers.h"
#include "game/core/Registration.h"

namespace game {

void registerCoreComponents(engine::ComponentRegistry& r) {
  r.add<EEEvent>();
  r.add<Feedback>(Feedback::describe);
  r.add<BtnHan>(BtnHan::describe);
  r.add<GamePrefers>();
  r.add<MusicOfMyScan>();
}

}  // namespace game
