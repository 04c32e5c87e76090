/*
 * Carries out the state changes of the widgets: copying, clamping, calling listeners, editing text
 * and timing effects. Edits of an InputField end in setText, which applies the limit, counts the
 * change and notifies the listeners. Animator stores only the running trigger's name and its
 * elapsed time; offset, tint and scale work out their values from those two on each call, and give
 * neutral values when nothing plays.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/TextBreaks.h"
#include "engine/ui/Utf8.h"

namespace engine {

// ---- Image / Text / Slider copies (the pool clones objects) ------------------------------

std::unique_ptr<Component> Image::clone() const {
  auto c = std::make_unique<Image>();
  c->picture = picture;
  c->color = color;
  c->raycastTarget = raycastTarget;
  c->cornerRadius = cornerRadius;
  c->preserveAspect = preserveAspect;
  return c;
}

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  runs_ = parseRichText(text_);
  ++revision_;
}

std::unique_ptr<Component> Text::clone() const {
  auto c = std::make_unique<Text>();
  // Goes through setText so that the copy's runs are parsed from the same text.
  c->setText(text_);
  c->color = color;
  c->fontSize = fontSize;
  c->bold = bold;
  c->halign = halign;
  c->valign = valign;
  c->wrap = wrap;
  c->minFontSize = minFontSize;
  c->raycastTarget = raycastTarget;
  return c;
}

void Slider::setMaxValue(float m) {
  max_ = m;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires: with m = -5 the value becomes 0. Lowering the maximum from 10 to 4 pulls a value of
  // 7 down to 4, and raising it again does not bring the 7 back.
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

// ---- Button -------------------------------------------------------------------------------

int Button::addListener(Listener fn) {
  listeners_.emplace_back(nextId_, std::move(fn));
  return nextId_++;
}

void Button::removeListener(int id) {
  std::erase_if(listeners_, [&](auto& l) { return l.first == id; });
}

void Button::click() {
  // Runs over a copy, because a listener may add or remove listeners while the loop runs. One
  // removed midway is still called in this click, and one added waits for the next.
  auto list = listeners_;
  for (auto& [id, fn] : list) fn();
}

// ---- InputField ---------------------------------------------------------------------------

std::string InputField::clean(std::string_view utf8) const {
  std::string s = sanitizeUtf8(utf8);
  std::string out;
  out.reserve(s.size());
  // Bytes of multi-byte characters are 0x80 or above and so pass this test; tabs and line breaks
  // are dropped unless keepControlCharacters is on.
  for (unsigned char c : s)
    if (keepControlCharacters || (c >= 0x20 && c != 0x7F)) out += char(c);
  return out;
}

void InputField::setText(std::string text) {
  // The selection ends even when the text turns out to be the same and no listener is called.
  selectedAll_ = false;
  // A limit of 0 means no limit.
  if (characterLimit) {
    std::string whole = text;
    truncateUtf16(text, characterLimit);
    // A cut never leaves half a character a player sees (a letter without its accent).
    if (text.size() < whole.size()) {
      // The bounds come from the uncut text, since the cut text no longer shows that a mark
      // followed. "e" plus a combining accent is 3 bytes; a limit of 1 leaves 1 byte, no bound but
      // 0 fits, and the text becomes empty.
      std::size_t keep = 0;
      for (std::size_t b : graphemeBounds(whole))
        if (b <= text.size()) keep = b;
      text.resize(keep);
    }
  }
  if (text == text_) return;
  text_ = std::move(text);
  ++changes_;
  notify();
}

void InputField::notify() {
  if (notifying_) {
    // A listener changed the text: notify again once this round is over.
    pendingNotify_ = true;
    return;
  }
  notifying_ = true;
  // Listeners and text are copied afresh for each round, so a whole round gets the text it started
  // with. Several changes made during one round lead to a single further round with the latest
  // text. A listener that changes the text on every call would keep this loop going.
  do {
    pendingNotify_ = false;
    auto list = listeners_;
    std::string now = text_;
    for (auto& [id, fn] : list) fn(now);
  } while (pendingNotify_);
  notifying_ = false;
}

void InputField::type(std::string_view utf8) {
  // With "abc" selected, typing "xy" gives "x" and then "xy": the first character replaces the old
  // text in the same change. Later characters build on text_ as it is by then, including what a
  // listener made of it.
  std::string base = selectedAll_ ? std::string() : text_;
  selectedAll_ = false;
  bool first = true;
  for (auto& ch : utf8Chars(clean(utf8))) {
    setText((first ? base : text_) + ch);
    first = false;
  }
}

void InputField::paste(std::string_view utf8) { setText((selectedAll_ ? std::string() : text_) + clean(utf8)); }

void InputField::backspace() {
  if (selectedAll_) return setText({});
  std::string t = text_;
  popLastGrapheme(t);
  setText(std::move(t));
}

void InputField::selectAll() { selectedAll_ = !text_.empty(); }

// A password field gives "" here, so cut() leaves its text in place too.
std::string InputField::copy() const { return selectedAll_ && !password ? text_ : std::string(); }

std::string InputField::cut() {
  std::string taken = copy();
  if (!taken.empty()) setText({});
  return taken;
}

int InputField::addValueChanged(Listener fn) {
  listeners_.emplace_back(nextId_, std::move(fn));
  return nextId_++;
}

void InputField::removeValueChanged(int id) {
  std::erase_if(listeners_, [&](auto& l) { return l.first == id; });
}

// ---- Animator -----------------------------------------------------------------------------

void Animator::setTrigger(const std::string& name) {
  if (!isEnabled()) return;
  auto it = triggers.find(name);
  if (it == triggers.end()) {
    engine().log().warn("Animator on \"" + object().path() + "\": no trigger named \"" + name +
                        "\" (add it to the animator's triggers in the scene file)");
    return;
  }
  // Replaces whatever effect is running; firing the same trigger again restarts it from zero.
  playing_ = name;
  elapsed_ = 0;
  ++fired_;
}

void Animator::onFrame(double gameDt) {
  if (playing_.empty()) return;
  const Effect& e = triggers[playing_];
  elapsed_ = std::min(elapsed_ + float(gameDt), std::max(e.duration, 0.0f));
  // A fade stays as the playing effect, held at its end by the cap above, so the object remains
  // transparent until another trigger fires. Other kinds are cleared and return to neutral.
  if (elapsed_ >= e.duration && e.kind != "fade") playing_.clear();
}

namespace {
// A duration of 0 counts as finished, which also avoids dividing by zero.
float progress(float elapsed, float duration) { return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1; }
}  // namespace

Vec2 Animator::offset() const {
  if (playing_.empty()) return {};
  const Effect& e = triggers.at(playing_);
  if (e.kind != "shake") return {};
  float p = progress(elapsed_, e.duration);
  // Four full swings that die away evenly. With amount 10 and p = 1/16 the sine is 1 and the
  // offset is 10 * 15/16 = 9.375.
  return {e.amount * (1 - p) * std::sin(p * 6.2831853f * 4), 0};
}

Color Animator::tint() const {
  if (playing_.empty()) return Color::white();
  const Effect& e = triggers.at(playing_);
  if (e.kind == "fade") return {1, 1, 1, 1 - progress(elapsed_, e.duration)};
  if (e.kind != "flash") return Color::white();
  float k = 1 - progress(elapsed_, e.duration);
  // Moves from the flash colour to white as k falls from 1 to 0: a red of 0.5 is 0.75 halfway
  // through.
  return {1 + (e.color.r - 1) * k, 1 + (e.color.g - 1) * k, 1 + (e.color.b - 1) * k, 1};
}

float Animator::scale() const {
  if (playing_.empty()) return 1;
  const Effect& e = triggers.at(playing_);
  float p = progress(elapsed_, e.duration);
  // The amount is a percentage: 20 shrinks a fade to 0.8 at its end.
  if (e.kind == "fade") return 1 - e.amount / 100.0f * p;
  if (e.kind != "pulse") return 1;
  // Half a sine wave, so an amount of 20 peaks at 1.2 halfway and comes back to 1.
  return 1 + e.amount / 100.0f * std::sin(p * 3.1415926f);
}

std::unique_ptr<Component> Animator::clone() const {
  auto c = std::make_unique<Animator>();
  // Only the trigger table is copied; a running effect is not carried over.
  c->triggers = triggers;
  return c;
}

}  // namespace engine
