/*
 * Routes pointer, keyboard and text events to the buttons and input fields of the scene. Pointer
 * calls find the topmost object under a point and climb its parents to a button or field; the keys
 * that click pick a button by focus or by role and go through press(), which refuses a covered
 * one. Hover, press and focus are kept as instance ids and looked up at each use, so an object
 * that is gone yields null instead of a dangling pointer. Lost focus is brought back from a
 * history when it is next asked for.
 */
#include "engine/ui/UiInput.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {
Object* findById(Engine& engine, std::int64_t id) {
  if (!id) return nullptr;
  Object* found = nullptr;
  engine.forEachObject([&](Object& o) {
    if (!found && o.instanceId() == id) found = &o;
  });
  return found;
}
}  // namespace

bool UiInput::isRaycastTarget(const Object& o) {
  for (auto& c : o.components()) {
    Component* p = c.get();
    if (!p->isEnabled()) continue;
    if (auto* img = dynamic_cast<Image*>(p); img && img->raycastTarget) return true;
    if (auto* txt = dynamic_cast<Text*>(p); txt && txt->raycastTarget) return true;
    // Counts even when not interactable, so such a button still stops presses from reaching what
    // lies below.
    if (dynamic_cast<Button*>(p) || dynamic_cast<InputField*>(p)) return true;
  }
  return false;
}

Object* UiInput::hitTest(Vec2 p) const {
  Object* top = nullptr;
  engine_.forEachObject([&](Object& o) {
    // The last match wins, so objects visited later count as lying on top.
    if (isRaycastTarget(o) && hitRect(o).contains(p)) top = &o;
  });
  return top;
}

Rect UiInput::hitRect(const Object& o) {
  Rect r = o.rect().worldRect();
  if (auto* b = o.get<Button>(); b && b->isEnabled() && b->hitPadding > 0) {
    float d = b->hitPadding;
    // Grows on every side: padding 10 turns 100 x 40 into 120 x 60.
    r = {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d};
  }
  return r;
}

// Stops at the nearest enabled Button even if it is not interactable, so a press there does not
// pass to a button further up.
Button* UiInput::buttonFor(Object* hit) {
  for (Object* o = hit; o; o = o->parent())
    if (auto* b = o->get<Button>(); b && b->isEnabled()) return b;
  return nullptr;
}

void UiInput::pointerMove(Vec2 p) {
  pointer_ = p;
  Object* h = hitTest(p);
  hoveredId_ = h ? h->instanceId() : 0;
}

Object* UiInput::hovered() const { return findById(engine_, hoveredId_); }
Object* UiInput::pressed() const { return findById(engine_, pressedId_); }

InputField* UiInput::fieldAt(Object* hit) const {
  for (Object* o = hit; o; o = o->parent())
    if (auto* f = o->get<InputField>(); f && f->isEnabled() && f->interactable) return f;
  return nullptr;
}

void UiInput::pointerDown(Vec2 p) {
  pointer_ = p;
  Object* hit = hitTest(p);
  hoveredId_ = hit ? hit->instanceId() : 0;
  Button* b = buttonFor(hit);
  pressedId_ = b && b->interactable ? b->object().instanceId() : 0;
  // A press outside any usable field passes null here and clears the focus.
  focus(fieldAt(hit));
  engine_.safePoint();
}

void UiInput::pointerUp(Vec2 p) {
  pointer_ = p;
  Object* hit = hitTest(p);
  Button* b = buttonFor(hit);
  Object* wasPressed = findById(engine_, pressedId_);
  // Cleared before click(), so code run by the click sees no pressed button.
  pressedId_ = 0;
  if (b && wasPressed == &b->object() && b->interactable && b->isEnabled()) b->click();
  engine_.safePoint();
}

void UiInput::tap(Vec2 p) {
  pointerDown(p);
  pointerUp(p);
}

// Returns "" when a press at the target's centre would reach its button, else the first reason
// found, from hidden down to covered.
std::string UiInput::whyNotClickable(Object& target) const {
  if (!target.active()) {
    for (Object* o = &target; o; o = o->parent())
      if (!o->visibleSelf()) return "\"" + target.path() + "\" is hidden (\"" + o->path() + "\" is not shown)";
    return "\"" + target.path() + "\" is not in a loaded scene";
  }
  Button* own = target.get<Button>();
  if (!own) return "\"" + target.path() + "\" has no Button";
  if (!own->isEnabled()) return "the Button of \"" + target.path() + "\" is disabled";
  if (!own->interactable) return "\"" + target.path() + "\" is not interactable";
  Rect r = target.rect().worldRect();
  Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  Object* hit = hitTest(centre);
  Button* b = buttonFor(hit);
  if (!b || &b->object() != &target)
    return "\"" + target.path() + "\" is covered by \"" + (hit ? hit->path() : std::string("nothing")) + "\"";
  return "";
}

void UiInput::restoreFocus() const {
  Object* o = findById(engine_, focusedId_);
  // A focus that was cleared (id 0) is left so; only a focused object that is gone or inactive is
  // replaced.
  if (!focusedId_ || (o && o->active())) return;
  focusedId_ = 0;
  while (!focusHistory_.empty()) {
    Object* back = findById(engine_, focusHistory_.back());
    // Popped before the test: an entry that cannot take the focus now is dropped and the next
    // older one tried.
    focusHistory_.pop_back();
    if (back && focusable(*back)) {
      focusedId_ = back->instanceId();
      if (auto* f = back->get<InputField>()) f->focused_ = true;
      return;
    }
  }
}

InputField* UiInput::focused() const {
  restoreFocus();
  Object* o = findById(engine_, focusedId_);
  if (!o || !o->active()) return nullptr;
  auto* f = o->get<InputField>();
  return f && f->isEnabled() ? f : nullptr;
}

Button* UiInput::focusedButton() const {
  restoreFocus();
  Object* o = findById(engine_, focusedId_);
  if (!o || !o->active() || o->get<InputField>()) return nullptr;
  auto* b = o->get<Button>();
  return b && b->isEnabled() ? b : nullptr;
}

void UiInput::setFocus(Object* o) {
  // focused() may itself restore an older focus, so it must run before focusedId_ is read below.
  if (auto* old = focused()) old->focused_ = false;
  std::int64_t next = o ? o->instanceId() : 0;
  if (focusedId_ && focusedId_ != next) {
    // Removing first keeps each id in the history once, newest last: leaving 3 with [3, 5] gives
    // [5, 3].
    std::erase(focusHistory_, focusedId_);
    focusHistory_.push_back(focusedId_);
    constexpr std::size_t kKeep = 16;
    if (focusHistory_.size() > kKeep) focusHistory_.erase(focusHistory_.begin());
  }
  focusedId_ = next;
  if (auto* f = o ? o->get<InputField>() : nullptr) f->focused_ = true;
}

void UiInput::focus(InputField* field) { setFocus(field ? &field->object() : nullptr); }
void UiInput::focus(Button* button) { setFocus(button ? &button->object() : nullptr); }

// An object qualifies only if a hit at its centre leads back to it, so covered controls are not
// Tab stops.
bool UiInput::focusable(Object& o) const {
  if (!o.active()) return false;
  Rect r = o.rect().worldRect();
  Object* hit = hitTest({r.x + r.w / 2, r.y + r.h / 2});
  if (auto* f = o.get<InputField>(); f && f->isEnabled() && f->interactable) return fieldAt(hit) == f;
  if (auto* b = o.get<Button>(); b && b->isEnabled() && b->interactable) return buttonFor(hit) == b;
  return false;
}

void UiInput::press(Button& b) {
  if (whyNotClickable(b.object()).empty()) b.click();
  engine_.safePoint();
}

void UiInput::textInput(std::string_view utf8) {
  if (auto* f = focused()) f->type(utf8);
  engine_.safePoint();
}

void UiInput::paste(std::string_view utf8) {
  if (auto* f = focused()) f->paste(utf8);
  engine_.safePoint();
}

void UiInput::backspace() {
  if (auto* f = focused()) f->backspace();
  engine_.safePoint();
}

void UiInput::selectAll() {
  if (auto* f = focused()) f->selectAll();
}

std::string UiInput::copy() const {
  auto* f = focused();
  return f ? f->copy() : std::string();
}

std::string UiInput::cut() {
  auto* f = focused();
  std::string taken = f ? f->cut() : std::string();
  engine_.safePoint();
  return taken;
}

void UiInput::tab(bool backwards) {
  Object* cur = findById(engine_, focusedId_);
  std::vector<Object*> stops;
  // Where the focused object lies among the stops: so the focus moves on from a button
  // that has just been covered or made non-interactable as it would from a stop.
  std::size_t at = 0;
  bool found = false, curIsStop = false;
  engine_.forEachObject([&](Object& o) {
    bool stop = focusable(o);
    if (&o == cur) at = stops.size(), found = true, curIsStop = stop;
    if (stop) stops.push_back(&o);
  });
  std::size_t n = stops.size();
  if (n == 0) return;
  // With stops A, B, C and a focused non-stop between A and B, `at` is 1: forwards gives B,
  // backwards gives (1 + 3 - 1) % 3 = 0, which is A. Adding n keeps the unsigned index from
  // wrapping below zero.
  std::size_t next = !found ? (backwards ? n - 1 : 0)
                     : backwards ? (at + n - 1) % n
                     : (curIsStop ? at + 1 : at) % n;
  setFocus(stops[next]);
}

void UiInput::enter() {
  // A focused button that a panel now covers leaves Enter to that panel.
  if (Button* b = focusedButton(); b && whyNotClickable(b->object()).empty()) return press(*b);
  InputField* f = focused();
  if (!f) {
    if (Button* b = topButton([](const Button& b) { return b.isDefault; })) press(*b);
    return;
  }
  // A focused field without a submit button swallows Enter; the default button is not tried.
  if (f->submitButton.empty()) return;
  Object* target = engine_.findObject(f->submitButton);
  Button* b = target ? target->get<Button>() : nullptr;
  if (!b) {
    engine_.log().warn("Enter in \"" + f->object().path() + "\": its submitButton \"" + f->submitButton +
                       "\" is no button that is shown; check the path in the scene file");
    return;
  }
  press(*b);
}

void UiInput::space() {
  if (Button* b = focusedButton()) press(*b);
}

// Does not test for cover. press() does, so a covered match means no click, not a search for the
// next one.
Button* UiInput::topButton(const std::function<bool(const Button&)>& pick) const {
  Button* top = nullptr;
  engine_.forEachObject([&](Object& o) {
    for (auto& c : o.components())
      if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isEnabled() && b->interactable && pick(*b)) top = b;
  });
  return top;
}

void UiInput::escape() {
  if (Button* b = topButton([](const Button& b) { return b.cancel; })) press(*b);
}

void UiInput::arrow(Arrow which) {
  // Indexed by the enumerator's number, so this list must keep the order of Arrow.
  static const char* const kNames[] = {"left", "right", "up", "down"};
  std::string name = kNames[int(which)];
  if (Button* b = topButton([&](const Button& b) { return b.arrowKey == name; })) press(*b);
  else engine_.safePoint();
}

void UiInput::back() {
  // A cancel button that is found keeps the fallback from running, even if press() then refuses
  // it.
  if (Button* b = topButton([](const Button& b) { return b.cancel; })) return press(*b);
  if (backFallback_) backFallback_();
  engine_.safePoint();
}

void UiInput::pointerCancel() {
  // Without a pressed id a later pointerUp clicks nothing; the focus stays.
  pressedId_ = 0;
  hoveredId_ = 0;
  engine_.safePoint();
}

void UiInput::reset() {
  hoveredId_ = 0;
  pressedId_ = 0;
  focusedId_ = 0;
  focusHistory_.clear();
}

}  // namespace engine
