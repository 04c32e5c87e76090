/*
 * Turns the last fired trigger into an offset, a tint and a scale, all worked out from one clock,
 * elapsed_. setTrigger picks the effect and rewinds the clock, replacing an effect still under
 * way; onFrame advances it; the readers compute the look afresh on each call and store nothing.
 * With playing_ empty they return neutral values.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

void Animator::setTrigger(const std::string& name) {
  if (!isEnabled()) {
    engine().log().warn("Animator on \"" + object().path() + "\": trigger \"" + name +
                        "\" ignored because the animator is disabled (its object is hidden or it is switched off)");
    return;
  }
  auto it = triggers.find(name);
  if (it == triggers.end()) {
    engine().log().warn("Animator on \"" + object().path() + "\": no trigger named \"" + name +
                        "\" (add it to the animator's triggers in the scene file)");
    return;
  }
  playing_ = name;
  elapsed_ = 0;
  ++fired_;
}

bool Animator::animating() const {
  if (playing_.empty()) return false;
  auto it = triggers.find(playing_);
  return it != triggers.end() && elapsed_ < it->second.duration;
}

void Animator::onFrame(double gameDt) {
  if (playing_.empty()) return;
  const Effect& e = triggers[playing_];
  elapsed_ = std::min(elapsed_ + float(gameDt), std::max(e.duration, 0.0f));
  // The clamp above stops elapsed_ at the duration, which makes animating() false even for a fade
  // that stays in playing_.
  if (elapsed_ >= e.duration && e.kind != "fade") playing_.clear();
}

namespace {
// A zero duration counts as already finished, which also avoids dividing by zero.
float progress(float elapsed, float duration) { return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1; }

// How far out a knock is at progress p: quickly out (easing out), slowly home (easing in and out).
float knockShare(float p) {
  // The two curves meet at 1 when p is 0.25. Going out, p 0.125 gives q 0.5 and a share of 0.75;
  // coming home, p 0.625 gives q 0.5 and a share of 0.5.
  if (p < Animator::kKnockOut) {
    float q = 1 - p / Animator::kKnockOut;
    return 1 - q * q;
  }
  float q = (p - Animator::kKnockOut) / (1 - Animator::kKnockOut);
  return 1 - q * q * (3 - 2 * q);
}
}  // namespace

Vec2 Animator::offset() const {
  if (playing_.empty()) return {};
  const Effect& e = triggers.at(playing_);
  float p = progress(elapsed_, e.duration);
  Vec2 d{};
  // Four full swings that die away: with amount 8, p 1/16 gives 8 * 15/16 * 1 = 7.5 units.
  if (e.kind == "shake") d.x = e.amount * (1 - p) * std::sin(p * 6.2831853f * 4);
  if (e.knock.x != 0 || e.knock.y != 0) {
    float k = knockShare(p);
    d.x += e.knock.x * k;
    d.y += e.knock.y * k;
  }
  return d;
}

Color Animator::tint() const {
  if (playing_.empty()) return Color::white();
  const Effect& e = triggers.at(playing_);
  if (e.kind == "fade") return {1, 1, 1, 1 - progress(elapsed_, e.duration)};
  if (e.kind != "flash") return Color::white();
  float k = 1 - progress(elapsed_, e.duration);
  return {1 + (e.color.r - 1) * k, 1 + (e.color.g - 1) * k, 1 + (e.color.b - 1) * k, 1};
}

float Animator::scale() const {
  if (playing_.empty()) return 1;
  const Effect& e = triggers.at(playing_);
  float p = progress(elapsed_, e.duration);
  if (e.kind == "fade") return 1 - e.amount / 100.0f * p;
  if (e.kind != "pulse") return 1;
  // Half a sine wave, so the scale starts and ends at 1: amount 8 peaks at 1.08 when p is 0.5.
  return 1 + e.amount / 100.0f * std::sin(p * 3.1415926f);
}

// Playback state is not copied, so the clone starts idle with a fired count of 0.
std::unique_ptr<Component> Animator::clone() const {
  auto c = std::make_unique<Animator>();
  c->triggers = triggers;
  return c;
}

}  // namespace engine
