/*
 * Turns the live scene into a flat display list, in painting order. Each collect() builds a
 * Collector, which reads hover, press and focus from the input once and then walks the objects,
 * parents first. A stack carries the combined animator effect from parent to child, and each
 * enabled component adds its commands using the box and tint that result. Text runs and video
 * frames go into the list as pointers, so what they point to must outlive the list's use.
 */
#include "engine/platform/SceneCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Moves each channel the fraction `k` of its way to 1: 0.5 with k = 0.2 gives 0.6. Alpha is kept.
Color lighter(const Color& c, float k) {
  return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

Color darker(const Color& c, float k) { return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a}; }

// The hovered look of a button's colour (SceneCollector::kHoverShift).
Color hovered(const Color& c) {
  // Dark colours get darker and light ones lighter, so the shift never carries a colour across the
  // split.
  return relativeLuminance(c) < SceneCollector::kHoverSplit ? darker(c, SceneCollector::kHoverShift)
                                                            : lighter(c, SceneCollector::kHoverShift);
}

// Uniform scale, then translation, then tint: what the animators of an object and its
// ancestors do to its drawing.
struct Effect {
  // The defaults are the identity, which is what an object without a parent starts from.
  float scale = 1;
  Vec2 shift{};
  Color tint = Color::white();

  Box apply(const Rect& r) const {
    return {r.x * scale + shift.x, r.y * scale + shift.y, r.w * scale, r.h * scale};
  }
};

Effect withAnimator(const Effect& parent, const Object& o, const Animator& a) {
  Rect r = o.rect().worldRect();
  Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  float k = a.scale();
  Vec2 d = a.offset();
  // Own effect p -> p*k + u, about the centre; then the parent's p -> p*S + t.
  Vec2 u{centre.x - centre.x * k + d.x, centre.y - centre.y * k + d.y};
  Effect e;
  e.scale = k * parent.scale;
  // Example in one axis: centre 100, k = 2, no offset gives u = -100, so the centre stays at 100.
  // Under a parent with scale 0.5 and shift 10, the result is scale 1 and shift -40, which puts
  // the centre at 60, just where the parent alone would put it.
  e.shift = {u.x * parent.scale + parent.shift.x, u.y * parent.scale + parent.shift.y};
  e.tint = parent.tint * a.tint();
  return e;
}

// Narrows the box from both sides; the width stops at 0 when the padding exceeds it.
Box inset(Box b, float dx) { return {b.x + dx, b.y, std::max(0.0f, b.w - 2 * dx), b.h}; }

// Counts characters, not bytes, so an accented letter in a password does not show as two bullets.
std::string dots(const std::string& text) {
  std::string out;
  for (std::size_t i = 0, n = utf8Chars(text).size(); i < n; ++i) out += "\u2022";
  return out;
}

// The current picture of a video player, or null. Asking for it starts the player's
// decoding of pictures, which changes nothing the game can observe (see VideoPlayer.h).
// With `view`, the pictures are asked for at the pixel size `box` is drawn at in it.
const VideoFrame* videoFrameOf(Component& c, const Box& box, const CanvasView* view) {
  auto* v = dynamic_cast<VideoPlayer*>(&c);
  if (!v || !v->hasClip()) return nullptr;
  if (view) {
    PixelRect r = view->toPixels(Rect{box.x, box.y, box.w, box.h});
    v->setPictureSize(r.w, r.h);
  }
  return v->currentFrame();
}

class Collector {
 public:
  Collector(Engine& engine, const std::string& composition, const CanvasView* pictureView)
      : engine_(engine), composition_(composition), pictureView_(pictureView) {
    // The hovered object may be a label inside a button, so the search climbs to the nearest
    // ancestor with an enabled Button.
    UiInput& input = engine.input();
    if (Object* h = input.hovered())
      for (Object* o = h; o && !hoveredButton_; o = o->parent())
        if (auto* b = o->get<Button>(); b && b->isEnabled()) hoveredButton_ = o;
    pressed_ = input.pressed();
    focused_ = input.focused();
    focusedButton_ = input.focusedButton();
    // The caret is on for the first half of each period of two blinks.
    caretOn_ = std::fmod(engine.realTime(), 2 * SceneCollector::kCaretBlink) < SceneCollector::kCaretBlink;
  }

  DisplayList run() {
    engine_.forEachObject([&](Object& o) { visit(o); });
    // The list is moved out, so a Collector serves for one run only.
    return std::move(list_);
  }

 private:
  void visit(Object& o) {
    // forEachObject goes parents first, depth first: the stack holds the chain of
    // ancestors of the object being visited.
    while (!stack_.empty() && stack_.back().first != o.parent()) stack_.pop_back();
    // For a root object the loop above has emptied the stack, so it starts from the identity.
    Effect effect = stack_.empty() ? Effect{} : stack_.back().second;
    const Image* image = nullptr;
    const Button* button = nullptr;
    // A first pass, before anything is drawn: the box needs all animators combined, and an image
    // needs its button's state even when the Button comes later among the components. Several
    // animators compound, each taking the effect so far as its parent.
    for (auto& c : o.components()) {
      if (!c->isEnabled()) continue;
      if (auto* a = dynamic_cast<const Animator*>(c.get())) effect = withAnimator(effect, o, *a);
      else if (auto* i = dynamic_cast<const Image*>(c.get()); i && !image) image = i;
      else if (auto* b = dynamic_cast<const Button*>(c.get())) button = b;
    }
    // Pushed with the object's own animators included, so that its children inherit them.
    stack_.emplace_back(&o, effect);
    Box box = effect.apply(o.rect().worldRect());
    // Commands follow component order, so a later component is painted over an earlier one.
    for (auto& c : o.components()) {
      if (!c->isEnabled()) continue;
      Component* p = c.get();
      if (auto* i = dynamic_cast<const Image*>(p)) drawImage(o, *i, button, box, effect);
      else if (auto* t = dynamic_cast<const Text*>(p)) drawText(o, *t, box, effect);
      else if (auto* f = dynamic_cast<InputField*>(p)) drawField(o, *f, image != nullptr, box, effect);
      else if (auto* s = dynamic_cast<const Slider*>(p)) drawSlider(o, *s, box, effect);
      else if (auto* frame = videoFrameOf(*p, box, pictureView_))
        list_.commands.push_back(VideoCommand{box, o.instanceId(), frame->serial, frame, effect.tint});
    }
    if (button && button == focusedButton_) focusRing(o, box, effect);
  }

  // Dark outside, light inside: the ring reads on light and dark surroundings alike.
  void focusRing(const Object& o, Box b, const Effect& effect) {
    // With w = 2 and a left edge at 100, the dark strip covers 96 to 98 and the light one 98 to
    // 100: the ring lies wholly outside the box.
    float w = SceneCollector::kFocusRing * effect.scale;
    auto grow = [](Box x, float d) { return Box{x.x - d, x.y - d, x.w + 2 * d, x.h + 2 * d}; };
    outline(o, grow(b, 2 * w), Color{0.06f, 0.08f, 0.16f, 1} * effect.tint, w);
    outline(o, grow(b, w), Color::white() * effect.tint, w);
  }

  // The image's colour as the button's state shows it. Hovering moves the result away from
  // its label's colour (kHoverShift), not normalColor, which is usually white already.
  Color buttonLook(const Button& b, const Color& base) const {
    // The first matching state wins: not interactable, unavailable, pressed, hovered, normal. A
    // pressed button therefore shows no hover.
    if (!b.interactable) return base * b.disabledColor;
    // Unavailable still answers a press: the pressed look over the disabled one.
    if (b.unavailable) return pressed_ == &b.object() ? base * b.disabledColor * b.pressedColor : base * b.disabledColor;
    if (pressed_ == &b.object()) return base * b.pressedColor;
    if (hoveredButton_ == &b.object()) return hovered(base * b.normalColor);
    return base * b.normalColor;
  }

  void drawImage(const Object& o, const Image& image, const Button* button, Box box, const Effect& effect) {
    Color color = image.color * effect.tint;
    if (button) color = buttonLook(*button, color);
    // Tested after the button's colours are applied, since they can also bring alpha to 0.
    if (color.a <= 0 || box.w <= 0 || box.h <= 0) return;
    if (!image.picture.empty())
      list_.commands.push_back(
          PictureCommand{box, image.picture.file.string(), color, image.preserveAspect, o.instanceId()});
    else
      list_.commands.push_back(FillCommand{box, color, image.cornerRadius * effect.scale, o.instanceId()});
  }

  void drawText(const Object& o, const Text& text, Box box, const Effect& effect) {
    if (text.text().empty()) return;
    TextCommand t;
    t.box = box;
    t.owner = o.instanceId();
    // Borrowed from the Text component, not copied.
    t.runs = &text.runs();
    t.revision = text.revision();
    t.color = text.color;
    t.fontSize = text.fontSize * effect.scale;
    t.minFontSize = text.minFontSize * effect.scale;
    t.bold = text.bold;
    t.halign = text.halign;
    t.valign = text.valign;
    t.wrap = text.wrap;
    // The tint travels apart from `color`, which is left unmultiplied here; multiplying it in as
    // well would apply it twice.
    t.tint = effect.tint;
    list_.commands.push_back(std::move(t));
  }

  void drawField(const Object& o, const InputField& field, bool hasImage, Box box, const Effect& effect) {
    bool focused = focused_ == &field;
    if (!hasImage)
      list_.commands.push_back(FillCommand{box, Color{0.97f, 0.97f, 0.97f, 1} * effect.tint, 6, o.instanceId()});
    TextCommand t;
    t.box = inset(box, SceneCollector::kFieldPadding * effect.scale);
    t.owner = o.instanceId();
    t.slot = 1;  // apart from a label on the same object
    t.fontSize = field.fontSize * effect.scale;
    t.halign = HAlign::Left;
    t.wrap = false;
    t.clip = true;
    t.tint = effect.tint;
    t.color = field.textColor;
    t.caretColor = field.textColor * effect.tint;
    t.literal = field.password ? dots(field.text()) : field.text();
    if (focused && !composition_.empty()) {
      // Taken before the composition is appended, so it is the byte offset where the underlined
      // part begins: "abc" gives 3.
      t.underlineFrom = t.literal.size();
      t.literal += composition_;
    }
    // Comes after the composition is added, so the placeholder gives way as soon as composing
    // starts.
    if (t.literal.empty() && !field.placeholder.empty()) {
      t.literal = field.placeholder;
      float g = SceneCollector::kPlaceholderGrey;
      t.color = {g, g, g, field.textColor.a};
    }
    t.caret = focused && caretOn_;
    // An empty focused field still needs the command, for its caret.
    if (!t.literal.empty() || t.caret) list_.commands.push_back(std::move(t));
    if (focused) outline(o, box, Color{0.25f, 0.55f, 1, 1} * effect.tint, 2 * effect.scale);
  }

  // Draws four strips inside the box. The side strips stop short of the top and bottom ones, so a
  // translucent colour is not blended twice at the corners: a 100 x 40 box with width 2 gets two
  // strips of 100 x 2 and two of 2 x 36.
  void outline(const Object& o, Box b, Color c, float width) {
    std::int64_t id = o.instanceId();
    list_.commands.push_back(FillCommand{{b.x, b.y, b.w, width}, c, 0, id});
    list_.commands.push_back(FillCommand{{b.x, b.y + b.h - width, b.w, width}, c, 0, id});
    list_.commands.push_back(FillCommand{{b.x, b.y + width, width, b.h - 2 * width}, c, 0, id});
    list_.commands.push_back(FillCommand{{b.x + b.w - width, b.y + width, width, b.h - 2 * width}, c, 0, id});
  }

  void drawSlider(const Object& o, const Slider& slider, Box box, const Effect& effect) {
    float radius = box.h / 2;
    list_.commands.push_back(FillCommand{box, slider.backColor * effect.tint, radius, o.instanceId()});
    // A maximum of 0 counts as empty rather than being divided by. A value of 30 out of 120 gives
    // 0.25, so a box 200 wide is filled for 50.
    float part = slider.maxValue() > 0 ? std::clamp(slider.value() / slider.maxValue(), 0.0f, 1.0f) : 0;
    if (part > 0) {
      Box fill = box;
      fill.w *= part;
      list_.commands.push_back(FillCommand{fill, slider.fillColor * effect.tint, radius, o.instanceId()});
    }
  }

  Engine& engine_;
  const std::string& composition_;
  // When null, the video player's picture size is left as it is.
  const CanvasView* pictureView_;
  DisplayList list_;
  // The chain of ancestors of the object being visited, each with its combined effect.
  std::vector<std::pair<const Object*, Effect>> stack_;
  const Object* hoveredButton_ = nullptr;
  const Object* pressed_ = nullptr;
  const InputField* focused_ = nullptr;
  const Button* focusedButton_ = nullptr;
  bool caretOn_ = false;
};

}  // namespace

DisplayList SceneCollector::collect(Engine& engine, const std::string& composition, const CanvasView* pictureView) {
  return Collector(engine, composition, pictureView).run();
}

}  // namespace engine
