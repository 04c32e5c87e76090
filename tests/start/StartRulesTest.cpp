// The start screen's plain rules.
#include <gtest/gtest.h>

#include "engine/core/Providers.h"
#include "game/screens/start/StartRules.h"

namespace {

TEST(StartRules, RegistrationCodeCountsUtf16UnitsAndChecksLengthFirst) {
  struct Case {
    const char* account;
    const char* password;
    const char* again;
    int code;
  };
  // Six units is the limit, and it holds for the repeat too: "123456" with an empty repeat is too
  // short, not different. "abcde" with "12345" and "99999" breaks both rules and gets the length
  // code.
  const Case cases[] = {
      {"abcdef", "123456", "123456", game::kRegValid},
      {"abcdef", "123456", "123457", game::kRegPasswordsDiffer},
      {"abcdef", "Passwd", "passwd", game::kRegPasswordsDiffer},
      {"abcde", "12345", "99999", game::kRegTooShort},
      {"", "", "", game::kRegTooShort},
      {"abcdef", "123456", "", game::kRegTooShort},
      // Three characters of two UTF-16 units each are six units.
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "123456", "123456", game::kRegValid},
      // Five characters of three UTF-8 bytes are five units: too short.
      {"\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D", "123456", "123456", game::kRegTooShort},
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::registrationCode(c.account, c.password, c.again), c.code) << c.account << "/" << c.password;
}

TEST(StartRules, BlankNames) {
  // Blank covers more than ASCII spaces, while blanks around a letter, as in " Bo ", do not make a
  // name blank.
  for (const char* blank : {"", " ", "\t\n", "\xC2\xA0", "\xE3\x80\x80 "}) EXPECT_TRUE(game::isBlankName(blank)) << blank;
  for (const char* name : {"a", " Bo ", "\xE5\x90\x8D", "_"}) EXPECT_FALSE(game::isBlankName(name)) << name;
}

TEST(StartRules, TheDrawEndsEvenWhenNoOtherNameExists) {
  engine::Random random(3);
  // With an empty list there is nothing to draw, so the current name comes back.
  EXPECT_EQ(game::drawDefaultName({}, "Zed", random), "Zed");
  // Each entry equals the current name, so a loop that draws until the name differs would never
  // end here.
  EXPECT_EQ(game::drawDefaultName({"Zed", "Zed"}, "Zed", random), "Zed");
  // One different name is enough, and it must be found even when "Zed" is drawn first.
  EXPECT_EQ(game::drawDefaultName({"Zed", "Amy"}, "Zed", random), "Amy");
}

}  // namespace
