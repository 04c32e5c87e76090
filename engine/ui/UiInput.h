#pragma once
// Pointer and keyboard input for the widgets.
//
// Pointer: positions are canvas coordinates (see RectTransform). The object under the
// pointer is the topmost (last drawn) active object whose rectangle contains the point and
// that is a raycast target: an Image or Text with raycastTarget on, a Button or an
// InputField. An object's rectangle for this is hitRect(): its own, grown by the
// hitPadding of its Button. The press goes to the nearest Button at or above that object; a press and a
// release on the same visible, interactable button is a click. So a panel lying over a
// button blocks it. A press on an InputField focuses it; a press elsewhere drops the focus.
//
// Keyboard: the focus is on one field or one button, or on nothing. A pointer press
// focuses the field it hits and takes the focus from anything else; Tab moves it to the
// next (backwards: previous) field or button that a tap could reach now (shown,
// interactable, not covered), in drawing order over every loaded scene (the persistent
// one first, then in load order) and round again. Typed text (UTF-8) goes to
// the focused field, one change per character; paste is one change. Select all, copy and
// cut act on the focused field (InputField.h); copy and cut give "" without one.
// Enter presses the focused button (unless something covers it now), or the focused field's
// submit button (InputField::submitButton), or with neither the default button (Button::isDefault) that
// lies on top; Space presses the focused button (in a field a space is typed text, which
// comes through textInput); Escape presses the cancel button (Button::cancel) that lies on
// top; an arrow key the top button that names it (Button::arrowKey). "On top" is the last in
// drawing order of those shown and interactable. A key presses a button only where a tap at
// its centre would click it, so a panel or cover lying over a button blocks its keys as it
// blocks taps. Back (a phone's Back key) is Escape where there is a cancel button to press;
// where there is none it runs the handler set with setBackFallback (the game's answer, such
// as quitting from the hub after a second Back), and nothing when none is set.
//
// Focus history: when the focused object is hidden (its panel closed), the focus goes back
// to the most recent earlier focus that can take it again (shown, interactable, not
// covered), as it was when that panel opened; with none, to nothing.
//
// After every event the engine's safe point runs (scene loads, starts, due calls, host
// messages: see Engine.h).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/RectTransform.h"

namespace engine {

class Button;
class Engine;
class InputField;
class Object;

class UiInput {
 public:
  explicit UiInput(Engine& engine) : engine_(engine) {}

  void pointerMove(Vec2 p);
  void pointerDown(Vec2 p);
  void pointerUp(Vec2 p);
  // Press and release at the same point.
  void tap(Vec2 p);
  // A touch ended: nothing stays hovered (a finger does not hover).
  void pointerLeave() { hoveredId_ = 0; }
  // The system took the gesture: the press ends without a click, nothing stays hovered.
  void pointerCancel();

  void textInput(std::string_view utf8);
  void paste(std::string_view utf8);
  void backspace();
  void selectAll();
  std::string copy() const;
  std::string cut();
  void tab(bool backwards = false);
  void enter();
  void space();
  void escape();
  enum class Arrow { Left, Right, Up, Down };
  void arrow(Arrow which);
  void back();
  void setBackFallback(std::function<void()> fallback) { backFallback_ = std::move(fallback); }

  // The topmost raycast target at p, or none.
  Object* hitTest(Vec2 p) const;
  // Whether `o` catches presses (see above).
  static bool isRaycastTarget(const Object& o);
  // The rectangle of `o` that takes presses (canvas space).
  static Rect hitRect(const Object& o);
  // The enabled Button at or above `hit` that a press there goes to, or none.
  static Button* buttonFor(Object* hit);
  // Why a tap at the centre of `target` would not click it; "" when it would.
  std::string whyNotClickable(Object& target) const;

  // The focused field or button; null when the focus is elsewhere or its object is not
  // shown any more.
  InputField* focused() const;
  Button* focusedButton() const;
  void focus(InputField* field);
  void focus(Button* button);
  Object* hovered() const;
  Object* pressed() const;
  Vec2 pointer() const { return pointer_; }
  // Forgets pressed/hovered/focused objects (a scene load).
  void reset();

  // The enabled, interactable field at or above `hit` that a press there focuses, or none
  // (a page asks before a touch ends, to bring up the phone's keyboard in time).
  InputField* fieldAt(Object* hit) const;

 private:
  // Whether Tab may put the focus on `o`: a field or button a tap at its centre reaches.
  bool focusable(Object& o) const;
  // Clicks `b` when a tap at its centre would; then the safe point.
  void press(Button& b);
  void setFocus(Object* o);
  // Moves the focus back through the history when the focused object is hidden.
  void restoreFocus() const;
  // The top shown, interactable button `pick` accepts (see "on top" above), or none.
  Button* topButton(const std::function<bool(const Button&)>& pick) const;

  Engine& engine_;
  std::int64_t hoveredId_ = 0;
  std::int64_t pressedId_ = 0;
  mutable std::int64_t focusedId_ = 0;
  mutable std::vector<std::int64_t> focusHistory_;  // earlier focuses, oldest first
  Vec2 pointer_{};
  std::function<void()> backFallback_;
};

}  // namespace engine
