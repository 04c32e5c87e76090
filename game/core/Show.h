#pragma once
// Shows or hides a layout reference that may be missing (a scene file without the object
// has already logged that); a null object is left alone.
#include "engine/scene/Object.h"

namespace game {

inline void show(engine::Object* o, bool visible) {
  if (o) o->setVisible(visible);
}

}  // namespace game
