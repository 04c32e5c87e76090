// Characters the game's own font lacks are drawn with a font that has them, never as boxes.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FontLibrary.h"

namespace {

// The pixels of `text` drawn by the spans the library chose, as alpha bytes per row.
std::vector<Uint8> alphaOf(engine::FontLibrary& fonts, const std::string& text) {
  std::vector<Uint8> out;
  for (auto& span : fonts.spans(text, 32, false)) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(span.font, std::string(span.text).c_str(), SDL_Color{0, 0, 0, 255});
    if (!s) continue;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) out.push_back(Uint8(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] >> 24));
    SDL_FreeSurface(s);
  }
  return out;
}

}  // namespace

TEST(FontFallback, HanAndEmojiComeFromFontsThatHaveThemInWholeCharacters) {
  engine::Log log;
  engine::FontLibrary fonts(log);
  TTF_Font* main = fonts.font(32, false);
  ASSERT_NE(main, nullptr);
  // "Li" 李小龙, then a smile and a thumb with its skin tone (one character of two code points).
  const std::string han = "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99", smile = "\xF0\x9F\x99\x82",
                    thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";
  const std::string text = "Ab " + han + smile + thumb;
  auto spans = fonts.spans(text, 32, false);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].text, "Ab ");
  EXPECT_EQ(spans[0].font, main);
  EXPECT_EQ(spans[1].text, han);
  EXPECT_NE(spans[1].font, main);
  EXPECT_TRUE(TTF_GlyphIsProvided32(spans[1].font, 0x674E));
  EXPECT_EQ(spans[1].scale, 1.0f);
  EXPECT_EQ(spans[2].text, smile + thumb);
  // The colour emoji face holds large bitmaps only: scaled down to the main face's height.
  EXPECT_LT(spans[2].scale, 1.0f);
  EXPECT_TRUE(log.lines().empty());

  // Boxes would draw two different characters alike; real glyphs differ.
  EXPECT_NE(alphaOf(fonts, "\xE6\x9D\x8E"), alphaOf(fonts, "\xE5\xB0\x8F"));
  // Plain text stays in one piece of the main font.
  auto plain = fonts.spans("Twelve Heroes", 32, true);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].font, fonts.font(32, true));
}
