// Widgets, pointer input, rich text and the scene-file loader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>

#include "engine/layout/SceneFile.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextBreaks.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/Widgets.h"
#include "support/TempDir.h"

using engine::Engine;
using engine::Harness;
using engine::Json;

namespace {

// A small screen: an OK button, a second button covered by a panel, and a text field.
const char* kDemo = R"({
  "objects": [ { "name": "Canvas", "size": [1280, 720], "components": [], "children": [
    { "name": "OkBtn", "pos": [-300, 0], "size": [200, 80],
      "components": [ {"type": "Image", "color": "#3080ffff"}, {"type": "Button"} ],
      "children": [ { "name": "Label", "size": [200, 80], "components": [ {"type": "Text", "text": "OK"} ] } ] },
    { "name": "Covered", "pos": [200, 0], "size": [200, 80],
      "components": [ {"type": "Image"}, {"type": "Button"} ] },
    { "name": "Cover", "pos": [200, 0], "size": [400, 300], "components": [ {"type": "Image", "color": [0,0,0,0.5]} ] },
    { "name": "Field", "pos": [0, -200], "size": [400, 60], "components": [ {"type": "InputField", "placeholder": "Name"} ] },
    { "name": "Rich", "components": [ {"type": "Text", "text": "Lv: <color=Red>+3</color>"} ] }
  ] } ] })";

struct World {
  Engine engine{engine::EngineConfig{{}, 1, false}};
  Harness h{engine};
  std::vector<std::string> errors;
  explicit World(const char* doc = kDemo) {
    engine::registerEngineComponents(engine.service<engine::ComponentRegistry>());
    auto json = std::make_shared<Json>(Json::parse(doc));
    engine.registerScene("Demo", [this, json](engine::Scene& s) {
      return engine::buildScene(s, *json, "demo.json", engine.service<engine::ComponentRegistry>(),
                                engine.resources(), errors);
    });
    h.load("Demo");
  }
  template <class T>
  T* get(const std::string& path) {
    auto* o = h.find(path);
    return o ? o->get<T>() : nullptr;
  }
};

TEST(Pointer, TapClicksAVisibleInteractableButtonThroughItsLabel) {
  World w;
  ASSERT_TRUE(w.errors.empty()) << w.errors.front();
  int clicks = 0;
  w.get<engine::Button>("Canvas/OkBtn")->addListener([&] { ++clicks; });
  std::string why;
  EXPECT_TRUE(w.h.tap("Canvas/OkBtn", &why)) << why;
  EXPECT_EQ(clicks, 1);
  w.get<engine::Button>("Canvas/OkBtn")->interactable = false;
  EXPECT_FALSE(w.h.tap("Canvas/OkBtn", &why));
  EXPECT_EQ(why, "\"Canvas/OkBtn\" is not interactable");
  w.h.find("Canvas/OkBtn")->setVisible(false);
  EXPECT_FALSE(w.h.tap("Canvas/OkBtn", &why));
  EXPECT_EQ(clicks, 1);
}

TEST(Pointer, APanelOverAButtonBlocksItAndTheMessageNamesThePanel) {
  World w;
  int clicks = 0;
  w.get<engine::Button>("Canvas/Covered")->addListener([&] { ++clicks; });
  std::string why;
  EXPECT_FALSE(w.h.tap("Canvas/Covered", &why));
  EXPECT_EQ(why, "\"Canvas/Covered\" is covered by \"Canvas/Cover\"");
  // A raw press on the spot reaches the panel, not the button.
  w.engine.input().tap({200, 0});
  EXPECT_EQ(clicks, 0);
}

TEST(Pointer, PressAndReleaseMustBeOnTheSameButton) {
  World w;
  int clicks = 0;
  w.get<engine::Button>("Canvas/OkBtn")->addListener([&] { ++clicks; });
  w.engine.input().pointerDown({-300, 0});
  w.engine.input().pointerUp({0, 300});
  EXPECT_EQ(clicks, 0);
}

TEST(InputFieldTest, TypingFiresOneChangePerCharacterAndPasteOne) {
  World w;
  std::vector<std::string> seen;
  w.get<engine::InputField>("Canvas/Field")->addValueChanged([&](const std::string& t) { seen.push_back(t); });
  ASSERT_TRUE(w.h.type("Canvas/Field", "ab\xC3\xA9"));
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", "ab\xC3\xA9"}));
  ASSERT_TRUE(w.h.paste("Canvas/Field", "xy"));
  EXPECT_EQ(seen.back(), "ab\xC3\xA9xy");
  EXPECT_EQ(seen.size(), 4u);
}

TEST(InputFieldTest, BadBytesControlsAndHugePastesAreSafe) {
  World w;
  auto* f = w.get<engine::InputField>("Canvas/Field");
  ASSERT_TRUE(w.h.paste("Canvas/Field", std::string("a\xFF\x01\nb")));
  EXPECT_EQ(f->text(), "a\xEF\xBF\xBD" "b");
  // A listener that cuts one character per change, like a filter, on a long paste: the
  // notifications loop instead of nesting, so the stack does not grow with the text.
  f->setText("");
  f->addValueChanged([f](const std::string& t) {
    if (!t.empty() && t.back() == '#') f->setText(t.substr(0, t.size() - 1));
  });
  ASSERT_TRUE(w.h.paste("Canvas/Field", std::string(100000, '#')));
  EXPECT_EQ(f->text(), "");
}

TEST(InputFieldTest, BackspaceAndLimitsWorkOnCharactersAsAPlayerSeesThem) {
  // One Backspace removes a whole character: a letter with its accent, an emoji with its
  // skin tone, a family joined by zero-width joiners, a flag.
  const std::string accent = "e\xCC\x81", tone = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",
                    family = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", flag = "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5",
                    han = "\xE6\x9D\x8E";
  World w;
  auto* f = w.get<engine::InputField>("Canvas/Field");
  for (const std::string& last : {accent, tone, family, flag, han}) {
    f->setText("a" + last);
    f->backspace();
    EXPECT_EQ(f->text(), "a") << last;
  }
  // A limit that falls inside a character drops all of it.
  f->characterLimit = 2;
  f->setText("a" + accent + "x");
  EXPECT_EQ(f->text(), "a");
  // A password field's text cannot be copied out.
  f->characterLimit = 0;
  f->setText("secret");
  f->password = true;
  f->selectAll();
  EXPECT_EQ(f->cut(), "");
  EXPECT_EQ(f->text(), "secret");
}

TEST(RichTextTest, ColourTagsBecomeRunsAndBrokenTagsStayText) {
  struct Case {
    const char* in;
    std::vector<std::pair<std::string, std::string>> runs;  // text, colour ("" = own)
  };
  const Case cases[] = {
      {"Lv: <color=Red>+3</color>", {{"Lv: ", ""}, {"+3", "#ff0000ff"}}},
      {"Own: <color=red>50</color>", {{"Own: ", ""}, {"50", "#ff0000ff"}}},
      {"<color=#00ff00>a<color=blue>b</color>c</color>", {{"a", "#00ff00ff"}, {"b", "#0000ffff"}, {"c", "#00ff00ff"}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>", ""}}},
      {"a < b > c", {{"a < b > c", ""}}},
      {"<color=red>open", {{"open", "#ff0000ff"}}},
      {"</color>x<", {{"</color>x<", ""}}},
      {"", {}},
  };
  for (auto& c : cases) {
    auto runs = engine::parseRichText(c.in);
    std::vector<std::pair<std::string, std::string>> got;
    for (auto& r : runs) got.emplace_back(r.text, r.color ? engine::toHex(*r.color) : "");
    EXPECT_EQ(got, c.runs) << c.in;
  }
}

TEST(Utf16, LengthsCountUtf16Units) {
  EXPECT_EQ(engine::utf16Length("abcdef"), 6u);
  EXPECT_EQ(engine::utf16Length("\xE4\xB8\xAD\xE6\x96\x87"), 2u);      // two ideographs
  EXPECT_EQ(engine::utf16Length("\xF0\x9F\x98\x80"), 2u);              // an emoji: a surrogate pair
}

TEST(Utf16, TruncatingKeepsWholeCodePointsThatFitAndNeverSplitsAPair) {
  struct Case {
    std::string text;
    std::size_t units;
    std::string expect;
  };
  const std::string emoji = "\xF0\x9F\x98\x80", ideograph = "\xE4\xB8\xAD";
  const Case cases[] = {
      {"abcdef", 3, "abc"},       {"abc", 3, "abc"},        {"abc", 10, "abc"},
      {"abc", 0, ""},             {"a" + emoji, 2, "a"},    {"a" + emoji, 3, "a" + emoji},
      {ideograph + "b", 1, ideograph}, {"", 5, ""},
  };
  for (auto& c : cases) {
    std::string t = c.text;
    engine::truncateUtf16(t, c.units);
    EXPECT_EQ(t, c.expect) << c.text << " / " << c.units;
  }
  // A field with a limit keeps its first characters of a long paste.
  World w;
  auto* f = w.get<engine::InputField>("Canvas/Field");
  f->characterLimit = 4;
  ASSERT_TRUE(w.h.paste("Canvas/Field", "ab" + emoji + std::string(200000, 'x')));
  EXPECT_EQ(f->text(), "ab" + emoji);
}

// A limited field cuts a long paste where it would cut the whole text had it looked at all of
// it: at the last character boundary within the limit, however far the character at the cut
// reaches past it.
TEST(Utf16, ALimitedFieldCutsALongPasteAtTheSameCharacterAsTheWholeTextGives) {
  const std::string accent = "e\xCC\x81", family = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
                    flag = "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5", acute = "\xCC\x81";
  std::string zalgo = "z";
  for (int i = 0; i < 200; ++i) zalgo += acute;  // one character of 401 bytes
  std::string flags;
  for (int i = 0; i < 9; ++i) flags += flag;  // nine flags of two regional indicators each
  const std::string tail(5000, 'x');
  const std::string texts[] = {"abc" + accent + tail, "ab" + family + family + tail, flags + tail,
                               "a" + zalgo + tail, "abcd" + zalgo + tail, accent + accent + accent + tail};
  World w;
  auto* f = w.get<engine::InputField>("Canvas/Field");
  for (const std::string& text : texts) {
    for (std::size_t limit : {1u, 2u, 3u, 4u, 5u, 7u, 11u, 18u, 19u, 20u}) {
      std::string fits = text;
      engine::truncateUtf16(fits, limit);
      std::size_t expected = 0;
      for (std::size_t b : engine::graphemeBounds(text))
        if (b <= fits.size()) expected = b;
      f->characterLimit = 0;
      f->setText("");
      f->characterLimit = limit;
      f->paste(text);
      EXPECT_EQ(f->text(), text.substr(0, expected)) << "limit " << limit << ", text of " << text.size() << " bytes";
    }
  }
}

TEST(SceneFileTest, ErrorsNameTheFileThePathAndTheField) {
  const char* broken = R"({ "objects": [ { "name": "Root", "children": [
      { "name": "Btn", "components": [ {"type": "Image", "colour": "red"}, {"type": "Buton"} ] },
      { "name": "Lbl", "components": [ {"type": "Text", "fontSize": "big"} ] },
      { "name": "Name", "components": [ {"type": "InputField", "submitButton": "Root/Lbl"} ] },
      { "name": "Mail", "components": [ {"type": "InputField", "submitButton": "Root/Send"} ] } ] } ] })";
  World w(broken);
  ASSERT_EQ(w.errors.size(), 5u);
  EXPECT_EQ(w.errors[0], "demo.json: object \"Root/Btn\", field \"colour\": unknown field (this component type has no field of that name)");
  EXPECT_EQ(w.errors[1], "demo.json: object \"Root/Btn\": unknown component type \"Buton\" (is it registered with ComponentRegistry::add?)");
  EXPECT_EQ(w.errors[2], "demo.json: object \"Root/Lbl\", field \"fontSize\": expected a number");
  // The submit buttons are checked once the whole file is built, like references.
  EXPECT_EQ(w.errors[3], "demo.json: object \"Root/Mail\", field \"submitButton\": no object at \"Root/Send\" (Enter in the field presses the button at this path)");
  EXPECT_EQ(w.errors[4], "demo.json: object \"Root/Name\", field \"submitButton\": \"Root/Lbl\" has no Button (Enter in the field presses the button at this path)");
}

TEST(SceneFileTest, SyntaxErrorNamesTheFile) {
  std::vector<std::string> errors;
  auto dir = std::filesystem::temp_directory_path() / "th-scene-syntax";
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "Bad.json") << "{ \"objects\": [ { \"name\": "; }
  EXPECT_EQ(engine::readSceneFile(dir / "Bad.json", errors), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Bad.json: syntax error"), std::string::npos);
}

// Found by the scene-file fuzzer: a number beyond a double's range threw past the loader.
TEST(SceneFileTest, ANumberOutOfRangeIsAnErrorNotACrash) {
  for (const char* text : {R"({"objects": [{"name": "A", "pos": [1e400, 0]}]})", R"([{"nEEs":99999E99999EEEzame''":)"}) {
    std::vector<std::string> errors;
    EXPECT_EQ(engine::parseSceneText(text, "Big.json", errors), nullptr) << text;
    ASSERT_EQ(errors.size(), 1u) << text;
    EXPECT_EQ(errors[0].rfind("Big.json: ", 0), 0u) << errors[0];
  }
}

TEST(SceneFileTest, NestingDeeperThanTheLimitIsRefusedBeforeParsing) {
  auto nestedChildren = [](int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
      open += "{\"name\": \"N\", \"children\": [\n";
      close += "]}";
    }
    return "{\"objects\": [" + open + "{\"name\": \"Leaf\"}" + close + "]}";
  };
  struct Case {
    std::string text;
    const char* error;  // "" when it parses
  };
  const Case cases[] = {
      {nestedChildren(100000), "deep.json: line 128: nested deeper than 256 levels of [ and {"},
      {std::string(300000, '[') + std::string(300000, ']'), "deep.json: line 1: nested deeper than 256 levels"},
      {nestedChildren(120), ""},
      // Brackets inside strings, escaped quotes included, are text.
      {"{\"objects\": [], \"note\": \"\\\"" + std::string(1000, '[') + "\"}", ""},
  };
  for (auto& c : cases) {
    std::vector<std::string> errors;
    auto doc = engine::parseSceneText(c.text, "deep.json", errors);
    if (!*c.error) {
      EXPECT_TRUE(doc) << (errors.empty() ? "" : errors[0]);
      continue;
    }
    EXPECT_EQ(doc, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].substr(0, std::string(c.error).size()), c.error);
  }
  // A tree at the limit builds: 120 levels of objects.
  std::vector<std::string> errors;
  auto doc = engine::parseSceneText(nestedChildren(120), "deep.json", errors);
  ASSERT_TRUE(doc);
  engine::Engine e{engine::EngineConfig{{}, 1, false}};
  engine::registerEngineComponents(e.service<engine::ComponentRegistry>());
  engine::Scene scene(e, "Deep", 0);
  EXPECT_TRUE(engine::buildScene(scene, *doc, "deep.json", e.service<engine::ComponentRegistry>(), e.resources(), errors))
      << (errors.empty() ? "" : errors[0]);
}

TEST(Layout, AnchoredAndWorldPositionsFollowTheParentRectangle) {
  World w;
  auto* ok = w.h.find("Canvas/OkBtn");
  EXPECT_EQ(ok->rect().worldPosition(), (engine::Vec2{-300, 0}));
  ok->rect().setWorldPosition({10, 20});
  EXPECT_EQ(ok->rect().anchoredPosition(), (engine::Vec2{10, 20}));
  auto* label = w.h.find("Canvas/OkBtn/Label");
  EXPECT_EQ(label->rect().worldPosition(), (engine::Vec2{10, 20}));
}

TEST(Keyboard, TabWalksTheUsableFieldsOfEveryLoadedSceneInDrawingOrderAndWraps) {
  World w(R"({ "objects": [ { "name": "Canvas", "size": [1280, 720], "children": [
      { "name": "Field", "pos": [0, -200], "size": [400, 60], "components": [ {"type": "InputField"} ] } ] } ] })");
  auto overlay = std::make_shared<Json>(Json::parse(R"({ "objects": [ { "name": "Hub", "size": [1280, 720], "children": [
      { "name": "Off", "pos": [0, 0], "size": [400, 60], "components": [ {"type": "InputField", "interactable": false} ] },
      { "name": "Hidden", "pos": [0, 100], "size": [400, 60], "visible": false, "components": [ {"type": "InputField"} ] },
      { "name": "Second", "pos": [0, 200], "size": [400, 60], "components": [ {"type": "InputField"} ] } ] } ] })"));
  w.engine.registerScene("Overlay", [&w, overlay](engine::Scene& s) {
    return engine::buildScene(s, *overlay, "overlay.json", w.engine.service<engine::ComponentRegistry>(),
                              w.engine.resources(), w.errors);
  });
  w.engine.loadScene("Overlay", engine::LoadMode::Additive);
  w.h.frames(1);
  auto* first = w.get<engine::InputField>("Canvas/Field");
  auto* second = w.get<engine::InputField>("Hub/Second");
  ASSERT_TRUE(first && second);
  std::vector<engine::InputField*> seen;
  for (int i = 0; i < 3; ++i) {
    w.engine.input().tab();
    seen.push_back(w.engine.input().focused());
  }
  EXPECT_EQ(seen, (std::vector<engine::InputField*>{first, second, first}));
}

TEST(SceneFileTest, AFileIsParsedAtItsFirstGoodLoadAndKeptAFailedOneIsReadAgain) {
  TempDir dir("th-scene-kept");
  Engine e{engine::EngineConfig{{}, 1, false}};
  engine::registerEngineComponents(e.service<engine::ComponentRegistry>());
  engine::registerSceneFiles(e, dir.path(), {"S"});
  auto write = [&](const char* root) {
    std::ofstream(dir / "S.json") << R"({ "objects": [ { "name": ")" << root << R"(" } ] })";
  };
  Harness h(e);
  h.load("S");  // no file yet: logged, an empty screen
  EXPECT_EQ(e.findObject("First"), nullptr);
  write("First");
  h.load("S");
  EXPECT_NE(e.findObject("First"), nullptr);
  write("Second");
  h.load("S");
  EXPECT_NE(e.findObject("First"), nullptr) << "the parsed file is kept";
  EXPECT_EQ(e.findObject("Second"), nullptr);
}

}  // namespace

namespace {

// A form under a dialog: Enter in a field presses the form's Send button; Tab walks the
// fields and buttons; both panels have a cancel button for Escape, the dialog drawn last.
const char* kKeys = R"({
  "objects": [ { "name": "Canvas", "size": [1280, 720], "components": [], "children": [
    { "name": "Form", "size": [600, 500], "components": [ {"type": "Image"} ], "children": [
      { "name": "Account", "pos": [0, 150], "size": [400, 60],
        "components": [ {"type": "InputField", "submitButton": "Canvas/Form/Send"} ] },
      { "name": "Note", "pos": [0, 60], "size": [400, 60], "components": [ {"type": "InputField"} ] },
      { "name": "Send", "pos": [-100, -50], "size": [160, 60], "components": [ {"type": "Image"}, {"type": "Button"} ] },
      { "name": "Off", "pos": [100, -50], "size": [160, 60],
        "components": [ {"type": "Image"}, {"type": "Button", "interactable": false} ] },
      { "name": "Back", "pos": [0, -150], "size": [160, 60],
        "components": [ {"type": "Image"}, {"type": "Button", "cancel": true} ] } ] },
    { "name": "Dialog", "pos": [400, 0], "size": [300, 200], "visible": false,
      "components": [ {"type": "Image"} ], "children": [
      { "name": "Close", "size": [100, 60], "components": [ {"type": "Image"}, {"type": "Button", "cancel": true} ] } ] },
    { "name": "Cover", "pos": [0, -50], "size": [600, 100], "visible": false, "components": [ {"type": "Image"} ] }
  ] } ] })";

struct KeyWorld : World {
  std::map<std::string, int> clicks;
  KeyWorld() : World(kKeys) {
    for (const char* b : {"Canvas/Form/Send", "Canvas/Form/Off", "Canvas/Form/Back", "Canvas/Dialog/Close"})
      get<engine::Button>(b)->addListener([this, b] { ++clicks[b]; });
  }
  engine::UiInput& in() { return engine.input(); }
  std::string focus() {
    if (auto* f = in().focused()) return f->object().path();
    if (auto* b = in().focusedButton()) return b->object().path();
    return "";
  }
};

}  // namespace

TEST(Keyboard, EnterInAFieldPressesItsSubmitButtonUnlessSomethingCoversIt) {
  KeyWorld w;
  ASSERT_TRUE(w.errors.empty()) << w.errors.front();
  w.in().enter();  // nothing focused
  ASSERT_TRUE(w.h.type("Canvas/Form/Account", "knight"));
  w.in().enter();
  EXPECT_EQ(w.clicks["Canvas/Form/Send"], 1);
  ASSERT_TRUE(w.h.type("Canvas/Form/Note", "x"));  // a field without a submit button
  w.in().enter();
  EXPECT_EQ(w.clicks["Canvas/Form/Send"], 1);
  // While a cover lies over the button (a request pending), Enter sends nothing more.
  ASSERT_TRUE(w.h.type("Canvas/Form/Account", "7"));
  w.h.find("Canvas/Cover")->setVisible(true);
  w.in().enter();
  EXPECT_EQ(w.clicks["Canvas/Form/Send"], 1);
  EXPECT_EQ(w.get<engine::InputField>("Canvas/Form/Account")->text(), "knight7");
}

TEST(Keyboard, TabWalksWhatATapReachesAndEnterOrSpacePressTheFocusedButton) {
  KeyWorld w;
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    w.in().tab();
    seen.push_back(w.focus());
  }
  // Not the non-interactable button, not the hidden dialog; round again after the last.
  EXPECT_EQ(seen, (std::vector<std::string>{"Canvas/Form/Account", "Canvas/Form/Note", "Canvas/Form/Send",
                                            "Canvas/Form/Back", "Canvas/Form/Account"}));
  w.in().tab(true);
  EXPECT_EQ(w.focus(), "Canvas/Form/Back");
  w.in().tab(true);
  EXPECT_EQ(w.focus(), "Canvas/Form/Send");
  EXPECT_FALSE(w.get<engine::InputField>("Canvas/Form/Note")->focused());
  w.in().enter();
  w.in().space();
  EXPECT_EQ(w.clicks["Canvas/Form/Send"], 2);
  // A covered button is no stop, and keeps its keys shut while covered.
  w.h.find("Canvas/Cover")->setVisible(true);
  w.in().space();
  EXPECT_EQ(w.clicks["Canvas/Form/Send"], 2);
  w.in().tab();
  EXPECT_EQ(w.focus(), "Canvas/Form/Back");
  // Space in a field is text for the field, not a press; a tap on a field takes the focus.
  ASSERT_TRUE(w.h.type("Canvas/Form/Account", "a"));
  EXPECT_EQ(w.in().focusedButton(), nullptr);
  w.in().space();
  EXPECT_EQ(w.clicks["Canvas/Form/Back"], 0);
}

TEST(Keyboard, EscapePressesTheTopCancelButtonFirst) {
  KeyWorld w;
  w.h.find("Canvas/Dialog")->setVisible(true);
  w.get<engine::Button>("Canvas/Dialog/Close")->addListener([&w] { w.h.find("Canvas/Dialog")->setVisible(false); });
  w.in().escape();
  EXPECT_EQ(w.clicks["Canvas/Dialog/Close"], 1);
  EXPECT_EQ(w.clicks["Canvas/Form/Back"], 0);
  w.in().escape();  // the dialog is gone: the form's own way out
  EXPECT_EQ(w.clicks["Canvas/Form/Back"], 1);
  // A non-interactable cancel button is passed over; a covered top one blocks Escape.
  w.h.find("Canvas/Dialog")->setVisible(true);
  w.get<engine::Button>("Canvas/Dialog/Close")->interactable = false;
  w.in().escape();
  EXPECT_EQ(w.clicks["Canvas/Form/Back"], 2);
  w.h.find("Canvas/Cover")->rect().setAnchoredPosition({0, -150});
  w.h.find("Canvas/Cover")->setVisible(true);
  w.in().escape();
  EXPECT_EQ(w.clicks["Canvas/Form/Back"], 2);
  EXPECT_EQ(w.clicks["Canvas/Dialog/Close"], 1);
}

namespace {

// A screen with a road choice under a result card; the card holds the default and cancel.
const char* kCard = R"({
  "objects": [ { "name": "Canvas", "size": [1280, 720], "components": [], "children": [
    { "name": "Left", "pos": [-300, 0], "size": [160, 90],
      "components": [ {"type": "Image"}, {"type": "Button", "arrowKey": "left", "default": true} ] },
    { "name": "Right", "pos": [300, 0], "size": [160, 90],
      "components": [ {"type": "Image"}, {"type": "Button", "arrowKey": "right"} ] },
    { "name": "Shop", "pos": [0, 250], "size": [160, 90], "components": [ {"type": "Image"}, {"type": "Button"} ] },
    { "name": "Card", "size": [600, 400], "visible": false, "components": [ {"type": "Image"} ], "children": [
      { "name": "Again", "pos": [-150, -100], "size": [200, 90],
        "components": [ {"type": "Image"}, {"type": "Button", "default": true} ] },
      { "name": "Quit", "pos": [150, -100], "size": [200, 90],
        "components": [ {"type": "Image"}, {"type": "Button", "cancel": true} ] } ] }
  ] } ] })";

}  // namespace

TEST(Keyboard, EnterPressesTheTopDefaultArrowsTheirButtonAndFocusComesBack) {
  World w(kCard);
  ASSERT_TRUE(w.errors.empty()) << w.errors.front();
  std::map<std::string, int> clicks;
  for (const char* b : {"Canvas/Left", "Canvas/Right", "Canvas/Card/Again", "Canvas/Card/Quit"})
    w.get<engine::Button>(b)->addListener([&clicks, b] { ++clicks[b]; });
  engine::UiInput& in = w.engine.input();
  in.arrow(engine::UiInput::Arrow::Right);
  in.arrow(engine::UiInput::Arrow::Up);  // no button names it
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"Canvas/Right", 1}}));
  // The card on top: its default and cancel, not the road's; the roads' arrows are covered.
  w.h.find("Canvas/Card")->setVisible(true);
  in.enter();
  in.escape();
  in.arrow(engine::UiInput::Arrow::Left);
  EXPECT_EQ(clicks["Canvas/Card/Again"], 1);
  EXPECT_EQ(clicks["Canvas/Card/Quit"], 1);
  EXPECT_EQ(clicks["Canvas/Left"], 0);
  w.h.find("Canvas/Card")->setVisible(false);
  in.enter();
  EXPECT_EQ(clicks["Canvas/Left"], 1);

  // The focus moves into a panel and comes back to where it was when the panel closes.
  auto focusPath = [&] { return in.focusedButton() ? in.focusedButton()->object().path() : std::string(); };
  in.focus(w.get<engine::Button>("Canvas/Shop"));
  w.h.find("Canvas/Card")->setVisible(true);
  in.focus(w.get<engine::Button>("Canvas/Card/Quit"));
  w.h.find("Canvas/Card")->setVisible(false);
  EXPECT_EQ(focusPath(), "Canvas/Shop");
  // A focused button that a panel covers leaves Enter to the panel's default.
  w.h.find("Canvas/Card")->setVisible(true);
  in.focus(w.get<engine::Button>("Canvas/Left"));
  in.enter();
  EXPECT_EQ(clicks["Canvas/Card/Again"], 2);
  EXPECT_EQ(clicks["Canvas/Left"], 1);
}

// A trigger plays only on an enabled animator that has it; every refusal is one warning.
TEST(AnimatorTest, ATriggerThatCannotPlaySaysWhy) {
  struct Case {
    bool shown;
    const char* trigger;
    const char* played;
    const char* warning;
  };
  const Case cases[] = {
      {true, "Hit", "Hit", nullptr},
      {true, "Nope", "", "Animator on \"A\": no trigger named \"Nope\""},
      {false, "Hit", "", "Animator on \"A\": trigger \"Hit\" ignored because the animator is disabled"},
  };
  for (auto& c : cases) {
    Engine engine{engine::EngineConfig{{}, 1, false}};
    engine::Animator* anim = nullptr;
    engine.registerScene("S", [&](engine::Scene& s) {
      anim = &s.createRoot("A").add<engine::Animator>();
      anim->triggers["Hit"] = {};
      return true;
    });
    Harness h{engine};
    h.load("S");
    anim->object().setVisible(c.shown);
    anim->setTrigger(c.trigger);
    EXPECT_EQ(anim->playing(), c.played) << c.trigger;
    EXPECT_EQ(engine.log().countStartingWith(c.warning ? c.warning : "Animator"), c.warning ? 1u : 0u) << c.trigger;
  }
}

// A knock pushes its object out fast and eases it home by the effect's end, together with
// the effect's own look (a flash here); then the animator asks for no more frames.
TEST(AnimatorTest, AKnockGoesOutFastComesHomeAndThenCostsNoFrames) {
  Engine engine{engine::EngineConfig{{}, 1, false}};
  engine::Animator* anim = nullptr;
  engine.registerScene("S", [&](engine::Scene& s) {
    anim = &s.createRoot("A").add<engine::Animator>();
    engine::Animator::Effect hit;
    hit.duration = 0.4f;
    hit.knock = {-40, 10};
    anim->triggers["Hit"] = hit;
    return true;
  });
  Harness h{engine};
  h.load("S");
  EXPECT_EQ(engine.secondsUntilWork(), std::numeric_limits<double>::infinity()) << "idle before the blow";
  anim->setTrigger("Hit");
  EXPECT_EQ(anim->offset().x, 0) << "it starts at home";
  EXPECT_EQ(engine.secondsUntilWork(), 0) << "a blow in flight asks for frames";
  float peak = 0.4f * engine::Animator::kKnockOut;
  h.frames(1, peak / 2);
  EXPECT_LT(anim->offset().x, -25) << "three quarters out by half of the push";
  h.frames(1, peak / 2);
  EXPECT_FLOAT_EQ(anim->offset().x, -40);
  EXPECT_FLOAT_EQ(anim->offset().y, 10);
  EXPECT_LT(anim->tint().g, 0.6f) << "the flash plays with it";
  h.frames(1, 0.1f);
  EXPECT_LT(anim->offset().x, -20);
  EXPECT_GT(anim->offset().x, -40) << "on its way home";
  h.frames(1, 0.3f);
  EXPECT_EQ(anim->offset().x, 0);
  EXPECT_EQ(anim->offset().y, 0);
  EXPECT_EQ(anim->playing(), "");
  EXPECT_EQ(engine.secondsUntilWork(), std::numeric_limits<double>::infinity()) << "idle again";
}
