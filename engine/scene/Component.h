#pragma once
// Components: behaviour attached to a display object.
//
// Lifecycle, in this order for each component:
//   onCreate   once, when its object is first active (at scene load, or when first shown)
//   onEnable   each time it becomes enabled: own flag on AND object active
//   onStart    once, before its first frame; after every onCreate/onEnable of the scene
//              load (and of additive loads requested during it) has run
//   onFixedTick  every fixed tick while enabled (only if ticks() is true)
//   onFrame    every frame while enabled (only if frames() is true), after ticks and timers
//   onDisable  each time it stops being enabled (hidden, own flag off, destroyed)
//   onDestroy  once, when its object is destroyed (scene unloaded or destroy())
// Enable/disable fire only when the effective state flips.
//
// Calls by name: a component declares the methods that may be called by name in one table
// (`method(name, fn)`, usually in its constructor), for names that come from outside the
// code: messages from the host. Timed calls are Timers (engine/time/Timer.h), members of the
// component that own them and go with it; timed routines (`startRoutine`) end when the
// component is disabled or destroyed.
// What a callback may do: anything, including showing/hiding objects, destroying objects and
// requesting scene loads. Scene loads are queued and run after the callback returns.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Engine;
class Object;

class Component {
 public:
  using Method = std::function<void(const std::string& arg)>;

  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Engine& engine() const;

  // The component's own enabled flag (on by default).
  bool enabledSelf() const { return ownEnabled_; }
  void setEnabled(bool enabled);
  // Own flag on, object active and not destroyed.
  bool isEnabled() const;
  bool isDestroyed() const { return destroyed_; }

  // The type name used in scene files and messages ("Button", "ManagerStart").
  virtual const char* typeName() const { return "Component"; }

  // Calls a method of the table; false when there is no such method.
  bool callMethod(const std::string& name, const std::string& arg = {});
  bool hasMethod(const std::string& name) const;

  // Starts a timed routine owned by this component; its first part runs at once.
  void startRoutine(Routine routine);

  // A copy for object cloning (the pool); nullptr when the type cannot be copied.
  virtual std::unique_ptr<Component> clone() const { return nullptr; }

 protected:
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFixedTick() {}
  virtual void onFrame(double /*gameDt*/) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual bool ticks() const { return false; }
  virtual bool frames() const { return false; }
  // For a component that frames(): whether its next onFrame would change anything (an
  // effect playing, a count running). A component that answers false may get its next
  // onFrame later and with a longer step (a window sleeps while nothing animates and
  // nothing is due), so onFrame must then change nothing at all.
  virtual bool animating() const { return true; }

  void method(std::string name, Method fn) { methods_.emplace_back(std::move(name), std::move(fn)); }

 private:
  friend class Object;
  friend class Engine;

  // Brings the notifications in line with isEnabled().
  void refresh();
  void destroyNow();

  Object* object_ = nullptr;
  bool ownEnabled_ = true;
  bool created_ = false;
  bool enabledNotified_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  std::vector<std::pair<std::string, Method>> methods_;
};

}  // namespace engine
