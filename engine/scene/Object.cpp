/*
 * Maintains the object tree and passes each change of visibility, parent or lifetime on to the
 * components. Parents own their children, while parent and scene pointers are plain links that
 * attachChild() and detachChild() keep current. Changes to the tree are made first and
 * refreshActive() follows, because active() reads the finished links and flags.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Object::Object(Engine& engine, Scene* scene, std::string name)
    : engine_(engine), scene_(scene), name_(std::move(name)), id_(engine.nextInstanceId()), rect_(*this) {}

Object::~Object() = default;

std::string Object::path() const {
  std::string p = name_;
  for (const Object* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

// Takes the first live match at each step and does not go back: with two children named "A", "A/B"
// fails if only the second has a "B". An empty path gives this object itself.
Object* Object::find(std::string_view rel) const {
  const Object* cur = this;
  while (!rel.empty()) {
    auto slash = rel.find('/');
    std::string_view step = rel.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : cur->children_)
      if (!c->destroyed_ && c->name_ == step) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    rel = slash == std::string_view::npos ? std::string_view() : rel.substr(slash + 1);
  }
  return const_cast<Object*>(cur);
}

Object* Object::findDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->destroyed_) continue;
    if (c->name_ == name) return c.get();
    if (auto* f = c->findDeep(name)) return f;
  }
  return nullptr;
}

// An object whose scene is not live counts as inactive, however its visibility flags stand.
bool Object::active() const {
  if (destroyed_ || !scene_ || !scene_->live_) return false;
  for (const Object* o = this; o; o = o->parent_)
    if (!o->visible_) return false;
  return true;
}

void Object::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  refreshActive();
}

void Object::refreshActive() {
  // Index loops: a notification may add children or components.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive();
}

Component& Object::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  components_.push_back(std::move(component));
  // This refers to the component, not to the vector's slot, so it survives a callback that
  // attaches more components and makes the vector grow.
  Component& c = *components_.back();
  c.refresh();
  return c;
}

Object& Object::createChild(std::string name) {
  auto child = std::unique_ptr<Object>(new Object(engine_, scene_, std::move(name)));
  Object& ref = *child;
  attachChild(std::move(child));
  // Runs after attaching, because active() needs the new parent link to see hidden ancestors.
  ref.refreshActive();
  return ref;
}

void Object::attachChild(std::unique_ptr<Object> child) {
  child->parent_ = this;
  child->scene_ = scene_;
  // The whole subtree takes this object's scene, using a stack in place of recursion.
  std::vector<Object*> stack{child.get()};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->scene_ = scene_;
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  children_.push_back(std::move(child));
}

std::unique_ptr<Object> Object::detachChild(Object* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  // Ownership is moved out before the erase, which would otherwise delete the child.
  auto out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

void Object::setParent(Object* parent, bool keepWorldPosition) {
  if (parent == parent_ || destroyed_) return;
  // Climbs from the new parent to the root; meeting this object there would mean a cycle in the
  // tree.
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) {
      engine_.log().error("setParent: cannot move \"" + path() + "\" under its own descendant \"" + parent->path() + "\"");
      return;
    }
  // Must be read before detaching, since it depends on the old parent's rectangle.
  Vec2 world = rect_.worldPosition();
  std::unique_ptr<Object> self = parent_ ? parent_->detachChild(this) : (scene_ ? scene_->detachRoot(this) : nullptr);
  if (!self) return;
  if (parent) {
    parent->attachChild(std::move(self));
  } else {
    scene_->attachRoot(std::move(self));
  }
  // Comes after attaching, so the offset is solved against the new parent's anchor point.
  if (keepWorldPosition) rect_.setWorldPosition(world);
  refreshActive();
}

void Object::destroyTree() {
  if (destroyed_) return;
  // Disable the whole subtree first, then destroy it, as a scene unload does.
  std::vector<Object*> all;
  std::vector<Object*> stack{this};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    all.push_back(o);
    // Pushed in reverse so that they pop in order: a parent with children B and C is listed as
    // parent, B, C.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  // Marks the whole subtree before any callback runs, so find() and active() already treat it as
  // gone. All onDisable calls then precede the first onDestroy.
  for (Object* o : all) o->destroyed_ = true;
  for (Object* o : all)
    for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->refresh();
  for (Object* o : all)
    for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->destroyNow();
}

// Only the root of the subtree is queued; its descendants are owned through it.
void Object::destroy() {
  if (destroyed_) return;
  destroyTree();
  // Unlinking waits for the end of the frame (walks may hold pointers); see Engine.
  engine_.graveyardPending_.push_back(this);
}

}  // namespace engine
