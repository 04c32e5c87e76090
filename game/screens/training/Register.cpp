/*
 * Adds the training screen's controller to the component registry with its layout description.
 */
#include "engine/layout/ComponentRegistry.h"
#include "game/core/Registration.h"
#include "game/screens/training/ManagerTrain.h"

namespace game {

void registerTrainingScreen(engine::ComponentRegistry& r) { r.add<ManagerTrain>(ManagerTrain::describe); }

}  // namespace game
