// The layout audit's rules, each shown failing on a small screen made for it, and a clean
// screen (best-fit text, a padded small button) on which none fails.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/audit/LayoutAudit.h"
#include "engine/core/Engine.h"
#include "engine/layout/SceneFile.h"
#include "engine/platform/OffscreenCanvas.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/Widgets.h"

namespace {

// The objects of a fixture, on a dark full-canvas background.
std::string screen(const std::string& children) {
  return R"({"objects": [{"name": "Canvas", "size": [1280, 720],
    "components": [{"type": "Image", "color": "#203040ff", "raycastTarget": false}],
    "children": [)" + children + "]}]}";
}

// A white label in a box.
std::string label(const std::string& name, const std::string& text, int x, int y, int w, int h,
                  const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) + "," + std::to_string(y) + R"(], "size": [)" +
         std::to_string(w) + "," + std::to_string(h) + R"(], "components": [{"type": "Text", "text": ")" + text +
         R"(", "color": "#ffffff", "fontSize": 28)" + extra + "}]}";
}

struct World {
  engine::Engine engine{engine::EngineConfig{{}, 1, false}};
  engine::Harness harness{engine};
  std::unique_ptr<engine::OffscreenCanvas> canvas;

  explicit World(const std::string& json) {
    auto doc = std::make_shared<engine::Json>(engine::Json::parse(json));
    engine::registerEngineComponents(engine.service<engine::ComponentRegistry>());
    engine.registerScene("Fixture", [this, doc](engine::Scene& s) {
      std::vector<std::string> errors;
      bool ok = engine::buildScene(s, *doc, "fixture.json", engine.service<engine::ComponentRegistry>(),
                                   engine.resources(), errors);
      for (auto& e : errors) ADD_FAILURE() << e;
      return ok;
    });
    harness.load("Fixture");
    std::string error;
    canvas = engine::OffscreenCanvas::create(engine.log(), error);
    EXPECT_TRUE(canvas) << error;
  }

  std::vector<engine::AuditFinding> audit(const engine::AuditRules& rules = {}) {
    return engine::auditScreen(engine, *canvas, rules);
  }
};

std::string describe(const std::vector<engine::AuditFinding>& found) {
  std::string s;
  for (auto& f : found) s += "\n  " + f.rule + " " + f.path + ": " + f.measured;
  return s;
}

const char* kButton = R"({"type": "Image", "color": "#1b5fb0"}, {"type": "Button"})";

}  // namespace

TEST(LayoutAudit, EachRuleFailsOnAScreenMadeToBreakIt) {
  engine::AuditRules tipRules;
  tipRules.tipReports = {{"Canvas/Tip", {"Canvas/Value"}}};
  struct Case {
    const char* rule;
    std::string children;
    const char* path;
    engine::AuditRules rules;
  } cases[] = {
      // Seven digits in a box for four: the number breaks over two lines.
      {"text-fit", label("Coins", "1234567", 0, 0, 70, 90), "Canvas/Coins", {}},
      // Two words in a one-line box: wrapped where no second line was planned.
      {"text-fit", label("Attack", "Attack: +160", 0, 0, 120, 40), "Canvas/Attack", {}},
      // Dark grey on the dark background.
      {"contrast", label("Dim", "Faint", 0, 0, 300, 60, R"(, "color": "#505a66")"), "Canvas/Dim", {}},
      // A 10x10 dot drawn over a faint hint hides only the pixels under it.
      {"contrast",
       label("Hint", "Tap a hero", 0, 0, 300, 60, R"(, "color": "#3a4a5a")") +
           R"(, {"name": "Dot", "pos": [0, 0], "size": [10, 10], "components": [{"type": "Image", "color": "#ff0000", "raycastTarget": false}]})",
       "Canvas/Hint", {}},
      // One dark word in a white rich text: measured as its own run.
      {"contrast", label("Reward", "You won <color=#44546a>500</color> coins and a long line of praise", 0, 0, 900, 60),
       "Canvas/Reward", {}},
      // 3.7:1 is enough for large text only: 32 units regular and 28 bold are not large
      // (24 dp = 40 units, 18.6 dp = 31 units bold).
      {"contrast", label("Hint", "Pick a road", 0, 0, 400, 60, R"(, "color": "#7a8898", "fontSize": 32)"), "Canvas/Hint", {}},
      {"contrast", label("Hint", "Pick a road", 0, 0, 400, 60, R"(, "color": "#7a8898", "bold": true)"), "Canvas/Hint", {}},
      // Best fit shrinks a hint below the smallest size a phone can read.
      {"text-size", label("Small", "A long hint that has to shrink", 0, 0, 220, 40, R"(, "wrap": false, "minFontSize": 11)"),
       "Canvas/Small", {}},
      // A hidden hint that best fit may shrink to 14 units once a state shows it.
      {"text-size",
       R"({"name": "Later", "visible": false, "size": [300, 60], "components": [{"type": "Text", "text": "Soon", "fontSize": 28, "minFontSize": 14}]})",
       "Canvas/Later", {}},
      // A 48x48 button.
      {"target-size", R"({"name": "Plus", "size": [48, 48], "components": [)" + std::string(kButton) + "]}",
       "Canvas/Plus", {}},
      // Two buttons sharing 20 units.
      {"target-overlap",
       R"({"name": "A", "pos": [-40, 0], "size": [100, 100], "components": [)" + std::string(kButton) +
           R"(]}, {"name": "B", "pos": [40, 0], "size": [100, 100], "components": [)" + kButton + "]}",
       "Canvas/A", {}},
      // Two buttons 12 units apart.
      {"target-gap",
       R"({"name": "A", "pos": [-56, 0], "size": [100, 100], "components": [)" + std::string(kButton) +
           R"(]}, {"name": "B", "pos": [56, 0], "size": [100, 100], "components": [)" + kButton + "]}",
       "Canvas/A", {}},
      // A fully transparent picture over a whole button, not declared a modal: a cover.
      {"covered",
       R"({"name": "Btn", "size": [200, 120], "components": [)" + std::string(kButton) +
           R"(]}, {"name": "Glass", "size": [300, 200], "components": [{"type": "Image", "color": "#00000000"}]})",
       "Canvas/Btn", {}},
      // A picture that catches presses lies over part of a button.
      {"covered",
       R"({"name": "Btn", "size": [200, 120], "components": [)" + std::string(kButton) +
           R"(]}, {"name": "Sticker", "pos": [60, 20], "size": [40, 40], "components": [{"type": "Image", "color": "#ffcc00"}]})",
       "Canvas/Btn", {}},
      // A pill with the button's word right under the button's picture, deaf to presses.
      {"face-deaf",
       R"({"name": "Search", "pos": [0, 40], "size": [200, 200], "components": [)" + std::string(kButton) +
           R"(]}, {"name": "Pill", "pos": [0, -90], "size": [220, 56], "components": [{"type": "Image", "color": "#0b3d12", "raycastTarget": false}],
              "children": [)" + label("Text", "Search", 0, 0, 220, 56) + "]}",
       "Canvas/Pill", {}},
      // A see-through card over another panel's title.
      {"modal-opaque",
       label("Title", "Hero Details", 0, 100, 400, 60) +
           R"(, {"name": "Card", "size": [500, 300], "components": [{"type": "Image", "color": "#102030e0"}],
              "children": [)" + label("Body", "Equipment", 0, 0, 400, 60) + "]}",
       "Canvas/Card", {}},
      // A tip over the value it talks about.
      {"tip-covers",
       label("Value", "Attack: 400", 0, 0, 300, 50) +
           R"(, {"name": "Tip", "pos": [0, 10], "size": [500, 120], "components": [{"type": "Image", "color": "#000000"}],
              "children": [)" + label("Text", "Level Up!", 0, 0, 400, 60) + "]}",
       "Canvas/Tip", tipRules},
  };
  for (auto& k : cases) {
    SCOPED_TRACE(std::string(k.rule) + " " + k.path);
    World w(screen(k.children));
    auto found = w.audit(k.rules);
    bool hit = false;
    std::set<std::string> rules;
    for (auto& f : found) {
      rules.insert(f.rule);
      hit = hit || (f.rule == k.rule && f.path == k.path);
      EXPECT_FALSE(f.measured.empty());
    }
    EXPECT_TRUE(hit) << "expected " << k.rule << " at " << k.path << ", found:" << describe(found);
    EXPECT_EQ(rules, std::set<std::string>{k.rule}) << describe(found);
  }
}

TEST(LayoutAudit, AFinishedScreenPassesWithBestFitTextAndAPaddedSmallButton) {
  World w(screen(
      label("Title", "Welcome back", 0, 250, 600, 60, R"(, "bold": true)") + "," +
      // 3.7:1 at the large sizes: 40 units regular, 31 bold.
      label("Large", "Pick a road", 300, -20, 300, 60, R"(, "color": "#7a8898", "fontSize": 40)") + "," +
      label("LargeBold", "Pick a road", 300, -250, 300, 60, R"(, "color": "#7a8898", "fontSize": 31, "bold": true)") + "," +
      // Ten digits in a box laid out for six: best fit shrinks them onto the one line.
      label("Coins", "2147483647", -300, 120, 140, 50, R"(, "wrap": false, "minFontSize": 20)") + "," +
      R"({"name": "Ok", "pos": [0, -100], "size": [240, 90], "components": [)" + kButton +
      R"(], "children": [)" + label("Label", "OK", 0, 0, 240, 90) + "]}," +
      // Looks 48 units wide, takes presses over 80.
      R"({"name": "Plus", "pos": [300, 120], "size": [48, 48], "components": [{"type": "Image", "color": "#1b5fb0"},
          {"type": "Button", "hitPadding": 16}], "children": [)" + label("Label", "+", 0, 0, 48, 48) + "]}," +
      R"({"name": "Card", "pos": [0, -250], "size": [500, 120], "components": [{"type": "Image", "color": "#fff6e6"}],
          "children": [)" + label("Body", "Opaque card", 0, 0, 400, 60, R"(, "color": "#202020")") + "]}"));
  auto found = w.audit();
  EXPECT_TRUE(found.empty()) << describe(found);

  // The same number without best fit does not fit.
  World plain(screen(label("Coins", "2147483647", -300, 120, 140, 50, R"(, "wrap": false)")));
  auto bad = plain.audit();
  ASSERT_FALSE(bad.empty());
  for (auto& f : bad) EXPECT_EQ(f.rule, "text-fit") << describe(bad);
}

TEST(LayoutAudit, ADeclaredModalBlocksWhatLiesUnderItAndMessagesStayWholeCharacters) {
  // A dimmed backdrop declared modal over a button: the button is meant to be blocked.
  World w(screen(R"({"name": "Btn", "size": [200, 120], "components": [)" + std::string(kButton) +
                 R"(]}, {"name": "Dim", "size": [1280, 720], "components": [{"type": "Image", "color": "#00000000", "modal": true}]})"));
  auto found = w.audit();
  EXPECT_TRUE(found.empty()) << describe(found);
  // A long Chinese text that does not fit: the message cuts it between characters.
  std::string han;
  for (int i = 0; i < 40; ++i) han += "\xE9\xBE\x99";
  World cjk(screen(label("Name", han, 0, 0, 100, 40)));
  auto cut = cjk.audit();
  ASSERT_FALSE(cut.empty());
  for (auto& f : cut) EXPECT_EQ(engine::sanitizeUtf8(f.measured), f.measured) << f.rule;
}

TEST(LayoutAudit, HitPaddingWidensWherePressesLandAndNothingElse) {
  World w(screen(R"({"name": "Plus", "size": [48, 48], "components": [{"type": "Image", "color": "#1b5fb0"},
      {"type": "Button", "hitPadding": 16}]})"));
  engine::Object* plus = w.harness.find("Canvas/Plus");
  int clicks = 0;
  plus->get<engine::Button>()->addListener([&] { ++clicks; });
  engine::Rect hit = engine::UiInput::hitRect(*plus);
  EXPECT_FLOAT_EQ(hit.w, 80);
  EXPECT_FLOAT_EQ(hit.h, 80);
  w.engine.input().tap({38, -38});  // inside the padding, outside the picture
  EXPECT_EQ(clicks, 1);
  w.engine.input().tap({42, 0});    // beyond the padding
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(plus->rect().worldRect().w, 48);
}

TEST(LayoutAudit, ContrastAndTheTargetUnitFollowTheirDefinitions) {
  EXPECT_NEAR(engine::contrastRatio({1, 1, 1, 1}, {0, 0, 0, 1}), 21.0, 1e-9);
  EXPECT_NEAR(engine::contrastRatio({1, 1, 1, 1}, {1, 1, 1, 1}), 1.0, 1e-9);
  // White on the navigation's orange (#f0a030): the low figure seen on the hub.
  EXPECT_NEAR(engine::contrastRatio({1, 1, 1, 1}, {0xf0 / 255.0f, 0xa0 / 255.0f, 0x30 / 255.0f, 1}), 2.15, 0.05);
  engine::AuditRules rules;
  EXPECT_NEAR(rules.minTarget(), 80.0, 1e-3);
  EXPECT_NEAR(rules.largeSize(), 40.0, 1e-3);
  EXPECT_NEAR(rules.largeBoldSize(), 31.0, 0.01);
  EXPECT_NE(engine::targetDerivation(rules).find("80.0 canvas units"), std::string::npos);
}
