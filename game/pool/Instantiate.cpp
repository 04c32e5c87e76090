/*
 * Copies an object tree depth first. The copy's top object is created and hidden, then copyInto
 * fills in its rectangle and components and recurses into the children; instantiate finally
 * applies the template's own visibility.
 */
#include "game/pool/Instantiate.h"

#include <vector>

#include "engine/core/Engine.h"

namespace game {

namespace {

// `top` is the copy being made: when it sits inside the template's tree it is not copied.
void copyInto(const engine::Object& from, engine::Object& to, const engine::Object* top) {
  auto& r = to.rect();
  const auto& s = from.rect();
  r.setAnchoredPosition(s.anchoredPosition());
  r.setSize(s.size());
  r.setAnchor(s.anchor());
  r.setPivot(s.pivot());
  r.setDepth(s.depth());
  r.setRotation(s.rotation());
  for (const auto& c : from.components()) {
    if (auto copy = c->clone()) {
      to.attach(std::move(copy));
    } else {
      to.engine().log().warn("instantiate: the " + std::string(c->typeName()) + " of \"" + from.path() +
                             "\" cannot be copied; the copy \"" + to.path() + "\" has none");
    }
  }
  // The top copy already exists here, so it can be among the children. With T holding A and B and
  // copied under T itself, the list would be A, B and the copy; without the skip, the recursion
  // would keep copying the copy into itself.
  std::vector<const engine::Object*> children;
  for (const auto& child : from.children())
    if (!child->isDestroyed() && child.get() != top) children.push_back(child.get());
  for (const engine::Object* child : children) {
    engine::Object& made = to.createChild(child->name());
    // The child's own flag is copied, not whether it shows on screen, so a part hidden in the
    // template stays hidden once the top is shown.
    made.setVisible(child->visibleSelf());
    copyInto(*child, made, top);
  }
}

}  // namespace

engine::Object* instantiateHidden(const engine::Object& templ, engine::Object* parent) {
  engine::Object* copy = nullptr;
  if (parent) {
    copy = &parent->createChild(templ.name());
  } else if (templ.scene()) {
    copy = &templ.scene()->createRoot(templ.name());
  } else {
    templ.engine().log().error("instantiate: \"" + templ.path() +
                               "\" belongs to no scene; give the copy a parent to live under");
    return nullptr;
  }
  // Hidden while it is built, so that nothing starts before the whole copy exists.
  copy->setVisible(false);
  copyInto(templ, *copy, copy);
  return copy;
}

engine::Object* instantiate(const engine::Object& templ, engine::Object* parent) {
  engine::Object* copy = instantiateHidden(templ, parent);
  if (copy) copy->setVisible(templ.visibleSelf());
  return copy;
}

}  // namespace game
