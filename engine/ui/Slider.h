#pragma once
// A widget (Widgets.h): a bar showing a value.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// A bar showing value / maxValue.
class Slider : public Component {
 public:
  const char* typeName() const override { return "Slider"; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  void setMaxValue(float m);
  void setValue(float v);
  Color fillColor = {0.2f, 0.8f, 0.3f, 1};
  Color backColor = {0.15f, 0.15f, 0.15f, 0.8f};
  std::unique_ptr<Component> clone() const override;

 private:
  float max_ = 1, value_ = 1;
};

}  // namespace engine
