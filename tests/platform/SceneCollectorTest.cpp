// What the renderer would draw for widget states, read off the display list.
#include <gtest/gtest.h>

#include "DemoWorld.h"
#include "engine/platform/SceneCollector.h"

using engine::Box;
using engine::Color;
using engine::DisplayList;
using engine::FillCommand;
using engine::PictureCommand;
using engine::SceneCollector;
using engine::TextCommand;
using testsupport::DemoWorld;

namespace {

// The commands drawn for the object at `path`, matched by its box (the object's rectangle).
template <class T>
std::vector<T> commandsAt(DemoWorld& w, const std::string& path, const DisplayList& list) {
  // Compares centres to within half a pixel and ignores the size, so a body that an animation
  // scales about its centre is still found. The object must exist, as the result of find is used
  // unchecked.
  engine::Rect r = w.h.find(path)->rect().worldRect();
  std::vector<T> out;
  for (auto& c : list.commands)
    if (auto* t = std::get_if<T>(&c))
      if (std::abs(t->box.x + t->box.w / 2 - (r.x + r.w / 2)) < 0.5f &&
          std::abs(t->box.y + t->box.h / 2 - (r.y + r.h / 2)) < 0.5f)
        out.push_back(*t);
  return out;
}

// Finds text by the id of the object that owns it, not by position, and gives the first match. No
// value means that the object draws no text.
std::optional<TextCommand> textOf(DemoWorld& w, const std::string& path, const DisplayList& list) {
  auto id = w.h.find(path)->instanceId();
  for (auto& c : list.commands)
    if (auto* t = std::get_if<TextCommand>(&c); t && t->owner == id) return *t;
  return std::nullopt;
}

// The label is a text command, so the body should be the only fill here. The expectation doesn't
// end the test, hence the default colour instead of reading an empty list.
Color buttonColour(DemoWorld& w, const DisplayList& list) {
  auto fills = commandsAt<FillCommand>(w, "Canvas/OkBtn", list);
  EXPECT_EQ(fills.size(), 1u);
  return fills.empty() ? Color{} : fills[0].color;
}

}  // namespace

// Each row brings a new world's button into a state with act, then look reads the expected state
// colour from that same button. Except for hovering, the drawn colour must be the body colour
// multiplied by it.
TEST(Collector, ButtonLooksFollowItsState) {
  // The channels are the hex bytes over 255: 0x30 is 48 / 255 = 0.188 and 0x80 is 128 / 255 =
  // 0.502.
  const Color body{0.188f, 0.502f, 1, 1};  // #3080ff
  struct Case {
    const char* state;
    std::function<void(DemoWorld&)> act;
    std::function<Color(const engine::Button&)> look;
  } cases[] = {
      {"normal", [](DemoWorld&) {}, [](const engine::Button& b) { return b.normalColor; }},
      {"hovered", [](DemoWorld& w) { w.engine.input().pointerMove(w.centre("Canvas/OkBtn")); },
       [](const engine::Button&) { return Color{1, 1, 1, 1}; }},
      {"pressed", [](DemoWorld& w) { w.engine.input().pointerDown(w.centre("Canvas/OkBtn")); },
       [](const engine::Button& b) { return b.pressedColor; }},
      {"not interactable",
       [](DemoWorld& w) { w.get<engine::Button>("Canvas/OkBtn")->interactable = false; },
       [](const engine::Button& b) { return b.disabledColor; }},
      // Unavailable (too dear): the disabled look, also when hovered; pressed, darker still.
      {"unavailable, hovered",
       [](DemoWorld& w) {
         w.get<engine::Button>("Canvas/OkBtn")->unavailable = true;
         w.engine.input().pointerMove(w.centre("Canvas/OkBtn"));
       },
       [](const engine::Button& b) { return b.disabledColor; }},
      {"unavailable, pressed",
       [](DemoWorld& w) {
         w.get<engine::Button>("Canvas/OkBtn")->unavailable = true;
         w.engine.input().pointerDown(w.centre("Canvas/OkBtn"));
       },
       [](const engine::Button& b) {
         // The two looks multiply channel by channel: a disabled 0.5 under a pressed 0.8 would
         // give 0.4, darker than either.
         const Color &d = b.disabledColor, &p = b.pressedColor;
         return Color{d.r * p.r, d.g * p.g, d.b * p.b, d.a * p.a};
       }},
  };
  for (auto& k : cases) {
    DemoWorld w;
    k.act(w);
    // No frame runs between the act and this, so the look has to follow the state at once.
    Color c = buttonColour(w, SceneCollector::collect(w.engine));
    Color state = k.look(*w.get<engine::Button>("Canvas/OkBtn"));
    // The colour this row's look returns is not used. Only the direction of the change is checked,
    // which leaves the exact shade free. Blue is left out because it is already at 1.
    if (std::string(k.state) == "hovered") {
      // Lighter than the body in every channel that can get lighter, same alpha.
      EXPECT_GT(c.r, body.r + 0.1f) << k.state;
      EXPECT_GT(c.g, body.g + 0.1f) << k.state;
      EXPECT_FLOAT_EQ(c.a, 1) << k.state;
    } else {
      EXPECT_NEAR(c.r, body.r * state.r, 0.01f) << k.state;
      EXPECT_NEAR(c.g, body.g * state.g, 0.01f) << k.state;
      // The body's own alpha is 1, so the product is simply the state's alpha.
      EXPECT_NEAR(c.a, state.a, 0.01f) << k.state;
    }
  }
}

TEST(Collector, HoveringADarkButtonDarkensItSoItsLightLabelReadsBetter) {
  DemoWorld w;
  const Color dark{0.12f, 0.43f, 0.23f, 1};  // #1f6e3a, white text on it
  w.get<engine::Image>("Canvas/OkBtn")->color = dark;
  w.engine.input().pointerMove(w.centre("Canvas/OkBtn"));
  Color c = buttonColour(w, SceneCollector::collect(w.engine));
  // The opposite direction to the blue button above: lightening this green would bring it closer
  // to its white label.
  EXPECT_LT(c.g, dark.g - 0.05f);
  EXPECT_GT(engine::contrastRatio(c, Color::white()), engine::contrastRatio(dark, Color::white()));
}

TEST(Collector, FieldsShowPlaceholderPasswordDotsCaretAndComposition) {
  DemoWorld w;
  auto list = SceneCollector::collect(w.engine);
  auto name = textOf(w, "Canvas/Field", list);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->literal, "Name");
  EXPECT_LT(name->color.r, 0.7f) << "placeholder is grey";
  EXPECT_FALSE(name->caret);
  auto pass = textOf(w, "Canvas/Pass", list);
  ASSERT_TRUE(pass);
  // The list holds only bullets, one per hidden character, so the password itself never gets into
  // the drawing data.
  EXPECT_EQ(pass->literal, "\u2022\u2022\u2022\u2022\u2022\u2022");

  ASSERT_TRUE(w.h.type("Canvas/Field", "Ab"));
  // The caret blinks on real time: on in the first half of each period.
  bool seenOn = false, seenOff = false;
  // The frames have to cover both halves of a blink. Each one sets one of the two flags, depending
  // on whether the caret was drawn, and the text must stay the same in either phase.
  for (int i = 0; i < 80; ++i) {
    w.h.frames(1);
    auto t = textOf(w, "Canvas/Field", SceneCollector::collect(w.engine));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->literal, "Ab");
    (t->caret ? seenOn : seenOff) = true;
  }
  EXPECT_TRUE(seenOn && seenOff);

  // The composition is only passed to collect and not stored in the field. It is drawn behind the
  // typed text, and the underline starts at 2, the length of "Ab".
  auto composing = textOf(w, "Canvas/Field", SceneCollector::collect(w.engine, "ni"));
  ASSERT_TRUE(composing);
  EXPECT_EQ(composing->literal, "Abni");
  EXPECT_EQ(composing->underlineFrom, 2u);
  auto other = textOf(w, "Canvas/Pass", SceneCollector::collect(w.engine, "ni"));
  EXPECT_EQ(other->literal.find("ni"), std::string::npos) << "composition shows in the focused field only";
}

// A maximum of 0 must give an empty bar, not the result of dividing by zero. With 1 of 3 the fill
// is a third of the bar's width.
TEST(Collector, SliderFillFollowsValueOverMax) {
  struct Case {
    float max, value, part;
  } cases[] = {{10, 4, 0.4f}, {10, 10, 1}, {10, 0, 0}, {0, 0, 0}, {3, 1, 1.0f / 3}};
  for (auto& k : cases) {
    DemoWorld w;
    auto* s = w.get<engine::Slider>("Canvas/Bar");
    s->setMaxValue(k.max);
    s->setValue(k.value);
    auto list = SceneCollector::collect(w.engine);
    engine::Rect r = w.h.find("Canvas/Bar")->rect().worldRect();
    std::vector<FillCommand> fills;
    // The back bar and the fill share their top left corner, which picks out both. The back bar is
    // drawn first, so it is entry 0 and the fill is entry 1.
    for (auto& c : list.commands)
      if (auto* f = std::get_if<FillCommand>(&c); f && f->box.x == r.x && f->box.y == r.y) fills.push_back(*f);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].box.w, r.w) << "back bar";
    // At zero the fill may be left out altogether, which counts as a width of 0.
    float filled = fills.size() > 1 ? fills[1].box.w : 0;
    EXPECT_NEAR(filled, r.w * k.part, 0.01f) << k.value << "/" << k.max;
  }
}

TEST(Collector, AnimatorShakeMovesTheObjectAndOnlyWhilePlaying) {
  DemoWorld w;
  // Looks the object up by its pure green colour, as its position is the very thing that changes.
  // An empty box comes back if nothing has that colour.
  auto at = [&] {
    auto list = SceneCollector::collect(w.engine);
    for (auto& c : list.commands)
      if (auto* f = std::get_if<FillCommand>(&c); f && f->color == Color{0, 1, 0, 1}) return f->box;
    return Box{};
  };
  // Read before the trigger, as the reference for the shake and for the return to rest.
  Box rest = at();
  w.get<engine::Animator>("Canvas/Shaker")->setTrigger("Injured");
  float largest = 0;
  // Keeps the largest offset over all frames, because a single frame may catch the shake near its
  // middle. Only x may change.
  for (int i = 0; i < 20; ++i) {
    w.h.frames(1);
    Box b = at();
    EXPECT_EQ(b.y, rest.y);
    EXPECT_EQ(b.w, rest.w);
    largest = std::max(largest, std::abs(b.x - rest.x));
  }
  EXPECT_GT(largest, 3);
  w.h.waitGame(1);
  // Compared exactly: once the shake is over no remainder of the offset may stay.
  EXPECT_EQ(at(), rest);
}

TEST(Collector, PulseScalesTheSubtreeAboutTheCentreAndFlashTintsIt) {
  DemoWorld w;
  auto& anim = w.h.find("Canvas/OkBtn")->add<engine::Animator>();
  // The last number is the growth in percent at the peak: 50 makes the subtree 1.5 times as large
  // half-way through the second.
  anim.triggers["Pulse"] = {"pulse", 1.0f, {1, 1, 1, 1}, 50};
  anim.triggers["Flash"] = {"flash", 1.0f, {1, 0, 0, 1}, 0};
  auto rest = SceneCollector::collect(w.engine);
  anim.setTrigger("Pulse");
  w.h.waitGame(0.5);  // the pulse is largest half-way
  auto grown = SceneCollector::collect(w.engine);
  // Both lookups use the object's rectangle; the grown body is found because its centre stays in
  // place.
  auto body0 = commandsAt<FillCommand>(w, "Canvas/OkBtn", rest).at(0);
  auto body1 = commandsAt<FillCommand>(w, "Canvas/OkBtn", grown).at(0);
  EXPECT_NEAR(body1.box.w, body0.box.w * 1.5f, 0.5f);
  EXPECT_NEAR(body1.box.x + body1.box.w / 2, body0.box.x + body0.box.w / 2, 0.01f) << "about its centre";
  EXPECT_NEAR(body1.radius, body0.radius * 1.5f, 0.1f);
  auto label = textOf(w, "Canvas/OkBtn/Label", grown);
  ASSERT_TRUE(label);
  // The label's size of 36 becomes 54 at the peak.
  EXPECT_NEAR(label->fontSize, 36 * 1.5f, 0.1f) << "the child grows with it";

  anim.setTrigger("Flash");
  // One frame is enough, since the flash has to be strong right from its start. The body's fill
  // colour takes in the red tint, while text carries it in a separate field.
  w.h.frames(1);
  auto flashed = SceneCollector::collect(w.engine);
  EXPECT_LT(commandsAt<FillCommand>(w, "Canvas/OkBtn", flashed).at(0).color.g, body0.color.g * 0.5f);
  EXPECT_LT(textOf(w, "Canvas/OkBtn/Label", flashed)->tint.g, 0.5f);
}

// A fade takes the subtree to transparent while it shrinks, and keeps that look after its
// time (the owner hides the object), until another trigger plays.
TEST(Collector, FadeShrinksTheSubtreeToTransparentAndHoldsItsLastLook) {
  DemoWorld w;
  auto& anim = w.h.find("Canvas/OkBtn")->add<engine::Animator>();
  // With 40 percent over one second, half the time gives an alpha of 0.5 and a size of 1 - 0.4 *
  // 0.5 = 0.8.
  anim.triggers["Gone"] = {"fade", 1.0f, {1, 1, 1, 1}, 40};
  anim.triggers["Flash"] = {"flash", 0.1f, {1, 0, 0, 1}, 0};
  // Reads the first fill with at, which throws when there is none. The check for the vanished
  // button therefore calls commandsAt itself.
  auto body = [&] { return commandsAt<FillCommand>(w, "Canvas/OkBtn", SceneCollector::collect(w.engine)).at(0); };
  FillCommand rest = body();
  anim.setTrigger("Gone");
  w.h.waitGame(0.5);
  FillCommand half = body();
  EXPECT_NEAR(half.color.a, rest.color.a * 0.5f, 0.05f);
  EXPECT_NEAR(half.box.w, rest.box.w * 0.8f, 0.5f);
  EXPECT_NEAR(textOf(w, "Canvas/OkBtn/Label", SceneCollector::collect(w.engine))->tint.a, 0.5f, 0.05f);
  // Well past the fade's one second, so what is checked next is the look it holds, not its last
  // moments.
  w.h.waitGame(2);
  EXPECT_EQ(anim.playing(), "Gone");
  EXPECT_TRUE(commandsAt<FillCommand>(w, "Canvas/OkBtn", SceneCollector::collect(w.engine)).empty())
      << "fully transparent, it draws nothing";
  anim.setTrigger("Flash");
  // Longer than the flash's 0.1 s, so its tint is over too and the body must have its resting
  // colour and alpha again.
  w.h.waitGame(0.5);
  EXPECT_EQ(body().color, rest.color) << "another trigger ends the fade";
}

TEST(Collector, HiddenAndTransparentThingsAreNotDrawn) {
  DemoWorld w;
  auto count = [&] { return SceneCollector::collect(w.engine).commands.size(); };
  // The number of commands with everything shown; the checks below count down from it.
  std::size_t all = count();
  // The object is in the scene but must not add a fill of its own.
  EXPECT_TRUE(commandsAt<FillCommand>(w, "Canvas/Blocker", SceneCollector::collect(w.engine)).empty());
  // Hiding the button hides its child as well, hence two commands fewer.
  w.h.find("Canvas/OkBtn")->setVisible(false);
  EXPECT_EQ(count(), all - 2) << "the button body and its label";
  // An empty text draws no command at all. The button is still hidden, so the two losses add up to
  // three.
  w.get<engine::Text>("Canvas/Rich")->setText("");
  EXPECT_EQ(count(), all - 3);
}

TEST(Collector, ListsCompareEqualUntilSomethingVisibleChanges) {
  DemoWorld w;
  auto a = SceneCollector::collect(w.engine);
  w.h.frames(3);
  // No field has the focus here, so no blinking caret changes the list between frames.
  EXPECT_EQ(SceneCollector::collect(w.engine), a) << "an idle screen draws the same list";
  struct Case {
    const char* change;
    std::function<void(DemoWorld&)> act;
  } cases[] = {
      {"label text", [](DemoWorld& w) { w.get<engine::Text>("Canvas/Rich")->setText("other"); }},
      {"image colour", [](DemoWorld& w) { w.get<engine::Image>("Canvas/Off")->color = {0, 0, 1, 1}; }},
      {"position", [](DemoWorld& w) { w.h.find("Canvas/Pic")->rect().setAnchoredPosition({0, 0}); }},
      {"slider value", [](DemoWorld& w) { w.get<engine::Slider>("Canvas/Bar")->setValue(7); }},
      {"field text", [](DemoWorld& w) { w.get<engine::InputField>("Canvas/Pass")->setText("x"); }},
      {"hover", [](DemoWorld& w) { w.engine.input().pointerMove(w.centre("Canvas/OkBtn")); }},
  };
  // Each change gets its own world and is collected without running a frame, so a difference can
  // only come from that change.
  for (auto& k : cases) {
    DemoWorld v;
    auto before = SceneCollector::collect(v.engine);
    k.act(v);
    EXPECT_NE(SceneCollector::collect(v.engine), before) << k.change;
  }
}

TEST(Collector, TheKeyboardFocusedButtonHasARingJustOutsideItsRectangle) {
  DemoWorld w;
  // Counts the fills that stick out of the button's rectangle but stay within the ring's reach.
  // The body doesn't stick out, so it isn't counted, and neither is anything that extends further
  // away.
  auto ringParts = [&w] {
    engine::Rect r = w.h.find("Canvas/OkBtn")->rect().worldRect();
    Box b{r.x, r.y, r.w, r.h};
    // The ring is two bands, each kFocusRing wide. The half pixel added in the comparison allows
    // for rounding.
    float reach = 2 * SceneCollector::kFocusRing;
    int n = 0;
    // Binding the loop to a member of the temporary list keeps the whole list alive until the loop
    // ends.
    for (auto& c : SceneCollector::collect(w.engine).commands)
      if (auto* f = std::get_if<FillCommand>(&c); f && f->box.x >= b.x - reach - 0.5f && f->box.y >= b.y - reach - 0.5f &&
                                                 f->box.x + f->box.w <= b.x + b.w + reach + 0.5f &&
                                                 f->box.y + f->box.h <= b.y + b.h + reach + 0.5f &&
                                                 (f->box.x < b.x || f->box.y < b.y || f->box.x + f->box.w > b.x + b.w ||
                                                  f->box.y + f->box.h > b.y + b.h))
        ++n;
    return n;
  };
  EXPECT_EQ(ringParts(), 0);
  w.engine.input().tab();
  // Makes sure that a button took the focus; the count below then shows that it is this one.
  ASSERT_NE(w.engine.input().focusedButton(), nullptr);
  EXPECT_EQ(ringParts(), 8);  // two bands of four sides
  w.engine.input().tap(w.centre("Canvas/Field"));  // a press on a field takes the focus
  EXPECT_EQ(ringParts(), 0);
}
