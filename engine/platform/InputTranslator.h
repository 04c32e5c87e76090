#pragma once
// SDL events to the engine's input entry points (UiInput), for the window loop.
//
// Pointer: the left mouse button and the first finger of a touch screen are the pointer
// (the mouse events SDL makes up from touches are ignored, so a tap counts once).
// Positions go from window points to canvas coordinates through the view of the drawing
// output; `pixelsPerPoint` is output pixels per window point (above 1 on high-DPI screens).
// A touch follows the mouse's rules (the press goes where the finger comes down, a click
// needs the release on the same button) but leaves nothing hovered when it ends. A touch is
// cancelled, pressing nothing, when the system takes the gesture: the window loses the
// focus or the app goes to the background while the finger is down (SDL 2 reports the
// system's cancel as a release, after those events); the rest of that finger is ignored.
// Keyboard: text (UTF-8) goes to textInput; Backspace, Tab (Shift+Tab backwards), Enter
// (also the keypad's), Space, Escape, the arrow keys and Back (a phone's Back key,
// SDLK_AC_BACK) to their calls; a held Enter, Space, Escape, arrow or Back presses once.
// Ctrl+V (Cmd+V) pastes the clipboard, Ctrl+C and Ctrl+X copy and cut the selection into it
// (nothing selected: the clipboard is left as it was), Ctrl+A selects the field's text.
// While the IME composes, its text is kept in composition() for drawing, and Backspace,
// Enter, Space, Escape and Back belong to it.
// The app's place (with a lifecycle given): SDL's app events, a minimised or restored
// window and the window's keyboard focus are reported to AppLifecycle.h; a terminating app
// is reported and answered with Quit. SDL_RENDER_TARGETS_RESET and SDL_RENDER_DEVICE_RESET
// (the phone's GL context was lost) answer RenderReset: every texture must be made again.
#include <functional>
#include <string>

#include "engine/platform/CanvasView.h"

union SDL_Event;

namespace engine {

class AppLifecycle;
class UiInput;

class InputTranslator {
 public:
  enum class Action { None, Quit, ToggleFullscreen, Redraw, RenderReset };

  struct Clipboard {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
  };
  InputTranslator(UiInput& input, Clipboard clipboard, AppLifecycle* lifecycle = nullptr)
      : input_(input), clipboard_(std::move(clipboard)), lifecycle_(lifecycle) {}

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
  Action window(const SDL_Event& event);
  void finger(const SDL_Event& event);
  // The system took the gesture: the finger that is down presses nothing.
  void cancelTouch();
  void report(int cause, bool holds);

  UiInput& input_;
  Clipboard clipboard_;
  CanvasView view_;
  float pixelsPerPoint_ = 1;
  int windowW_ = 0, windowH_ = 0;
  std::string composition_;
  AppLifecycle* lifecycle_ = nullptr;
  long long finger_ = -1;  // the finger that is the pointer while it is down
  bool fingerCancelled_ = false;  // finger_ was cancelled; its events are ignored until it lifts
};

}  // namespace engine
