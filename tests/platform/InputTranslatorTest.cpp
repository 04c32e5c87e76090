// SDL events reach the widgets as a player's taps and keys would.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "DemoWorld.h"
#include "engine/platform/InputTranslator.h"

using engine::InputTranslator;
using testsupport::DemoWorld;

namespace {

struct Rig {
  DemoWorld w;
  std::string clipboard = "pasted";
  InputTranslator t{w.engine.input(),
                    {[this] { return clipboard; }, [this](const std::string& text) { clipboard = text; }}};
  int clicks = 0;
  Rig() {
    // A window of 640x360 points drawn at 1280x720 pixels (high-DPI factor 2).
    t.setView(engine::CanvasView(1280, 720), 2);
    t.setWindowSize(640, 360);
    w.get<engine::Button>("Canvas/OkBtn")->addListener([this] { ++clicks; });
  }
  InputTranslator::Action mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.which = which;
    }
    return t.handle(e);
  }
  void finger(Uint32 type, float x, float y, SDL_FingerID id = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    t.handle(e);
  }
  InputTranslator::Action key(SDL_Keycode k, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    return t.handle(e);
  }
  void text(Uint32 type, const char* s) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_TEXTINPUT) std::strncpy(e.text.text, s, sizeof e.text.text - 1);
    else std::strncpy(e.edit.text, s, sizeof e.edit.text - 1);
    t.handle(e);
  }
  std::string field() { return w.get<engine::InputField>("Canvas/Field")->text(); }
};

// The OK button is at canvas (0, 150): pixel (640, 210), window point (320, 105).
constexpr int kOkX = 320, kOkY = 105;
// The name field is at canvas (0, -50): pixel (640, 410), point (320, 205).
constexpr int kFieldX = 320, kFieldY = 205;

}  // namespace

TEST(InputTranslator, WindowPointsBecomeCanvasCoordinates) {
  Rig r;
  engine::Vec2 p = r.t.toCanvas(kOkX, kOkY);
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, 150);
  r.mouse(SDL_MOUSEMOTION, kOkX, kOkY);
  ASSERT_TRUE(r.w.engine.input().hovered());
  EXPECT_EQ(r.w.engine.input().hovered()->path(), "Canvas/OkBtn");
}

TEST(InputTranslator, MouseAndFingerClickOnceAndTouchMadeMouseEventsAreIgnored) {
  Rig r;
  r.mouse(SDL_MOUSEBUTTONDOWN, kOkX, kOkY);
  r.mouse(SDL_MOUSEBUTTONUP, kOkX, kOkY);
  EXPECT_EQ(r.clicks, 1);
  // A release elsewhere is no click.
  r.mouse(SDL_MOUSEBUTTONDOWN, kOkX, kOkY);
  r.mouse(SDL_MOUSEBUTTONUP, 10, 10);
  EXPECT_EQ(r.clicks, 1);
  // A touch: SDL sends the finger and a made-up mouse press; only one click results.
  r.finger(SDL_FINGERDOWN, 0.5f, kOkY / 360.0f);
  r.mouse(SDL_MOUSEBUTTONDOWN, kOkX, kOkY, SDL_TOUCH_MOUSEID);
  r.finger(SDL_FINGERUP, 0.5f, kOkY / 360.0f);
  r.mouse(SDL_MOUSEBUTTONUP, kOkX, kOkY, SDL_TOUCH_MOUSEID);
  EXPECT_EQ(r.clicks, 2);
  // A second finger is not the pointer.
  r.finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1);
  r.finger(SDL_FINGERDOWN, 0.5f, kOkY / 360.0f, 2);
  r.finger(SDL_FINGERUP, 0.5f, kOkY / 360.0f, 2);
  r.finger(SDL_FINGERUP, 0.1f, 0.1f, 1);
  EXPECT_EQ(r.clicks, 2);
}

TEST(InputTranslator, KeysTypeIntoTheFocusedField) {
  Rig r;
  r.mouse(SDL_MOUSEBUTTONDOWN, kFieldX, kFieldY);
  r.mouse(SDL_MOUSEBUTTONUP, kFieldX, kFieldY);
  ASSERT_TRUE(r.w.get<engine::InputField>("Canvas/Field")->focused());
  r.text(SDL_TEXTINPUT, "h\xc3\xa9");
  EXPECT_EQ(r.field(), "h\xc3\xa9");
  r.key(SDLK_BACKSPACE);
  EXPECT_EQ(r.field(), "h");
  r.key(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(r.field(), "hpasted");
  r.key(SDLK_v);  // a plain v is typed through SDL_TEXTINPUT, not here
  EXPECT_EQ(r.field(), "hpasted");
  // Ctrl+A, then copy, cut and a typed replacement; without a selection copy leaves the
  // clipboard alone.
  r.clipboard = "kept";
  r.key(SDLK_c, KMOD_LCTRL);
  EXPECT_EQ(r.clipboard, "kept");
  r.key(SDLK_a, KMOD_LCTRL);
  r.key(SDLK_c, KMOD_LCTRL);
  EXPECT_EQ(r.clipboard, "hpasted");
  EXPECT_EQ(r.field(), "hpasted");
  r.key(SDLK_x, KMOD_LCTRL);
  EXPECT_EQ(r.field(), "");
  r.text(SDL_TEXTINPUT, "ab");
  r.key(SDLK_a, KMOD_LCTRL);
  r.text(SDL_TEXTINPUT, "z");
  EXPECT_EQ(r.field(), "z");
  r.key(SDLK_TAB);
  EXPECT_TRUE(r.w.get<engine::InputField>("Canvas/Pass")->focused());
  EXPECT_EQ(r.key(SDLK_F11), InputTranslator::Action::ToggleFullscreen);
}

TEST(InputTranslator, ImeCompositionIsShownUntilCommittedAndOwnsBackspace) {
  Rig r;
  r.mouse(SDL_MOUSEBUTTONDOWN, kFieldX, kFieldY);
  r.mouse(SDL_MOUSEBUTTONUP, kFieldX, kFieldY);
  r.text(SDL_TEXTEDITING, "ni");
  EXPECT_EQ(r.t.composition(), "ni");
  EXPECT_EQ(r.field(), "");
  r.key(SDLK_BACKSPACE);  // edits the composition inside the IME, not the field
  EXPECT_EQ(r.field(), "");
  r.text(SDL_TEXTINPUT, "\xe4\xbd\xa0");
  EXPECT_EQ(r.t.composition(), "");
  EXPECT_EQ(r.field(), "\xe4\xbd\xa0");
}

TEST(InputTranslator, SpaceEnterAndEscapePressButtonsOncePerKeyAndNotWhileTheImeComposes) {
  Rig r;
  r.key(SDLK_TAB);  // nothing focused: the first stop, the OK button
  ASSERT_NE(r.w.engine.input().focusedButton(), nullptr);
  r.key(SDLK_SPACE);
  r.key(SDLK_KP_ENTER);
  EXPECT_EQ(r.clicks, 2);
  SDL_Event held{};
  held.type = SDL_KEYDOWN;
  held.key.keysym.sym = SDLK_RETURN;
  held.key.repeat = 1;
  r.t.handle(held);
  EXPECT_EQ(r.clicks, 2);
  r.key(SDLK_TAB, KMOD_LSHIFT);  // backwards from the first stop: round to the last field
  EXPECT_TRUE(r.w.get<engine::InputField>("Canvas/Pass")->focused());
  r.w.get<engine::Button>("Canvas/OkBtn")->cancel = true;
  r.text(SDL_TEXTEDITING, "ni");
  r.key(SDLK_ESCAPE);  // cancels the composition inside the IME
  EXPECT_EQ(r.clicks, 2);
  r.text(SDL_TEXTINPUT, "x");
  r.key(SDLK_ESCAPE);
  EXPECT_EQ(r.clicks, 3);
}
