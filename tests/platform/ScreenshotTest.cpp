// Offscreen drawing of a whole screen: size, content, repeatability, and that drawing
// leaves the game as it was.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "DemoWorld.h"
#include "engine/platform/Frontend.h"
#include "engine/platform/OffscreenCanvas.h"

using testsupport::DemoWorld;
using testsupport::pixelAt;

namespace {

// Every property a player or the host could read, for every object of the screen.
std::string everything(DemoWorld& w) {
  // Builds one string out of the whole tree, so a test can compare the state before and after
  // drawing with a single equality check. When that check fails, the printed strings show which
  // object differs.
  std::string out;
  w.engine.forEachObject(
      [&](engine::Object& o) {
        out += w.h.describe(o.path()) + "\n";
        // The counters are included as well as the values: a write that puts the same value back
        // would leave the description alike, but could still move a revision, change or fired
        // count.
        if (auto* t = o.get<engine::Text>()) out += " rev " + std::to_string(t->revision()) + "\n";
        if (auto* f = o.get<engine::InputField>())
          out += " changes " + std::to_string(f->changes()) + (f->focused() ? " focused" : "") + "\n";
        if (auto* a = o.get<engine::Animator>()) out += " fired " + std::to_string(a->fired()) + a->playing() + "\n";
      },
      false);
  // Frame count and game time go in too, so drawing that stepped the game would show up even if no
  // object changed.
  out += "frames " + std::to_string(w.engine.frameCount()) + " game " + std::to_string(w.engine.gameTime());
  return out;
}

// Uses EXPECT, since gtest's ASSERT macros return without a value and so do not compile in a
// function that returns one. The caller owns the canvas, and the log it is given belongs to the
// world, which therefore has to be declared first and outlive it.
std::unique_ptr<engine::OffscreenCanvas> canvasFor(DemoWorld& w) {
  std::string error;
  auto c = engine::OffscreenCanvas::create(w.engine.log(), error);
  EXPECT_TRUE(c) << error;
  return c;
}

}  // namespace

TEST(Screenshot, DemoScreenIsFullSizeAndNotBlank) {
  DemoWorld w;
  ASSERT_TRUE(w.errors.empty()) << w.errors.front();
  testsupport::TempFolder out;
  auto file = out.path / "demo.png";
  std::string error;
  ASSERT_TRUE(engine::renderScreenshot(w.engine, file, error)) << error;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  // IMG_Load picks a pixel format to suit the file, so the picture is brought to one known 32-bit
  // layout before its colours are counted. The conversion makes a new surface, which is why both
  // are freed separately.
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(png->w, 1280);
  EXPECT_EQ(png->h, 720);
  // Background, button, label, picture gradient, field, slider, text antialiasing.
  EXPECT_GE(testsupport::distinctColours(png), 20u);
  SDL_FreeSurface(png);
}

TEST(Screenshot, DrawingTwiceGivesTheSamePixelsAndChangesNothing) {
  DemoWorld w;
  w.h.tap("Canvas/Field");  // focus, so that the caret and the focus outline are drawn too
  w.engine.input().pointerMove(w.centre("Canvas/OkBtn"));
  // Taken after the tap and the pointer move, so that their effects belong to the baseline and
  // only what the drawing itself does can make a difference.
  std::string before = everything(w);
  auto first = canvasFor(w);
  first->render(w.engine);
  // A second canvas drawn twice is set against a first drawn once, so the comparison covers a
  // fresh frame against a repeated one as well as one canvas against another.
  auto second = canvasFor(w);
  second->render(w.engine);
  second->render(w.engine);  // with everything cached
  SDL_Surface* a = first->surface();
  SDL_Surface* b = second->surface();
  // The memcmp below reads h * pitch bytes from both buffers, so their sizes have to agree before
  // it runs.
  ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
  EXPECT_EQ(std::memcmp(a->pixels, b->pixels, std::size_t(a->h * a->pitch)), 0);
  EXPECT_EQ(everything(w), before);
}

TEST(Screenshot, ShowsTheWidgetsWhereTheyAre) {
  DemoWorld w;
  auto c = canvasFor(w);
  c->render(w.engine);
  SDL_Surface* s = c->surface();
  // Canvas (x, y) is pixel (x + 640, 360 - y).
  struct Case {
    const char* what;
    int x, y;
    Uint32 expected;  // 0xAARRGGBB
  } cases[] = {
      {"background", 20, 700, 0xFF203040},
      {"button body (white normal colour keeps the image colour)", 640 - 100, 360 - 150 + 30, 0xFF3080FF},
      {"button corner is rounded away", 640 - 119, 360 - 150 - 44, 0xFF203040},
      {"transparent blocker draws nothing", 1040, 360 + 200, 0xFF203040},
      {"shaking box at rest", 240, 360 + 150, 0xFF00FF00},
  };
  // Example of the mapping: the button body is sampled at pixel (540, 240), which is canvas (-100,
  // 120), and its corner at pixel (521, 166), which is canvas (-119, 194).
  for (auto& k : cases) {
    EXPECT_EQ(pixelAt(s, k.x, k.y), k.expected) << k.what;
  }
  // Colours that come out of blending, compared by their leading channel.
  auto rgb = [&](int x, int y) {
    Uint32 p = pixelAt(s, x, y);
    // Shifts bind tighter than &, so each channel is moved down first and masked afterwards; alpha
    // is dropped.
    return std::array<int, 3>{int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
  };
  auto off = rgb(1040 - 90, 360 + 50 + 30);
  // In numbers: 255 * 0.6 * 0.55 is 84.15 and 32 * 0.45 is 14.4, together 98.55, so a red channel
  // from 96 to 101 passes.
  EXPECT_NEAR(off[0], 255 * 0.6 * 0.55 + 0x20 * 0.45, 3);  // disabledColor 0.6 at alpha 0.55 over the background
  auto picLeft = rgb(640 - 400 - 98, 360 - 150);
  EXPECT_GT(picLeft[0], 200);
  EXPECT_LT(picLeft[2], 40);
  // The two samples lie at mirrored places, pixel x 350 and 930 on row 590, so one falls in the
  // filled part of the slider and the other in the part still empty.
  auto fill = rgb(640 - 290, 360 + 230);
  auto back = rgb(640 + 290, 360 + 230);
  EXPECT_GT(fill[1], 150);  // green fill
  EXPECT_LT(back[1], 80);   // dark back
}

TEST(Screenshot, RichTextDrawsItsColouredRun) {
  DemoWorld w;
  auto c = canvasFor(w);
  c->render(w.engine);
  SDL_Surface* s = c->surface();
  // "Rich" covers canvas x 250..550, y 70..230; count red and white pixels in it.
  int red = 0, white = 0;
  // The y axis flips, so the upper canvas bound gives the first row: rows 130 to 289 and columns
  // 890 to 1189.
  for (int y = 360 - 230; y < 360 - 70; ++y)
    for (int x = 640 + 250; x < 640 + 550; ++x) {
      Uint32 p = pixelAt(s, x, y);
      int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
      // The limits are strict enough that antialiased edge pixels, being mixtures with the
      // background, mostly count as neither colour. No pixel can count as both, since red needs
      // green below 60 and white needs it above 230.
      if (r > 200 && g < 60 && b < 60) ++red;
      if (r > 230 && g > 230 && b > 230) ++white;
    }
  EXPECT_GT(red, 20);
  EXPECT_GT(white, 200);
}

TEST(Screenshot, AnUnwritableFileIsAnErrorNamingTheFile) {
  DemoWorld w;
  std::string error;
  EXPECT_FALSE(engine::renderScreenshot(w.engine, "/nonexistent-folder/x.png", error));
  EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
}

TEST(Screenshot, AMissingPictureFileIsLoggedAndDrawnAsItsColour) {
  DemoWorld w;
  auto* pic = w.get<engine::Image>("Canvas/Pic");
  pic->picture = {"Test/broken", w.temp.path / "not-there.png"};
  pic->color = {1, 1, 0, 1};
  // Emptied here so that the line count at the end covers nothing but the two renders.
  w.engine.log().clear();
  auto c = canvasFor(w);
  c->render(w.engine);
  c->render(w.engine);
  // Colour {1, 1, 0, 1} is full red, full green, no blue and opaque, which reads FFFFFF00 in ARGB
  // order.
  EXPECT_EQ(pixelAt(c->surface(), 640 - 400, 360 - 150), 0xFFFFFF00u);
  auto& lines = w.engine.log().lines();
  ASSERT_EQ(lines.size(), 1u) << "logged once, not every frame";
  EXPECT_NE(lines[0].text.find("not-there.png"), std::string::npos) << lines[0].text;
}

TEST(Screenshot, OddValuesInTheTreeAreDrawnAsWellAsTheyCanWithoutHarm) {
  DemoWorld w;
  auto* rich = w.get<engine::Text>("Canvas/Rich");
  auto* field = w.get<engine::InputField>("Canvas/Field");
  auto* image = w.get<engine::Image>("Canvas/Off");
  auto* bar = w.get<engine::Slider>("Canvas/Bar");
  auto& label = *w.h.find("Canvas/OkBtn/Label");
  struct Case {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"broken UTF-8 and control characters", [&] { rich->setText("ok \xff\xfe\x01 <color=#zz>x</color> \xe4\xbd"); }},
      {"a huge font", [&] { rich->fontSize = 1e9f; }},
      {"a negative font", [&] { rich->fontSize = -5; }},
      {"a not-a-number font", [&] { rich->fontSize = std::nanf(""); }},
      {"a very long unbroken line", [&] { rich->setText(std::string(5000, 'W')); }},
      {"no room at all", [&] { label.rect().setSize({0, 0}); }},
      {"a negative size", [&] { label.rect().setSize({-50, -20}); }},
      {"colours out of range", [&] { image->color = {7, -3, 0.5f, 2}; }},
      {"a radius larger than the shape", [&] { image->cornerRadius = 1e6f; }},
      {"a slider without a range", [&] { bar->setMaxValue(-1); }},
      {"a field typed full of emoji", [&] { field->setText("\xf0\x9f\x98\x80\xf0\x9f\x98\x80 and more"); }},
  };
  std::string error;
  auto canvas = engine::OffscreenCanvas::create(w.engine.log(), error);
  ASSERT_TRUE(canvas) << error;
  // Nothing is reset between cases, so each starts from the tree the earlier ones left: the long
  // line, for one, is set while the font size is still not a number. The second render repeats the
  // case with whatever the first one cached. SUCCEED checks nothing; a case fails here by crashing
  // or hanging.
  for (auto& k : cases) {
    k.act();
    canvas->render(w.engine);
    canvas->render(w.engine);
    SUCCEED() << k.what;
  }
  // After all the cases the rest of the screen must still be drawn, not just a flat background.
  EXPECT_GE(testsupport::distinctColours(canvas->surface()), 10u);
}
