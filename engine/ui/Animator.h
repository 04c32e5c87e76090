#pragma once
// A widget (Widgets.h): short effects played on named triggers.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Color.h"

namespace engine {

// Plays short effects on named triggers. What a trigger plays is data of the scene file:
// a flash (tint towards `color`), a shake (horizontal offset), a pulse (scale) or a fade
// (the object and its subtree go from opaque to fully transparent while they shrink by
// `amount` percent), for `duration` game seconds. A flash, shake or pulse ends by itself; a
// fade keeps its last look (transparent, shrunk, still `playing()`) until another trigger
// starts. Any effect may also `knock` its object: a push by that offset (canvas units) within
// its first kKnockOut of the duration, easing back home by its end, as a blow lands. The
// renderer reads offset(), tint() and scale(); the object's own rectangle never moves, so a
// knock changes nothing the game reads. Between effects an animator costs nothing: it asks
// for no frame (animating() is false) and draws as it is.
class Animator : public Component {
 public:
  struct Effect {
    std::string kind = "flash";  // flash | shake | pulse | fade
    float duration = 0.3f;
    Color color = {1, 0.2f, 0.2f, 1};
    float amount = 8;            // shake distance, pulse growth or fade shrink (fraction*100)
    Vec2 knock{};                // the push of a landing blow; {0, 0}: none
  };
  static constexpr float kKnockOut = 0.25f;  // the share of the duration the push takes
  const char* typeName() const override { return "Animator"; }
  std::map<std::string, Effect> triggers;
  // Starts the effect of `name`; ignored (with one warning) when the trigger is unknown or
  // the animator is disabled.
  void setTrigger(const std::string& name);
  const std::string& playing() const { return playing_; }
  std::uint64_t fired() const { return fired_; }
  Vec2 offset() const;
  Color tint() const;
  float scale() const;
  std::unique_ptr<Component> clone() const override;

 protected:
  bool frames() const override { return true; }
  bool animating() const override;
  void onFrame(double gameDt) override;

 private:
  std::string playing_;
  float elapsed_ = 0;
  std::uint64_t fired_ = 0;
};

}  // namespace engine
