#pragma once
// The rules that must hold after anything a player, a damaged host or a restart does.
#include <string>
#include <vector>

#include "engine/storage/PrefStore.h"

namespace monkey {

// Every broken rule as a sentence; empty when all hold.
std::vector<std::string> checkStore(engine::PrefStore& store);

}  // namespace monkey
