#pragma once
// What the Back key does when there is nothing for it to close (no tip, panel or shop with
// a cancel button): on a screen with the hub overlay the first Back shows the hint
// kQuitHint as the hub's toast, and a second Back within kQuitSeconds of real time ends the
// game (Engine::requestQuit), as phone apps do at their root. Elsewhere (the start screen,
// a battle) such a Back does nothing: the battle ends by its own buttons, and the start
// screen's panels close with their own.
namespace engine {
class Engine;
}

namespace game {

inline constexpr const char* kQuitHint = "Press Back again to quit";
inline constexpr double kQuitSeconds = 2.0;

// Sets the engine's Back fallback (UiInput::setBackFallback).
void installBackKey(engine::Engine& engine);

}  // namespace game
