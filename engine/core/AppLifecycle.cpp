/*
 * Combines the reported causes into one background state and acts only when that state flips:
 * sound pauses and the store is flushed on leaving, and a return is remembered for the next frame.
 */
#include "engine/core/AppLifecycle.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
const char* causeName(AppLifecycle::Cause cause) {
  switch (cause) {
    case AppLifecycle::Cause::AppHidden: return "app hidden";
    case AppLifecycle::Cause::Minimised: return "minimised";
    case AppLifecycle::Cause::Unfocused: return "window without focus";
  }
  return "?";
}
}  // namespace

void AppLifecycle::report(Cause cause, bool holds) {
  bool was = inBackground();
  unsigned bit = unsigned(cause);
  // Each cause owns one bit: with Minimised and Unfocused set (2 | 4 = 6), clearing Minimised
  // leaves 4, so the app stays in the background.
  causes_ = holds ? causes_ | bit : causes_ & ~bit;
  if (was == inBackground()) return;
  if (inBackground()) {
    engine_.log().info(std::string("app: background (") + causeName(cause) + ")");
    engine_.audio().setPaused(true);
    engine_.prefs().flush();
  } else {
    engine_.log().info("app: foreground");
    engine_.audio().setPaused(false);
    returned_ = true;
  }
}

void AppLifecycle::lowMemory() {
  engine_.log().info("app: low memory");
  engine_.prefs().flush();
}

void AppLifecycle::terminating() {
  if (terminated_) return;
  terminated_ = true;
  engine_.log().info("app: terminating");
  engine_.prefs().flush();
}

// Reads and clears the flag, so one return affects one frame.
bool AppLifecycle::takeReturn() {
  bool r = returned_;
  returned_ = false;
  return r;
}

}  // namespace engine
