/*
 * Reuses copies of templates. The template's instance id, as text, is the tag: myPool maps it to a
 * queue of idle copies, and myObjTar maps the id of each copy in use to its tag. A request takes
 * the oldest idle copy or makes one, then marks it as out; a return hides it, removes the mark and
 * queues it at the back.
 */
#include "game/pool/Pools.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "game/pool/Instantiate.h"

namespace game {

namespace {

void place(engine::Object& go, Quaternion rotate, Vec3 pos) {
  go.rect().setRotation(rotate);
  go.rect().setWorldPosition({pos.x, pos.y});
  go.rect().setDepth(pos.z);
}

// The game time as the shortest text that reads back to the same single-precision number
// ("0", "1.5", "12.34").
std::string timeText(double seconds) {
  char buf[32];
#if defined(__cpp_lib_to_chars)
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, float(seconds));
  return ec == std::errc() ? std::string(buf, end) : std::string();
#else
  // A standard library without floating-point to_chars (the browser build's): the fewest
  // significant digits that read back to the same float.
  for (int digits = 1; digits <= 9; ++digits) {
    // For 12.34 the tries are "1e+01", "12", "12.3" and "12.34", and the last one reads back
    // equal. Nine significant digits are enough for every float, so the loop's end also leaves a
    // usable text.
    std::snprintf(buf, sizeof buf, "%.*g", digits, double(float(seconds)));
    if (std::strtof(buf, nullptr) == float(seconds)) break;
  }
  return buf;
#endif
}

}  // namespace

engine::Object* Pools::RequestCacheGameObejct(engine::Object* templ, engine::Object* parent, Quaternion rotate,
                                              Vec3 pos) {
  if (!templ) {
    engine().log().error("RequestCacheGameObejct: no template given; pass the object to copy");
    return nullptr;
  }
  std::string tag = std::to_string(templ->instanceId());
  engine::Object* go = GetFromPool(tag, parent, rotate, pos);
  if (!go) {
    go = instantiateHidden(*templ, parent);
    if (!go) return nullptr;
    place(*go, rotate, pos);
    // A copy of "Coin" made at 12.34 seconds is named "Coin12.34"; it keeps that name when it is
    // reused.
    go->setName(templ->name() + timeText(engine().gameTime()));
    // An out copy is shown, also when it was made from a hidden template.
    go->setVisible(true);
  }
  MarkAsOut(go, tag);
  return go;
}

engine::Object* Pools::GetFromPool(const std::string& tag, engine::Object* parent, Quaternion rotate, Vec3 pos) {
  auto it = myPool.find(tag);
  // A queue stays in the map after its last copy is taken, so an empty one is a miss too.
  if (it == myPool.end() || it->second.empty()) return nullptr;
  engine::Object* go = it->second.front();
  it->second.pop_front();
  if (parent) go->setParent(parent, true);
  // Placed after the change of parent because the position is a world one, and before showing so
  // that it appears in its new place.
  place(*go, rotate, pos);
  go->setVisible(true);
  return go;
}

void Pools::MarkAsOut(engine::Object* go, const std::string& tag) { myObjTar[go->instanceId()] = tag; }

std::string Pools::RemoveOutMark(engine::Object* go) {
  auto it = myObjTar.find(go->instanceId());
  if (it == myObjTar.end()) {
    engine().log().error(kNotMarkedError);
    return {};
  }
  std::string tag = std::move(it->second);
  myObjTar.erase(it);
  return tag;
}

void Pools::ReturnCacheGameObejct(engine::Object* go) {
  if (!UnusedObjPar) UnusedObjPar = &object().scene()->createRoot(kCachePanelName);
  // A hidden object counts as already returned. This keeps a second return of the same copy from
  // queuing it twice and handing it to two requesters.
  if (!go || !go->visibleSelf()) return;
  go->setParent(UnusedObjPar, true);
  go->setVisible(false);
  std::string tag = RemoveOutMark(go);
  // An object without a mark has been hidden and moved by now, but joins no queue.
  if (tag.empty()) return;
  myPool[tag].push_back(go);
}

void Pools::ClearCachePool() {
  // Only the bookkeeping is dropped; the objects are not destroyed here. A copy still out at this
  // point has lost its mark, so returning it later logs the error and does not pool it.
  myPool.clear();
  myObjTar.clear();
}

}  // namespace game
