#include "game/core/BackKey.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/UiInput.h"
#include "game/core/Feedback.h"

namespace game {

void installBackKey(engine::Engine& engine) {
  // Real time of the hint shown last; a Back on another screen meanwhile forgets it.
  auto hintAt = std::make_shared<double>(-1);
  engine.input().setBackFallback([&engine, hintAt] {
    Feedback* toast = engine.findComponent<Feedback>();
    if (!toast) {
      *hintAt = -1;
      return;
    }
    double now = engine.realTime();
    if (*hintAt >= 0 && now - *hintAt <= kQuitSeconds) {
      engine.requestQuit();
      return;
    }
    *hintAt = now;
    toast->report(kQuitHint, {});
  });
}

}  // namespace game
