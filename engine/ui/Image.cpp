/*
 * Copies an image widget field by field, so a field added to Image must be added here too.
 */
#include "engine/ui/Image.h"

#include <memory>

namespace engine {

std::unique_ptr<Component> Image::clone() const {
  auto c = std::make_unique<Image>();
  c->picture = picture;
  c->color = color;
  c->raycastTarget = raycastTarget;
  c->cornerRadius = cornerRadius;
  c->preserveAspect = preserveAspect;
  c->modal = modal;
  return c;
}

}  // namespace engine
