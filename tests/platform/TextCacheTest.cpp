// Text textures are remade only for the texts that changed.
#include <gtest/gtest.h>

#include "DemoWorld.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/OffscreenCanvas.h"
#include "engine/platform/Painter.h"

TEST(TextCache, AFrameRendersOnlyTheTextsThatChanged) {
  testsupport::DemoWorld w;
  std::string error;
  auto canvas = engine::OffscreenCanvas::create(w.engine.log(), error);
  ASSERT_TRUE(canvas) << error;
  // The counter runs on over the canvas's whole life, so the checks below compare differences
  // between two readings, not the reading itself.
  auto renders = [&] { return canvas->painter().texts().renders(); };
  canvas->render(w.engine);
  auto first = renders();
  EXPECT_EQ(first, 4u) << "OK, the rich label, the placeholder and the dots";
  canvas->render(w.engine);
  EXPECT_EQ(renders(), first) << "nothing changed, nothing rendered";

  struct Case {
    const char* change;
    std::function<void(testsupport::DemoWorld&)> act;
    // How many text textures the next frame may make: 1 for the changed text alone, 0 where the
    // existing texture can be used again, 4 when every text on the screen is affected.
    std::uint64_t rendered;
  } cases[] = {
      {"a label's text", [](auto& w) { w.template get<engine::Text>("Canvas/Rich")->setText("Lv: 4"); }, 1},
      {"a label's colour", [](auto& w) { w.template get<engine::Text>("Canvas/Rich")->color = {1, 1, 0, 1}; }, 1},
      {"a label's width", [](auto& w) { w.h.find("Canvas/Rich")->rect().setSize({200, 160}); }, 1},
      {"a label's position", [](auto& w) { w.h.find("Canvas/Rich")->rect().setAnchoredPosition({0, 300}); }, 0},
      {"a field's text", [](auto& w) { w.template get<engine::InputField>("Canvas/Field")->setText("Ann"); }, 1},
      {"the same text again", [](auto& w) { w.template get<engine::Text>("Canvas/Rich")->setText("Lv: 4"); }, 0},
      {"a blink of the caret", [](auto& w) { w.engine.input().focus(w.template get<engine::InputField>("Canvas/Pass")); }, 0},
      // A page's fallback font arrives: what was drawn with boxes meanwhile is drawn again.
      {"a fallback font's arrival", [](auto&) { engine::FontLibrary::fallbackArrived(); }, 4},
  };
  // The order matters, as changes add up: "the same text again" expects 0 only because the first
  // case already set "Lv: 4". Rendering after each case also brings the cache up to date, so no
  // case pays for the one before it.
  for (auto& k : cases) {
    auto before = renders();
    k.act(w);
    canvas->render(w.engine);
    EXPECT_EQ(renders() - before, k.rendered) << k.change;
  }

  // A label and a field on one object keep a texture each.
  w.h.find("Canvas/Field")->add<engine::Text>().setText("label");
  canvas->render(w.engine);
  // Read after the frame that first draws the new label. If the label and the field shared one
  // cache entry, each would push the other out and the count would grow with both frames that
  // follow.
  auto both = renders();
  canvas->render(w.engine);
  canvas->render(w.engine);
  EXPECT_EQ(renders(), both);
}
