/*
 * Turns a Combatant's numbers into what the player sees. Init hands the layout's positions to the
 * combatant and fills the bar; MeInjured then shows a strike from Hp and isDeath as they stand, so
 * the damage must already be taken off when it is called. Its result tells the caller whether the
 * hiding is still to be done.
 */
#include "game/screens/battle/RolePp.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "game/audio/Cues.h"
#include "game/core/Show.h"
#include "game/core/StaticMes.h"
#include "game/screens/battle/Combatant.h"

namespace game {

void RolePp::describe(engine::Fields<RolePp>& f) {
  f.ref("HpBar", &RolePp::HpBar);
  f.ref("HeRTrans", &RolePp::HeRTrans);
  f.ref("MeRTrans", &RolePp::MeRTrans);
  f.ref("Me", &RolePp::Me);
  f.ref("Anim", &RolePp::Anim);
  f.ref("Fade", &RolePp::Fade);
  f.ref("RolePic", &RolePp::RolePic);
}

void RolePp::Init(Combatant& self, std::int32_t hp, std::int32_t atk, const engine::Picture& pic) {
  show(Me, true);
  engine::Vec2 strikePos = HeRTrans ? HeRTrans->rect().worldPosition() : bodyPosition();
  self.Init(hp, atk, bodyPosition(), strikePos);
  if (HpBar) {
    // Read on the first Init only: by a later one the bar may already be kLowHpColor, which would
    // then be kept as its normal colour.
    if (!initialised_) hpColor = HpBar->fillColor;
    initialised_ = true;
    HpBar->fillColor = hpColor;
    HpBar->setMaxValue(float(self.Hp));
    HpBar->setValue(float(self.Hp));
  }
  if (RolePic) RolePic->picture = pic;
  if (Anim) Anim->setEnabled(true);
  if (Fade) Fade->setEnabled(true);
}

bool RolePp::MeInjured(const Combatant& self) {
  StaticMes::SoundShow(cue::kHit);
  if (Anim) {
    Anim->setEnabled(true);
    Anim->setTrigger(kInjured);
  }
  if (HpBar) {
    HpBar->setValue(float(self.Hp));
    // With a maximum of 300 the colour changes at 75 and below.
    if (HpBar->value() <= kLowHpShare * HpBar->maxValue()) HpBar->fillColor = kLowHpColor;
  }
  if (!self.isDeath) return false;
  // A positive time means Fade is set, since defeatSeconds() gives 0 without it, so the pointer
  // needs no test of its own.
  if (defeatSeconds() > 0) {
    Fade->setTrigger(kDefeated);
    return true;
  }
  SetDeath();
  return false;
}

double RolePp::defeatSeconds() const {
  if (!Fade) return 0;
  auto it = Fade->triggers.find(kDefeated);
  return it == Fade->triggers.end() ? 0 : std::max(0.0, double(it->second.duration));
}

void RolePp::SetDeath() {
  show(Me, false);
}

engine::Vec2 RolePp::bodyPosition() const { return MeRTrans ? MeRTrans->rect().worldPosition() : engine::Vec2{}; }

void RolePp::placeBody(engine::Vec2 p) {
  if (!MeRTrans) return;
  MeRTrans->rect().setWorldPosition(p);
  MeRTrans->rect().setDepth(0);
}

}  // namespace game
