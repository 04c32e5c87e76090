#pragma once
// Pointer and keyboard input for the widgets.
//
// Pointer: positions are canvas coordinates (see RectTransform). The object under the
// pointer is the topmost (last drawn) active object whose rectangle contains the point and
// that is a raycast target: an Image or Text with raycastTarget on, a Button or an
// InputField. The press goes to the nearest Button at or above that object; a press and a
// release on the same visible, interactable button is a click. So a panel lying over a
// button blocks it. A press on an InputField focuses it; a press elsewhere drops the focus.
//
// Keyboard: typed text (UTF-8) goes to the focused field, one change per character;
// paste is one change; Tab moves the focus to the next visible field of the same scene;
// Enter presses the focused field's submit button, when it names one.
//
// After every event the engine's safe point runs (scene loads, zero-delay calls, starts).
#include <cstdint>
#include <string>
#include <string_view>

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

  void textInput(std::string_view utf8);
  void paste(std::string_view utf8);
  void backspace();
  void tab();
  void enter();

  // The topmost raycast target at p, or none.
  Object* hitTest(Vec2 p) const;
  // Why a tap at the centre of `target` would not click it; "" when it would.
  std::string whyNotClickable(Object& target) const;

  InputField* focused() const;
  void focus(InputField* field);
  Object* hovered() const;
  Object* pressed() const;
  Vec2 pointer() const { return pointer_; }
  // Forgets pressed/hovered/focused objects (a scene load).
  void reset();

 private:
  Button* buttonAt(Object* hit) const;

  Engine& engine_;
  std::int64_t hoveredId_ = 0;
  std::int64_t pressedId_ = 0;
  std::int64_t focusedId_ = 0;
  Vec2 pointer_{};
};

}  // namespace engine
