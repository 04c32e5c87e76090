#pragma once
// Shows or hides a layout reference that may be missing (a scene file without the object
// has already logged that); a null object is left alone. The same for a label's text.
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"

namespace game {

inline void show(engine::Object* o, bool visible) {
  if (o) o->setVisible(visible);
}

inline void setLabel(engine::Text* t, std::string text) {
  if (t) t->setText(std::move(text));
}

}  // namespace game
