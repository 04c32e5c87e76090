#pragma once
// The heroes that fight: the hero numbers of fighter slots 1..3 ("Fighter1".."Fighter3").
//
// A slot holds a hero number 1..12 (the team setup keeps it so). A slot that a damaged store
// left outside that range is logged and fought by a stand-in: the lowest-numbered owned hero
// that no slot holds, else the lowest-numbered hero that no slot holds. The store is left as
// it is, so the team setup still shows what was stored.
#include <array>

namespace engine {
class Log;
class PrefStore;
}  // namespace engine

namespace game {

std::array<int, 3> readFighters(engine::PrefStore& store, engine::Log& log);

}  // namespace game
