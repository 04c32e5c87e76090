/*
 * Turns changes of state into lifecycle callbacks. setEnabled(), destroyNow() and the owning
 * object change a flag and then call refresh(), which compares isEnabled() with what was last
 * notified.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Engine& Component::engine() const { return object_->engine(); }

bool Component::isEnabled() const { return !destroyed_ && ownEnabled_ && object_ && object_->active(); }

void Component::setEnabled(bool enabled) {
  if (ownEnabled_ == enabled) return;
  ownEnabled_ = enabled;
  refresh();
}

void Component::refresh() {
  if (!object_) return;
  // The own flag is not asked here, so a component switched off still gets onCreate once its
  // object is active.
  if (!created_ && !destroyed_ && object_->active()) {
    created_ = true;
    onCreate();
  }
  // Read after onCreate, which may itself have changed the state. Flags are set before their
  // callbacks so that a nested refresh() does not repeat them.
  bool should = isEnabled();
  if (should && !enabledNotified_) {
    enabledNotified_ = true;
    engine().onComponentEnabled(*this);
    onEnable();
    if (!started_) engine().queueStart(*this);
  } else if (!should && enabledNotified_) {
    enabledNotified_ = false;
    engine().onComponentDisabled(*this);
    engine().scheduler().cancelRoutines(this);
    onDisable();
  }
}

void Component::destroyNow() {
  if (destroyed_) return;
  destroyed_ = true;
  // With destroyed_ already set, this delivers any pending onDisable before onDestroy.
  refresh();
  if (created_) onDestroy();
  engine().scheduler().cancelOwner(this);
}

bool Component::hasMethod(const std::string& name) const {
  for (auto& [n, fn] : methods_)
    if (n == name) return true;
  return false;
}

bool Component::callMethod(const std::string& name, const std::string& arg) {
  for (auto& [n, fn] : methods_)
    if (n == name) {
      // Copy: the method may add entries to the table.
      Method m = fn;
      m(arg);
      return true;
    }
  return false;
}

void Component::startRoutine(Routine routine) {
  // release() hands over the handle, so it must be destroyed here or passed to the scheduler.
  auto h = routine.release();
  if (!h) return;
  if (!isEnabled()) {
    engine().log().warn(std::string(typeName()) + ": routine not started because the component is disabled");
    h.destroy();
    return;
  }
  engine().scheduler().start(this, h);
}

}  // namespace engine
