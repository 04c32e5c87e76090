/*
 * Resolves positions on demand by climbing the parents; nothing is cached, so moving a parent
 * carries its children along.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Object.h"

namespace engine {

Vec2 RectTransform::parentAnchorPoint() const {
  Object* parent = owner_.parent();
  Rect pr = parent ? parent->rect().worldRect() : Rect{-kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasWidth, kCanvasHeight};
  return {pr.x + anchor_.x * pr.w, pr.y + anchor_.y * pr.h};
}

Vec2 RectTransform::worldPosition() const { return parentAnchorPoint() + anchored_; }

void RectTransform::setWorldPosition(Vec2 p) { anchored_ = p - parentAnchorPoint(); }

Rect RectTransform::worldRect() const {
  Vec2 w = worldPosition();
  // A size of 100 with pivot 0.5 puts the left edge 50 units left of the pivot point.
  return {w.x - pivot_.x * size_.x, w.y - pivot_.y * size_.y, size_.x, size_.y};
}

}  // namespace engine
