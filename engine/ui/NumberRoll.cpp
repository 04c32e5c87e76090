/*
 * Animates a label's numbers by rewriting its text from frame to frame until the new text is
 * reached. start() records both texts and shows the first step, onFrame() advances the time, and
 * show() writes the text and notes the label's revision. That revision is how a write from
 * elsewhere is noticed. finish() ends the count and gives the label its own colour back.
 */
#include "engine/ui/NumberRoll.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

struct Run {
  std::string_view text;
  bool digits;
};

// The runs are views into `s`, which must outlive them; "Lv 12/30" gives "Lv ", "12", "/" and
// "30".
std::vector<Run> runsOf(std::string_view s) {
  std::vector<Run> out;
  std::size_t i = 0;
  while (i < s.size()) {
    bool d = s[i] >= '0' && s[i] <= '9';
    std::size_t j = i;
    while (j < s.size() && (s[j] >= '0' && s[j] <= '9') == d) ++j;
    out.push_back({s.substr(i, j - i), d});
    i = j;
  }
  return out;
}

// Up to 18 digits fit an int64, so valueOf cannot overflow; "0" passes, "007" does not.
bool plainNumber(std::string_view d) { return d.size() <= 18 && (d.size() == 1 || d[0] != '0'); }

std::int64_t valueOf(std::string_view d) {
  std::int64_t v = 0;
  for (char c : d) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

std::string rollText(std::string_view from, std::string_view to, double t) {
  if (!(t < 1)) return std::string(to);
  auto a = runsOf(from), b = runsOf(to);
  bool same = a.size() == b.size();
  for (std::size_t i = 0; same && i < a.size(); ++i)
    same = a[i].digits == b[i].digits && (a[i].digits || a[i].text == b[i].text);
  if (!same) return std::string(to);
  // At t = 0.5 this is 0.875, so 10 to 20 shows 10 + round(8.75) = 19.
  double eased = t <= 0 ? 0 : 1 - std::pow(1 - t, 3);
  std::string out;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a[i].digits || a[i].text == b[i].text || !plainNumber(a[i].text) || !plainNumber(b[i].text)) {
      out += b[i].text;
      continue;
    }
    double x = double(valueOf(a[i].text)), y = double(valueOf(b[i].text));
    // The nearest whole step: a change of one shows its new number early in the count (and
    // in the highlight), not only as the count ends.
    auto shown = std::int64_t(x + std::round((y - x) * eased));
    out += std::to_string(shown);
  }
  return out;
}

void NumberRoll::start(std::string from, double seconds, std::optional<Color> highlight) {
  auto* label = object().get<Text>();
  // A hidden label gets no frames: its count would never end.
  if (!label || !(seconds > 0) || !isEnabled()) return;
  from_ = std::move(from);
  to_ = label->text();
  seconds_ = seconds;
  elapsed_ = 0;
  rolling_ = true;
  if (!highlight && ownColor_) label->color = *std::exchange(ownColor_, std::nullopt);
  if (highlight) {
    // A restart during a highlight keeps the colour saved first, or the highlight would be taken
    // for the label's own.
    if (!ownColor_) ownColor_ = label->color;
    label->color = *highlight;
  }
  // Must come before show(0), which records the revision: a later bump would look like a foreign
  // write and end the count.
  label->touch();  // the colour may have changed
  show(0);
}

Color NumberRoll::ownColor() const {
  if (ownColor_) return *ownColor_;
  auto* label = object().get<Text>();
  return label ? label->color : Color::white();
}

void NumberRoll::onFrame(double gameDt) {
  if (!rolling_) return;
  auto* label = object().get<Text>();
  if (!label || label->revision() != written_) return finish();
  elapsed_ += gameDt;
  show(elapsed_ / seconds_);
}

void NumberRoll::onDisable() {
  auto* label = object().get<Text>();
  // Jumps to the end only if the label still holds our last write, so a foreign text is not
  // overwritten.
  if (rolling_ && label && label->revision() == written_) show(1);
  finish();
}

void NumberRoll::show(double t) {
  auto* label = object().get<Text>();
  std::string text = t >= 1 ? to_ : rollText(from_, to_, t);
  if (text != label->text()) label->setText(std::move(text));
  written_ = label->revision();
  if (t >= 1) finish();
}

void NumberRoll::finish() {
  rolling_ = false;
  auto* label = object().get<Text>();
  if (label && ownColor_) {
    label->color = *ownColor_;
    label->touch();
  }
  ownColor_.reset();
}

}  // namespace engine
