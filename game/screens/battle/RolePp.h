#pragma once
// The widgets of one combatant on the battle screen, a plain record whose references come
// with the layout. The numbers live in the battle rule's Combatant; RolePp shows them.
//
//   Me        the whole figure; hidden at death, after its defeat effect
//   MeRTrans  the body: the only part that moves, during the combatant's own attack
//   HeRTrans  marks the strike position in front of the combatant
//   HpBar     the hit-point bar; its maximum is the starting HP. At a quarter of it or
//             less the fill turns kLowHpColor: a fighter about to fall shows it
//             without a number being read
//   Anim      plays the hurt effect on the trigger "Injured": in the layout a red flash with
//             a knock back, away from the other side (Animator's `knock`), drawn only, so
//             the body's position, which the battle rule reads, stays where it is
//   Fade      optional, on the whole figure: plays the defeat effect on the trigger
//             "Defeated" (a fade, Widgets.h), so the killing blow's damage number stands
//             over a fading card rather than over empty ground
//   RolePic   the combatant's picture
// Home and strike positions are read once, in Init, so the layout must be final by then.
// Every reference may be missing (a broken layout is reported by the scene loader); the
// battle then runs with what there is.
#include <cstdint>

#include "engine/core/Resources.h"
#include "engine/layout/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Color.h"

namespace engine {
class Animator;
class Image;
class Object;
class Slider;
}  // namespace engine

namespace game {

struct Combatant;

struct RolePp {
  static constexpr const char* kInjured = "Injured";
  static constexpr const char* kDefeated = "Defeated";
  static constexpr float kLowHpShare = 0.25f;
  // Amber: apart from both sides' own bar colours (green for heroes, red for enemies).
  static constexpr engine::Color kLowHpColor = {1.0f, 0.76f, 0.1f, 1};

  engine::Slider* HpBar = nullptr;
  engine::Object* HeRTrans = nullptr;
  engine::Object* MeRTrans = nullptr;
  engine::Object* Me = nullptr;
  engine::Animator* Anim = nullptr;
  engine::Animator* Fade = nullptr;
  engine::Image* RolePic = nullptr;
  engine::Color hpColor;  // the bar's own fill, taken at the first Init
  bool initialised_ = false;

  static void describe(engine::Fields<RolePp>& f);

  // Sets up `self` alive with hp and atk, at home (the body's world position) and with the
  // strike position (HeRTrans' world position); shows the figure, a full bar and `pic`.
  void Init(Combatant& self, std::int32_t hp, std::int32_t atk, const engine::Picture& pic);
  // Shows one strike taken: the cue "Hit", the trigger "Injured" and the bar at `self.Hp`
  // (in kLowHpColor from a quarter of the maximum down).
  // When `self` died: with a Fade that has the trigger "Defeated" the figure starts its
  // defeat effect and MeInjured returns true, the caller then hides it (SetDeath) after
  // defeatSeconds(); without one the figure is hidden at once and it returns false.
  bool MeInjured(const Combatant& self);
  // How long the defeat effect plays (0 without one).
  double defeatSeconds() const;
  void SetDeath();

  engine::Vec2 bodyPosition() const;
  void placeBody(engine::Vec2 p);
};

}  // namespace game
