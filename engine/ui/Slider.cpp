/*
 * Keeps a bar's value between 0 and its maximum, and copies the bar.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <memory>

namespace engine {

void Slider::setMaxValue(float m) {
  max_ = m;
  // A negative maximum counts as 0, as std::clamp needs ordered bounds.
  value_ = std::clamp(value_, 0.0f, std::max(0.0f, max_));
}
void Slider::setValue(float v) { value_ = std::clamp(v, 0.0f, std::max(0.0f, max_)); }

std::unique_ptr<Component> Slider::clone() const {
  auto c = std::make_unique<Slider>();
  c->max_ = max_;
  c->value_ = value_;
  c->fillColor = fillColor;
  c->backColor = backColor;
  return c;
}

}  // namespace engine
