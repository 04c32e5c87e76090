#pragma once
// The object pool: reuses display objects instead of making and discarding them.
//
// Copies are pooled per template. A template's tag is its instance id in decimal text, so
// two templates never share a queue, even with the same name. Each copy is either
//   out     marked with its template's tag, shown, under the caller's parent, or
//   parked  unmarked, hidden, under the shared parent "CachePanel", queued for its tag.
//
// RequestCacheGameObejct(template, parent, rotate, pos) hands out the oldest parked copy of
// the template (moved under `parent` when one is given, keeping its canvas placement, then
// given the world rotation and position and shown); with none parked it makes a new copy
// (Instantiate.h) under `parent`, named the template's name followed by the game
// time in seconds, placed at `pos` with `rotate` and shown. Either way the copy is marked out.
// `pos` is x, y on the canvas (RectTransform.h) and z the depth; `rotate` a quaternion.
//
// ReturnCacheGameObejct(go) makes "CachePanel" (a top-level object of the pool's scene) on
// the first call; then ignores none and an object already hidden (so a second return of
// the same copy is harmless); otherwise moves `go` under "CachePanel" and hides it, and
// queues it behind the earlier returns of its template. An object that carries no mark
// (never handed out, or its mark dropped by ClearCachePool) stays parked but joins no queue,
// and the error "remove out mark error, gameObject has not been marked" is logged.
//
// ClearCachePool() forgets every parked copy and every mark; it destroys and shows nothing.
//
// The pool never destroys objects and has no size limit. Parked copies belong to the pool:
// they and "CachePanel" live as long as the pool's screen, and must not be destroyed by
// anyone else while the pool lives.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace game {

using Quaternion = std::array<float, 4>;  // x, y, z, w
struct Vec3 {
  float x = 0, y = 0, z = 0;
};

inline constexpr const char* kCachePanelName = "CachePanel";
inline constexpr const char* kNotMarkedError = "remove out mark error, gameObject has not been marked";

class Pools : public engine::Component {
 public:
  const char* typeName() const override { return "Pools"; }

  engine::Object* UnusedObjPar = nullptr;                  // "CachePanel"; none until the first return
  std::map<std::string, std::deque<engine::Object*>> myPool;  // tag -> parked copies, oldest first
  // The out marks: instance id of every copy handed out -> its template's tag. Ids are never
  // reused, so a mark can never be mistaken for another object's.
  std::map<std::int64_t, std::string> myObjTar;

  // Null (with an error line) when there is no template.
  engine::Object* RequestCacheGameObejct(engine::Object* templ, engine::Object* parent, Quaternion rotate, Vec3 pos);
  void ReturnCacheGameObejct(engine::Object* go);
  void ClearCachePool();

 private:
  engine::Object* GetFromPool(const std::string& tag, engine::Object* parent, Quaternion rotate, Vec3 pos);
  void MarkAsOut(engine::Object* go, const std::string& tag);
  // Drops the mark of `go` and returns its tag; "" (logging the error) when it has none.
  std::string RemoveOutMark(engine::Object* go);
};

}  // namespace game
