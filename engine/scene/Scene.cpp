/*
 * Owns a scene's top-level objects and finds objects by slash-separated path; detachRoot and
 * attachRoot pass ownership of a whole subtree out and in.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Scene::~Scene() = default;

Object& Scene::createRoot(std::string name) {
  auto o = std::unique_ptr<Object>(new Object(engine_, this, std::move(name)));
  Object& ref = *o;
  roots_.push_back(std::move(o));
  if (live_) ref.refreshActive();
  return ref;
}

Object* Scene::find(const std::string& path) const {
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->isDestroyed() || r->name() != first) continue;
    if (slash == std::string::npos) return r.get();
    // Roots may share a name, so a miss under one goes on to the next: "A/B" tries "B" under each
    // "A" that is not destroyed.
    if (auto* f = r->find(std::string_view(path).substr(slash + 1))) return f;
  }
  return nullptr;
}

std::unique_ptr<Object> Scene::detachRoot(Object* o) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == o; });
  if (it == roots_.end()) return nullptr;
  auto out = std::move(*it);
  roots_.erase(it);
  return out;
}

void Scene::attachRoot(std::unique_ptr<Object> o) {
  // Each object keeps its own scene_ pointer, so the whole subtree must be walked, not just its
  // top.
  std::vector<Object*> stack{o.get()};
  while (!stack.empty()) {
    Object* x = stack.back();
    stack.pop_back();
    x->scene_ = this;
    for (auto& c : x->children_) stack.push_back(c.get());
  }
  o->parent_ = nullptr;
  roots_.push_back(std::move(o));
}

}  // namespace engine
