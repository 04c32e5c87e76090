// Where the game's font files come from: what fontconfig found once is remembered and read
// again without it, as long as it still is the game's font.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "DemoWorld.h"
#include "engine/core/Log.h"
#include "engine/platform/FontLibrary.h"

namespace {

// A file that can't be opened reads as an empty string, so a missing list shows up as a failed
// comparison.
std::string textOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the old content. The temporary stream closes at the end of the statement, so the text
// is on file before the next library opens it.
void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

int warnings(const engine::Log& log) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.level == engine::LogLevel::Warning;
  return n;
}

// Member order matters: list is built from temp.path. No list file exists until a test or a
// library writes one.
struct Fonts {
  testsupport::TempFolder temp;
  std::filesystem::path list = temp.path / "fonts.json";
  std::filesystem::path regular, bold;  // what fontconfig gives
  Fonts() {
    // The message is not looked at; tests recognise a failed search by an empty path and skip.
    std::string error;
    regular = engine::FontLibrary::locate(false, error);
    bold = engine::FontLibrary::locate(true, error);
  }
  // What fontconfig would write, with the regular face copied elsewhere: a library that
  // reads the copy read the list.
  std::filesystem::path copyOfRegular() {
    auto copy = temp.path / "copy.ttf";
    // Throws if the copy already exists, so call this once per object.
    std::filesystem::copy_file(regular, copy);
    return copy;
  }
};

}  // namespace

// The first library starts without a list and must write one; the second starts from an edited
// list and must follow it.
TEST(FontLibrary, RemembersWhatFontconfigFoundAndReadsItFromThereNextTime) {
  Fonts f;
  if (f.regular.empty() || f.bold.empty()) GTEST_SKIP() << "fontconfig knows no DejaVu Sans here";
  engine::Log log;
  log.setEcho(false);
  {
    // The inner scope destroys the library before the list is read back.
    engine::FontLibrary fonts(log, {}, f.list);
    ASSERT_NE(fonts.font(20, false), nullptr);
    ASSERT_NE(fonts.font(20, true), nullptr);
    EXPECT_EQ(fonts.fileOf(false), f.regular);
  }
  // The comparison is byte for byte, including key order and the final newline.
  EXPECT_EQ(textOf(f.list), "{\"bold\":\"" + f.bold.string() + "\",\"regular\":\"" + f.regular.string() + "\"}\n");

  auto copy = f.copyOfRegular();
  // Fontconfig would give the original path, so a library that reports the copy can only have
  // taken it from this list.
  write(f.list, "{\"bold\":\"" + f.bold.string() + "\",\"regular\":\"" + copy.string() + "\"}\n");
  std::string before = textOf(f.list);
  {
    engine::FontLibrary fonts(log, {}, f.list);
    ASSERT_NE(fonts.font(20, false), nullptr);
    EXPECT_EQ(fonts.fileOf(false), copy);
    EXPECT_EQ(fonts.fileOf(true), f.bold);
    // Characters the face lacks still come from the fonts fontconfig offers for them.
    const std::string li = "\xE6\x9D\x8E", smile = "\xF0\x9F\x99\x82";
    auto spans = fonts.spans("Li " + li + smile, 20, false);
    // The three spans are the Latin text with its space, the Han character and the emoji.
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_NE(spans[1].font, fonts.font(20, false));
    EXPECT_TRUE(TTF_GlyphIsProvided32(spans[1].font, 0x674E));
    EXPECT_NE(spans[2].font, spans[1].font);
  }
  EXPECT_EQ(textOf(f.list), before);  // nothing new: not written
  // The log is shared by both libraries, so neither the missing list nor the remembered one may
  // warn.
  EXPECT_EQ(warnings(log), 0);
}

TEST(FontLibrary, ARememberedFileThatIsGoneOrAnotherFontOrABrokenListFallsBackToFontconfig) {
  Fonts f;
  if (f.regular.empty() || f.bold.empty()) GTEST_SKIP() << "fontconfig knows no DejaVu Sans here";
  struct Case {
    const char* what;
    // The exact count of warnings expected: a file that has vanished is passed over silently,
    // while a wrong file or unreadable list warns once.
    std::string list;
    int warnings;
  };
  // This file exists, so the case tests a failed font load and not a missing path.
  auto notAFont = f.temp.path / "notes.txt";
  write(notAFont, "not a font");
  const Case cases[] = {
      {"a file that is gone", "{\"regular\":\"" + (f.temp.path / "gone.ttf").string() + "\"}", 0},
      {"a file that is not a font", "{\"regular\":\"" + notAFont.string() + "\"}", 1},
      {"the bold face named as the regular one", "{\"regular\":\"" + f.bold.string() + "\"}", 1},
      {"a list that is not JSON", "DejaVuSans.ttf", 1},
      {"a name that is not a string", "{\"regular\":42}", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Overwrites what the previous case left in the list, and the new log below starts its count
    // from zero.
    write(f.list, k.list);
    engine::Log log;
    log.setEcho(false);
    {
      engine::FontLibrary fonts(log, {}, f.list);
      ASSERT_NE(fonts.font(20, false), nullptr);
      EXPECT_EQ(fonts.fileOf(false), f.regular);
      // The bold face belongs to the same family, so this check alone wouldn't catch it; the file
      // comparison above does.
      EXPECT_STREQ(TTF_FontFaceFamilyName(fonts.font(20, false)), "DejaVu Sans");
    }
    EXPECT_EQ(warnings(log), k.warnings);
    // None of the bad lists contains this path, so finding it shows that the list was rewritten
    // with the fallback's result.
    EXPECT_NE(textOf(f.list).find(f.regular.string()), std::string::npos);
  }
}
