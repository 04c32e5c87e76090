#pragma once
// SDL events to the engine's input entry points (UiInput), for the window loop.
//
// Pointer: the left mouse button and the first finger of a touch screen are the pointer
// (the mouse events SDL makes up from touches are ignored, so a tap counts once).
// Positions go from window points to canvas coordinates through the view of the drawing
// output; `pixelsPerPoint` is output pixels per window point (above 1 on high-DPI screens).
// Keyboard: text (UTF-8) goes to textInput; Backspace, Tab (Shift+Tab backwards), Enter
// (also the keypad's), Space, Escape and the arrow keys to their calls; a held Enter, Space,
// Escape or arrow presses once. Ctrl+V (Cmd+V) pastes the clipboard, Ctrl+C and Ctrl+X copy and cut the selection
// into it (nothing selected: the clipboard is left as it was), Ctrl+A selects the field's text. While the IME composes, its text is
// kept in composition() for drawing, and Backspace, Enter, Space and Escape belong to it.
#include <functional>
#include <string>

#include "engine/platform/CanvasView.h"

union SDL_Event;

namespace engine {

class UiInput;

class InputTranslator {
 public:
  enum class Action { None, Quit, ToggleFullscreen, Redraw };

  struct Clipboard {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
  };
  InputTranslator(UiInput& input, Clipboard clipboard) : input_(input), clipboard_(std::move(clipboard)) {}

  void setView(const CanvasView& view, float pixelsPerPoint) {
    view_ = view;
    pixelsPerPoint_ = pixelsPerPoint;
  }
  // `windowWidth` x `windowHeight` in points: where finger positions (0..1) are scaled to.
  void setWindowSize(int windowWidth, int windowHeight) {
    windowW_ = windowWidth;
    windowH_ = windowHeight;
  }

  Action handle(const SDL_Event& event);
  const std::string& composition() const { return composition_; }
  // The field lost the focus: what the IME was composing is dropped.
  void clearComposition() { composition_.clear(); }
  // Window points to canvas coordinates.
  Vec2 toCanvas(float x, float y) const;

 private:
  Action key(const SDL_Event& event);

  UiInput& input_;
  Clipboard clipboard_;
  CanvasView view_;
  float pixelsPerPoint_ = 1;
  int windowW_ = 0, windowH_ = 0;
  std::string composition_;
  long long finger_ = -1;  // the finger that is the pointer while it is down
};

}  // namespace engine
