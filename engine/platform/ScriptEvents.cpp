/*
 * Routes a script's SDL events through an input translator into the engine; the handler given to
 * the runner shares ownership of the translator, which points at the engine's lifecycle, so the
 * engine must outlive it.
 */
#include "engine/platform/ScriptEvents.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/InputTranslator.h"
#include "engine/testing/Script.h"

namespace engine {

void connectEventPath(ScriptRunner& runner, Engine& engine) {
  auto translator = std::make_shared<InputTranslator>(engine.input(), InputTranslator::Clipboard{}, &engine.lifecycle());
  translator->setView(CanvasView(int(kCanvasWidth), int(kCanvasHeight)), 1);
  translator->setWindowSize(int(kCanvasWidth), int(kCanvasHeight));
  runner.setEvents([translator](const SDL_Event& e) { translator->handle(e); });
}

}  // namespace engine
