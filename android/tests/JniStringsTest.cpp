// UTF-8 <-> UTF-16 at the Java boundary: valid text crosses unchanged, and every kind of
// bad input turns into U+FFFD instead of reaching the VM.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "android/jni/JniStrings.h"

namespace {

using android_bridge::utf16ToUtf8;
using android_bridge::utf8ToUtf16;

struct Utf8Case {
  const char* name;
  // A std::string carries its length, so the row with a NUL passes an explicit count of 3; built
  // from the bare literal it would end after the a.
  std::string utf8;
  std::u16string utf16;
};

// A byte that cannot belong to a valid sequence gives its own U+FFFD, while a cut-off but so far
// valid prefix gives one for the whole: C0 AF yields two, E4 BD followed by z yields one and then
// the z.
TEST(JniStrings, Utf8ToUtf16) {
  const std::vector<Utf8Case> cases = {
      {"ascii", "Talvo_Start", u"Talvo_Start"},
      {"empty", "", u""},
      {"two-byte", "caf\xc3\xa9", u"caf\u00e9"},
      {"chinese", "当前没有网络！", u"当前没有网络！"},
      {"outside the BMP", "a😀b", u"a\U0001F600b"},
      {"highest code point", "\xf4\x8f\xbf\xbf", u"\U0010FFFF"},
      {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"lone continuation byte", "a\x80z", u"a\uFFFDz"},
      {"invalid lead byte", "\xff", u"\uFFFD"},
      {"truncated at the end", "ok\xe4\xbd", u"ok\uFFFD"},
      {"truncated before ascii", "\xe4\xbdz", u"\uFFFDz"},
      {"truncated before a new lead", "\xe4\xe4\xbd\xa0", u"\uFFFD\u4f60"},
      {"overlong slash", "\xc0\xaf", u"\uFFFD\uFFFD"},
      {"overlong three-byte", "\xe0\x80\xaf", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.name;
}

// The table is read the other way here: utf16 is the input and utf8 the expected result. An
// unpaired surrogate becomes EF BF BD, the UTF-8 form of U+FFFD, so DE00 followed by D83D gives it
// twice.
TEST(JniStrings, Utf16ToUtf8) {
  const std::vector<Utf8Case> cases = {
      {"ascii", "LoginResult", u"LoginResult"},
      {"chinese", "用户名已存在", u"用户名已存在"},
      {"surrogate pair", "😀", u"\U0001F600"},
      {"lone high surrogate", "a\xef\xbf\xbd" "b", std::u16string{u'a', char16_t(0xD83D), u'b'}},
      {"lone low surrogate at the end", "a\xef\xbf\xbd", std::u16string{u'a', char16_t(0xDE00)}},
      {"pair in the wrong order", "\xef\xbf\xbd\xef\xbf\xbd", std::u16string{char16_t(0xDE00), char16_t(0xD83D)}},
  };
  for (const auto& c : cases) EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << c.name;
}

}  // namespace
