// Canvas-to-output mapping and line breaking, without a renderer.
#include <gtest/gtest.h>

#include "engine/platform/CanvasView.h"
#include "engine/platform/TextLayout.h"

using engine::CanvasView;
using engine::PixelRect;
using engine::TextLayout;
using engine::TextRun;
using engine::Vec2;

TEST(CanvasView, MapsCanvasToOutputPixelsWithLetterboxing) {
  struct Case {
    int w, h;
    float scale;
    PixelRect viewport;
  } cases[] = {
      {1280, 720, 1, {0, 0, 1280, 720}},
      {2560, 1440, 2, {0, 0, 2560, 1440}},
      {1920, 1200, 1.5f, {0, 60, 1920, 1080}},  // bars above and below
      {1000, 1000, 1000.0f / 1280, {0, 219, 1000, 562}},
      {2000, 720, 1, {360, 0, 1280, 720}},      // bars left and right
  };
  for (auto& k : cases) {
    CanvasView v(k.w, k.h);
    EXPECT_FLOAT_EQ(v.scale(), k.scale) << k.w << "x" << k.h;
    EXPECT_EQ(v.viewport(), k.viewport) << k.w << "x" << k.h;
    // The centre of the canvas is the centre of the output; round trips are exact.
    Vec2 c = v.toPixels(Vec2{0, 0});
    EXPECT_FLOAT_EQ(c.x, k.w / 2.0f);
    EXPECT_FLOAT_EQ(c.y, k.h / 2.0f);
    Vec2 back = v.toCanvas(v.toPixels(Vec2{-300, 125}));
    EXPECT_NEAR(back.x, -300, 1e-3);
    EXPECT_NEAR(back.y, 125, 1e-3);
  }
}

TEST(CanvasView, At1280x720APointIsXMinus640And360MinusY) {
  CanvasView v(1280, 720);
  struct Case {
    Vec2 pixel, canvas;
  } cases[] = {{{0, 0}, {-640, 360}}, {{1280, 720}, {640, -360}}, {{640, 360}, {0, 0}}, {{100, 600}, {-540, -240}}};
  for (auto& k : cases) {
    Vec2 c = v.toCanvas(k.pixel);
    EXPECT_FLOAT_EQ(c.x, k.canvas.x);
    EXPECT_FLOAT_EQ(c.y, k.canvas.y);
  }
  // y up on the canvas, down in pixels: a rectangle's top edge is its y + h.
  EXPECT_EQ(v.toPixels(engine::Rect{-100, 50, 200, 100}), (PixelRect{540, 210, 200, 100}));
  EXPECT_EQ(CanvasView(0, 0).viewport(), (PixelRect{0, 0, 0, 0}));
}

namespace {

// Every character is 10 pixels wide: widths are easy to state.
int tenEach(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return 10 * n;
}

std::vector<std::string> lineTexts(const std::vector<engine::TextLine>& lines) {
  std::vector<std::string> out;
  for (auto& l : lines) {
    std::string s;
    for (auto& p : l.pieces) s += p.text;
    out.push_back(s);
  }
  return out;
}

}  // namespace

TEST(TextLayout, BreaksLinesByTheUnicodeRulesAndSplitsLongWordsBetweenCharacters) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* text;
    int width;
    Lines lines;
  } cases[] = {
      {"hello world", 0, {"hello world"}},
      {"hello world", 110, {"hello world"}},
      {"hello world", 100, {"hello", "world"}},
      {"one two three four", 90, {"one two", "three", "four"}},
      {"a\nb c", 0, {"a", "b c"}},
      {"a\n\nb", 100, {"a", "", "b"}},
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
      {"x abcdefghij", 40, {"x", "abcd", "efgh", "ij"}},
      {"\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c", 20, {"\xe4\xbd\xa0\xe5\xa5\xbd", "\xe4\xb8\x96\xe7\x95\x8c"}},
      {"", 100, {""}},
      {"trailing   ", 80, {"trailing"}},
      {"ab-cd", 30, {"ab-", "cd"}},  // a line may end after a hyphen
      // A thumb with its skin tone is one character (two code points, 20 wide): never split.
      {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 30,
       {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"}},
  };
  for (auto& k : cases) {
    auto lines = TextLayout::layout({TextRun{k.text, std::nullopt}}, k.width, tenEach);
    EXPECT_EQ(lineTexts(lines), k.lines) << '"' << k.text << "\" in " << k.width;
    if (k.width <= 0) continue;
    for (auto& l : lines) EXPECT_LE(l.width, k.width) << k.text;
  }
}

TEST(TextLayout, KeepsRunColoursAndMergesPiecesOfOneColour) {
  engine::Color red{1, 0, 0, 1};
  std::vector<TextRun> runs = {{"Lv: ", std::nullopt}, {"+3", red}, {" up", std::nullopt}};
  auto lines = TextLayout::layout(runs, 0, tenEach);
  ASSERT_EQ(lines.size(), 1u);
  auto& p = lines[0].pieces;
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].text, "Lv: ");
  EXPECT_EQ(p[1].text, "+3");
  EXPECT_EQ(p[1].color, red);
  EXPECT_EQ(p[1].x, 40);
  EXPECT_EQ(p[2].text, " up");
  EXPECT_EQ(p[2].x, 60);
  EXPECT_EQ(lines[0].width, 90);

  // A word made of two runs stays together, colours and all.
  auto wrapped = TextLayout::layout({{"aaaa bb", std::nullopt}, {"cc", red}}, 50, tenEach);
  EXPECT_EQ(lineTexts(wrapped), (std::vector<std::string>{"aaaa", "bbcc"}));
  ASSERT_EQ(wrapped[1].pieces.size(), 2u);
  EXPECT_EQ(wrapped[1].pieces[1].color, red);
}
