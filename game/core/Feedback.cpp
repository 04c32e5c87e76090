/*
 * Compares the watched labels' earlier texts with their present ones, rolls those that differ,
 * then places and shows the toast. The caller must refill the labels between watchValues and
 * report, and the labels must still exist by then, since the watch holds plain pointers. report
 * sets toastLeft_, and onFrame counts it down until hideToast.
 */
#include "game/core/Feedback.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/scene/Object.h"
#include "engine/ui/NumberRoll.h"
#include "engine/ui/Widgets.h"
#include "game/core/Show.h"

namespace game {

namespace {

// Shared area of two rectangles: x spans 0 to 10 and 6 to 16 give w = 4. A gap gives a negative
// side, and both sides are tested because two negatives would multiply to a positive area.
float overlap(const engine::Rect& a, const engine::Rect& b) {
  float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// Weighs the channels by perceived brightness: pure red gives 0.2126 and gets the highlight, pure
// green gives 0.7152 and gets none.
std::optional<engine::Color> highlightFor(const engine::Color& c) {
  float luma = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
  if (luma > 0.5f) return std::nullopt;
  return Feedback::kHighlight;
}

}  // namespace

ValueWatch watchValues(const std::vector<engine::Text*>& labels) {
  ValueWatch out;
  for (engine::Text* t : labels)
    if (t) out.emplace_back(t, t->text());
  return out;
}

ValueWatch watchValues(std::initializer_list<engine::Text*> labels) {
  return watchValues(std::vector<engine::Text*>(labels));
}

void Feedback::describe(engine::Fields<Feedback>& f) {
  f.ref("ToastPanel", &Feedback::ToastPanel);
  f.ref("ToastText", &Feedback::ToastText);
  f.custom("Spots", [](Feedback& fb, const engine::Json& v, engine::BindContext& ctx) {
    if (!v.is_array()) return ctx.error("expected a list of [x, y] positions");
    for (auto& p : v) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
        ctx.error("expected [x, y], a pair of numbers");
        // A bad entry is reported and skipped; the good ones around it are still kept.
        continue;
      }
      fb.Spots.push_back({p[0].get<float>(), p[1].get<float>()});
    }
  });
}

void Feedback::report(const std::string& text, const ValueWatch& before) {
  for (auto& [label, was] : before) {
    if (label->text() == was) continue;
    engine::Object& o = label->object();
    auto* roll = o.get<engine::NumberRoll>();
    if (!roll) roll = &o.add<engine::NumberRoll>();
    roll->start(was, kRollSeconds, highlightFor(roll->ownColor()));
  }
  if (!ToastPanel || !ToastText) return;
  ToastText->setText(text);
  place(before);
  show(ToastPanel, true);
  toastLeft_ = kToastSeconds;
}

// Moves the panel to each spot in turn, because its world rectangle can only be measured there,
// then settles on the best. Covered areas of 300, 120 and 120 choose the second spot, as a tie
// keeps the earlier one. With no Spots the panel stays where it is.
void Feedback::place(const ValueWatch& values) {
  auto& rect = ToastPanel->rect();
  float best = std::numeric_limits<float>::max();
  engine::Vec2 chosen = rect.anchoredPosition();
  for (engine::Vec2 spot : Spots) {
    rect.setAnchoredPosition(spot);
    engine::Rect r = rect.worldRect();
    float covered = 0;
    for (auto& [label, was] : values)
      if (label->object().active()) covered += overlap(r, label->object().rect().worldRect());
    if (covered < best) {
      best = covered;
      chosen = spot;
    }
    if (covered == 0) break;
  }
  rect.setAnchoredPosition(chosen);
}

void Feedback::hideToast() {
  toastLeft_ = 0;
  show(ToastPanel, false);
}

bool Feedback::toastShown() const { return ToastPanel && ToastPanel->active(); }

void Feedback::onFrame(double gameDt) {
  if (toastLeft_ <= 0) return;
  toastLeft_ -= gameDt;
  if (toastLeft_ <= 0) hideToast();
}

}  // namespace game
