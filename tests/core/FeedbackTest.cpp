// The toast and the counting values on a small layout of their own: where the toast goes,
// how long it stays, and how a value counts and is highlighted.
#include <gtest/gtest.h>

#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/SceneFile.h"
#include "engine/ui/NumberRoll.h"
#include "engine/ui/Widgets.h"
#include "game/core/Feedback.h"
#include "tests/support/GameWorld.h"

namespace {

using engine::Json;
using game::Feedback;

// A 600x84 toast with two spots, at the bottom and at the top, and two labels: "Low" over
// the bottom spot's left end, "High" over the top spot's middle; dark and light text.
Json layout(float lowX, float highX) {
  // Both labels are 200 by 50 and start at "Coins: 100". Only their x differs between tests, which
  // decides how much of a spot each one covers.
  auto label = [](const char* name, float x, float y, const char* color) {
    return Json{{"name", name},
                {"pos", {x, y}},
                {"size", {200, 50}},
                {"components", Json::array({Json{{"type", "Text"}, {"text", "Coins: 100"}, {"color", color}}})}};
  };
  Json canvas = {{"name", "Canvas"},
                 {"size", {1280, 720}},
                 {"children", Json::array({label("Low", lowX, -290, "#202020"), label("High", highX, 245, "#ffffff"),
                                           Json{{"name", "Toast"},
                                                {"pos", {0, 0}},
                                                {"size", {600, 84}},
                                                {"visible", false},
                                                {"components", Json::array({Json{{"type", "Image"},
                                                                                 {"color", "#22603cff"},
                                                                                 {"raycastTarget", false}}})},
                                                {"children", Json::array({Json{{"name", "Text"},
                                                                               {"size", {560, 70}},
                                                                               {"components", Json::array({Json{
                                                                                                  {"type", "Text"}}})}}})}}})}};
  // The order of the spots is a preference: with both clear the toast takes the first, the bottom
  // one.
  Json feedback = {{"type", "Feedback"},
                   {"ToastPanel", "Canvas/Toast"},
                   {"ToastText", "Canvas/Toast/Text"},
                   {"Spots", Json::array({Json::array({0, -290}), Json::array({0, 245})})}};
  return {{"objects", Json::array({canvas, Json{{"name", "Manager"}, {"components", Json::array({feedback})}}})}};
}

struct FeedbackWorld : testing_support::GameWorld {
  std::vector<std::string> errors;
  FeedbackWorld(float lowX, float highX) {
    // The builder runs later than this constructor's local scope may last, so it holds the
    // document through a shared pointer. It also writes build errors into the member, where tests
    // can read them.
    auto doc = std::make_shared<Json>(layout(lowX, highX));
    engine.registerScene("Fb", [this, doc](engine::Scene& s) {
      return engine::buildScene(s, *doc, "feedback", engine.service<engine::ComponentRegistry>(), engine.resources(), errors);
    });
    open("Fb");
  }
  // Dereferences the result unchecked, so it needs the screen to be open.
  Feedback& feedback() { return *engine.findComponent<Feedback>(); }
  engine::Text& label(const char* name) { return *find<engine::Text>(std::string("Canvas/") + name); }
  // A missing property becomes "?", which shows up as a plain mismatch in the comparison.
  std::string toastAt() { return h.property("Canvas/Toast", "pos").value_or("?"); }
};

TEST(Feedback, TheToastTakesTheFirstSpotClearOfTheValuesOrTheLeastCovered) {
  struct Case {
    const char* name;
    float lowX, highX;
    bool lowShown;
    const char* at;
  };
  // At x 0 the toast spans -300 to 300. A label at 500 spans 400 to 600 and is clear of it; at 380
  // it spans 280 to 480 and loses 20 units; at 0 it lies wholly under the toast, with all 200
  // units covered.
  const Case cases[] = {
      {"both spots clear", 500, 500, true, "0,-290"},
      {"a value under the bottom spot", 0, 500, true, "0,245"},
      {"a hidden value does not count", 0, 500, false, "0,-290"},
      {"both covered: the bottom one less", 380, 0, true, "0,-290"},  // 20 units of "Low" against 200 of "High"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FeedbackWorld w(c.lowX, c.highX);
    ASSERT_TRUE(w.errors.empty()) << w.errors.front();
    // Must come before the values are watched and reported, so that the label is hidden
    // throughout.
    w.h.find("Canvas/Low")->setVisible(c.lowShown);
    // Order matters: watch, change, report. The watch keeps what the labels showed, and report
    // uses it as the start of the count. Taken after setText, it would hold the new value and
    // nothing would count.
    auto before = game::watchValues({&w.label("Low"), &w.label("High")});
    w.label("Low").setText("Coins: 300");
    w.feedback().report("Level Up!", before);
    EXPECT_EQ(w.label("Low").text(), c.lowShown ? "Coins: 100" : "Coins: 300") << "a hidden label does not count";
    if (!c.lowShown) {
      w.h.find("Canvas/Low")->setVisible(true);
      // One frame is enough for a leftover count to overwrite the text, so the check after it
      // would catch one.
      w.h.frames(1);
      EXPECT_EQ(w.label("Low").text(), "Coins: 300") << "shown again, it starts no stale count";
    }
    EXPECT_EQ(w.text("Canvas/Toast/Text"), "Level Up!");
    EXPECT_TRUE(w.shown("Canvas/Toast"));
    EXPECT_EQ(w.toastAt(), c.at);
  }
}

TEST(Feedback, ValuesCountHighlightedThenTheToastGoesWithoutFading) {
  FeedbackWorld w(500, 500);
  engine::Text& dark = w.label("Low");
  engine::Text& light = w.label("High");
  // Kept before the report, since the highlight replaces the dark label's colour while it counts.
  engine::Color darkOwn = dark.color, lightOwn = light.color;
  auto before = game::watchValues({&dark, &light});
  dark.setText("Coins: 300");
  light.setText("Coins: 50");
  w.feedback().report("Level Up!", before);
  // The toast's lifetime is measured in game time from this moment, so it is read before any wait.
  double shownAt = w.engine.gameTime();

  EXPECT_EQ(dark.text(), "Coins: 100") << "each count starts at what its label showed";
  EXPECT_EQ(light.text(), "Coins: 100");
  EXPECT_EQ(dark.color, Feedback::kHighlight);
  EXPECT_EQ(light.color, lightOwn) << "light text on a coloured face keeps its one readable colour";
  w.h.waitGame(Feedback::kRollSeconds / 2);
  // "Coins: " has seven characters, so the number starts at index 7. Halfway through the roll it
  // must lie strictly between the old 100 and the new 300.
  int mid = std::stoi(dark.text().substr(7));
  EXPECT_GT(mid, 100);
  EXPECT_LT(mid, 300);
  w.settle();
  EXPECT_EQ(dark.text(), "Coins: 300");
  EXPECT_EQ(light.text(), "Coins: 50");
  EXPECT_EQ(dark.color, darkOwn) << "its own colour comes back";

  // Shown in full, opaque to its last frame, then gone.
  auto alpha = [&] { return w.find<engine::Image>("Canvas/Toast")->color.a; };
  // Waits until 0.05 seconds before the toast's end, however much time the steps above used,
  // provided they left more than that. The 0.1 seconds further down then go 0.05 past the end.
  w.h.waitGame(shownAt + Feedback::kToastSeconds - 0.05 - w.engine.gameTime());
  EXPECT_TRUE(w.shown("Canvas/Toast"));
  EXPECT_EQ(alpha(), 1.0f);
  EXPECT_EQ(w.find<engine::Text>("Canvas/Toast/Text")->color.a, 1.0f);
  w.h.waitGame(0.1);
  EXPECT_FALSE(w.shown("Canvas/Toast"));

  // A new toast is drawn in full again.
  w.feedback().report("Equipment Level Up!", {});
  EXPECT_EQ(alpha(), 1.0f);
  EXPECT_EQ(w.text("Canvas/Toast/Text"), "Equipment Level Up!");
}

}  // namespace
