#pragma once
// Display objects: the nodes of a screen's tree.
//
// An object has a name, a parent (none for a scene's top-level objects), ordered children,
// an own visibility flag, a layout rectangle and components. It is *active* when its own
// flag and every ancestor's flag are on; an inactive object's components are disabled and
// get no ticks. `instanceId()` is unique among all objects made in this run (never reused).
//
// Lifetime: objects are created and destroyed through their Scene / Engine. Destroying is
// deferred: `destroy()` runs onDisable/onDestroy at once and marks the object, and the
// memory is released only between frames, so a pointer taken during a walk stays valid
// until the walk ends (check `isDestroyed()`).
//
// Children order is drawing order: later siblings are drawn over earlier ones.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/RectTransform.h"

namespace engine {

class Component;
class Engine;
class Scene;

class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  std::int64_t instanceId() const { return id_; }
  Engine& engine() const { return engine_; }
  Scene* scene() const { return scene_; }

  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  // "Canvas/Panel/OkBtn": names from the top-level object down.
  std::string path() const;
  // Finds a descendant by a relative path of names ("Panel/OkBtn"); first match per step.
  Object* find(std::string_view relativePath) const;
  // Finds the first descendant (depth first, self excluded) with this name.
  Object* findDeep(std::string_view name) const;

  // Moves this object under `parent` (none: top level of its scene), as the last child.
  // `keepWorldPosition` keeps its pivot where it is on the canvas. Enable/disable
  // notifications follow when the move changes whether the object is active.
  void setParent(Object* parent, bool keepWorldPosition = true);

  bool visibleSelf() const { return visible_; }
  bool active() const;
  // Shows or hides this object. When that flips the effective state of this subtree,
  // components get onEnable / onDisable (first activation also runs onCreate).
  void setVisible(bool visible);

  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // Attaches an already made component (the scene loader uses this).
  Component& attach(std::unique_ptr<Component> component);

  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getInParents() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Makes a new child (visible, default rectangle). Lifecycle notifications run as for any
  // object that appears in a live scene.
  Object& createChild(std::string name);

  // Disables and destroys this object and its subtree (deferred release, see above).
  void destroy();
  bool isDestroyed() const { return destroyed_; }

 private:
  friend class Engine;
  friend class Scene;
  Object(Engine& engine, Scene* scene, std::string name);

  void attachChild(std::unique_ptr<Object> child);
  std::unique_ptr<Object> detachChild(Object* child);
  // Brings components' enabled state in line with `active()`, recursively.
  void refreshActive();
  void destroyTree();

  Engine& engine_;
  Scene* scene_;
  Object* parent_ = nullptr;
  std::string name_;
  std::int64_t id_;
  bool visible_ = true;
  bool destroyed_ = false;
  RectTransform rect_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
