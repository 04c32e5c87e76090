#pragma once
// A widget (Widgets.h): a picture or a plain shape.
#include <memory>

#include "engine/core/Resources.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// A picture (or a plain coloured shape when there is none) filling the object's rectangle.
// With `raycastTarget` on it catches pointer presses, so a panel blocks what lies below it.
class Image : public Component {
 public:
  const char* typeName() const override { return "Image"; }
  Picture picture;
  Color color = Color::white();
  bool raycastTarget = true;
  float cornerRadius = 0;       // for plain shapes
  bool preserveAspect = false;
  // A modal backdrop or a wait cover: meant to take every press over what lies below it
  // (the layout audit holds any other cover to be a fault).
  bool modal = false;
  std::unique_ptr<Component> clone() const override;
};

}  // namespace engine
