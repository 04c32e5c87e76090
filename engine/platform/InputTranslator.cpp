/*
 * Turns SDL events into calls on the UI input and the app lifecycle, and returns what is left for
 * the caller to do, such as quit, redraw or toggle full screen. Mouse and touch both end up as one
 * pointer in canvas coordinates. Two pieces of state carry over between events: the finger being
 * followed, which going to the background or losing focus cancels, and the text an IME is
 * composing, which decides whether a key press reaches the UI.
 */
#include "engine/platform/InputTranslator.h"

#include <SDL.h>

#include "engine/core/AppLifecycle.h"
#include "engine/ui/UiInput.h"

namespace engine {

Vec2 InputTranslator::toCanvas(float x, float y) const {
  return view_.toCanvas({x * pixelsPerPoint_, y * pixelsPerPoint_});
}

InputTranslator::Action InputTranslator::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return Action::Quit;
    case SDL_WINDOWEVENT:
      return window(e);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      cancelTouch();
      report(int(AppLifecycle::Cause::AppHidden), true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      report(int(AppLifecycle::Cause::AppHidden), false);
      return Action::Redraw;
    case SDL_APP_LOWMEMORY:
      if (lifecycle_) lifecycle_->lowMemory();
      break;
    case SDL_APP_TERMINATING:
      if (lifecycle_) lifecycle_->terminating();
      return Action::Quit;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return Action::RenderReset;
    case SDL_MOUSEMOTION:
      // SDL also sends touches as made-up mouse events; finger() handles the real ones, so without
      // this check a tap would arrive twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input_.pointerMove(toCanvas(float(e.motion.x), float(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN) input_.pointerDown(toCanvas(float(e.button.x), float(e.button.y)));
      else input_.pointerUp(toCanvas(float(e.button.x), float(e.button.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(e);
      break;
    case SDL_TEXTINPUT:
      // Committed text ends the composition; left set, it would make key() go on withholding
      // Enter, Space and Backspace.
      composition_.clear();
      input_.textInput(e.text.text);
      break;
    case SDL_TEXTEDITING:
      composition_ = e.edit.text;
      return Action::Redraw;
    case SDL_KEYDOWN:
      return key(e);
    default:
      break;
  }
  return Action::None;
}

InputTranslator::Action InputTranslator::window(const SDL_Event& e) {
  using Cause = AppLifecycle::Cause;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      cancelTouch();
      report(int(Cause::Minimised), true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      report(int(Cause::Minimised), false);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      cancelTouch();
      report(int(Cause::Unfocused), true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      report(int(Cause::Unfocused), false);
      break;
    default:
      break;
  }
  // Returned for unlisted window events too, such as a resize or an expose, after which the
  // picture may be stale.
  return Action::Redraw;
}

void InputTranslator::report(int cause, bool holds) {
  if (lifecycle_) lifecycle_->report(AppLifecycle::Cause(cause), holds);
}

void InputTranslator::finger(const SDL_Event& e) {
  long long id = (long long)e.tfinger.fingerId;
  // One finger is followed at a time and others are ignored until it lifts. After a cancel a new
  // finger may take over, even if the old one is still down.
  if (e.type == SDL_FINGERDOWN && (finger_ < 0 || fingerCancelled_)) {
    finger_ = id;
    fingerCancelled_ = false;
  }
  if (id != finger_) return;
  if (e.type == SDL_FINGERUP) finger_ = -1;
  // A cancelled finger's lift has freed finger_ above but sends no pointerUp, since the UI already
  // got pointerCancel.
  if (fingerCancelled_) return;
  // SDL gives finger positions as fractions of the window: 0.5 in a window 1280 wide is 640.
  Vec2 p = toCanvas(e.tfinger.x * float(windowW_), e.tfinger.y * float(windowH_));
  if (e.type == SDL_FINGERDOWN) input_.pointerDown(p);
  else if (e.type == SDL_FINGERMOTION) input_.pointerMove(p);
  else {
    input_.pointerUp(p);
    // A lifted finger, unlike a mouse, hovers nowhere.
    input_.pointerLeave();
  }
}

void InputTranslator::cancelTouch() {
  // Minimising may also bring a focus loss; the second call does nothing.
  if (finger_ < 0 || fingerCancelled_) return;
  fingerCancelled_ = true;
  input_.pointerCancel();
}

InputTranslator::Action InputTranslator::key(const SDL_Event& e) {
  SDL_Keycode k = e.key.keysym.sym;
  Uint16 mod = e.key.keysym.mod;
  if (k == SDLK_F11 && !e.key.repeat) return Action::ToggleFullscreen;
  bool composing = !composition_.empty();
  bool command = (mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  // The order of the branches matters: shortcuts work even during composition, and Backspace and
  // Tab repeat while held because they come before the repeat check.
  if (command && k == SDLK_v) {
    if (clipboard_.get) input_.paste(clipboard_.get());
  } else if (command && (k == SDLK_c || k == SDLK_x)) {
    std::string taken = k == SDLK_c ? input_.copy() : input_.cut();
    // With nothing taken, the clipboard keeps what it had.
    if (!taken.empty() && clipboard_.set) clipboard_.set(taken);
  } else if (command && k == SDLK_a) {
    input_.selectAll();
  } else if (k == SDLK_BACKSPACE && !composing) {
    input_.backspace();
  } else if (k == SDLK_TAB && !composing) {
    input_.tab((mod & KMOD_SHIFT) != 0);
  } else if (composing || e.key.repeat) {
    // Held keys press nothing again; while the IME composes, Enter, Space and Escape are its.
  } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
    input_.enter();
  } else if (k == SDLK_SPACE) {
    input_.space();
  } else if (k == SDLK_ESCAPE) {
    input_.escape();
  } else if (k == SDLK_LEFT || k == SDLK_RIGHT || k == SDLK_UP || k == SDLK_DOWN) {
    using Arrow = UiInput::Arrow;
    input_.arrow(k == SDLK_LEFT ? Arrow::Left : k == SDLK_RIGHT ? Arrow::Right : k == SDLK_UP ? Arrow::Up : Arrow::Down);
  } else if (k == SDLK_AC_BACK) {
    input_.back();
  }
  return Action::None;
}

}  // namespace engine
