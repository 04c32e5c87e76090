#include "engine/layout/ComponentRegistry.h"
#include "game/audio/MusicOfMyScan.h"
#include "game/core/BtnHan.h"
#include "game/core/EEEvent.h"
#include "game/core/GamePrefers.h"
#include "game/core/Registration.h"

namespace game {

void registerCoreComponents(engine::ComponentRegistry& r) {
  r.add<EEEvent>("EEEvent", nullptr);
  r.add<BtnHan>("BtnHan", BtnHan::describe);
  r.add<GamePrefers>("GamePrefers", nullptr);
  r.add<MusicOfMyScan>("MusicOfMyScan", nullptr);
}

}  // namespace game
