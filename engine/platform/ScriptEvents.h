#pragma once
// The scripted runner's event path (Script.h): its SDL events go through the window's event
// translator (InputTranslator.h), as a window of 1280x720 points that shows the whole
// canvas would send them, with the engine's lifecycle. What the translator answers beyond
// the input (redraw, quit) is for a window and is dropped here.
namespace engine {

class Engine;
class ScriptRunner;

void connectEventPath(ScriptRunner& runner, Engine& engine);

}  // namespace engine
