/*
 * Checks, measures, splits and cuts UTF-8 byte strings. sanitizeUtf8 and utf8Chars step through
 * the text with validSeq, while utf16Length and truncateUtf16 look only at the bit pattern of each
 * byte, so their counts hold for text that is already valid.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
// Length of the valid sequence starting at s[i], or 0.
std::size_t validSeq(std::string_view s, std::size_t i) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n;
  unsigned cp;
  if ((c & 0xE0) == 0xC0) n = 2, cp = c & 0x1F;
  else if ((c & 0xF0) == 0xE0) n = 3, cp = c & 0x0F;
  else if ((c & 0xF8) == 0xF0) n = 4, cp = c & 0x07;
  else return 0;
  // Must come before the loop, which reads up to s[i + n - 1].
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  static const unsigned minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, surrogates and values past U+10FFFF. C0 80 decodes to 0, below the
  // two-byte minimum 0x80, so it gives 0.
  if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}
}  // namespace

std::string sanitizeUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = validSeq(s, i);
    if (n == 0) {
      // Steps one byte per refusal, so a cut-off E2 82 becomes two U+FFFD.
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::size_t utf16Length(std::string_view s) {
  std::size_t units = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++units;   // a lead byte starts a code point
    if ((c & 0xF8) == 0xF0) ++units;   // four-byte sequences need a surrogate pair
  }
  return units;
}

std::vector<std::string> utf8Chars(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = validSeq(s, i);
    if (n == 0) n = 1;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

void truncateUtf16(std::string& s, std::size_t units) {
  std::size_t used = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) == 0x80) continue;  // inside a code point
    std::size_t need = (c & 0xF8) == 0xF0 ? 2 : 1;
    // Here i is at a lead byte, so erasing from it leaves whole code points. With units 2, "a"
    // uses 1 and an emoji after it needs 2; 3 > 2 leaves "a".
    if (used + need > units) {
      s.erase(i);
      return;
    }
    used += need;
  }
}

}  // namespace engine
