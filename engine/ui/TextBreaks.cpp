#include "engine/ui/TextBreaks.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#endif

#include <algorithm>
#include <cstdint>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
// In a page the browser's own Unicode rules serve (Intl.Segmenter, and the emoji properties
// of its regular expressions) instead of ICU, which a page would have to download whole.
// Writes the byte offsets of the grapheme clusters' starts and the text's size into `out`;
// returns their count, or -1 when the browser has no segmenter or `max` is too small.
EM_JS(int, pageGraphemes, (const char* utf8, int size, int* out, int max), {
  if (typeof Intl === 'undefined' || !Intl.Segmenter || typeof TextDecoder === 'undefined') return -1;
  const text = new TextDecoder().decode(HEAPU8.subarray(utf8, utf8 + size));
  const encoder = new TextEncoder();
  let n = 0;
  let at = 0;
  for (const part of new Intl.Segmenter(undefined, {granularity: 'grapheme'}).segment(text)) {
    if (n >= max) return -1;
    HEAP32[(out >> 2) + n++] = at;
    at += encoder.encode(part.segment).length;
  }
  if (n >= max) return -1;
  HEAP32[(out >> 2) + n++] = at;
  return n;
});

// (The backslash of the property escapes is spelt as a character code: the build keeps this
// code in a form where a backslash would be read as an escape of its own.)
EM_JS(int, pageEmojiPresentation, (int codePoint), {
  try {
    const p = String.fromCharCode(92) + 'p';
    return new RegExp(p + '{Emoji_Presentation}|' + p + '{Regional_Indicator}', 'u').test(String.fromCodePoint(codePoint)) ? 1 : 0;
  } catch (e) {
    return 0;
  }
});

std::vector<std::size_t> characterBoundaries(std::string_view utf8) {
  std::vector<int> found(utf8.size() + 1);
  int n = pageGraphemes(utf8.data(), int(utf8.size()), found.data(), int(found.size()));
  return n < 0 ? std::vector<std::size_t>() : std::vector<std::size_t>(found.begin(), found.begin() + n);
}

// The browser has no line-break segmenter: the rule below (after a space) serves.
std::vector<std::size_t> lineBoundaries(std::string_view) { return {}; }

bool emojiPresentation(char32_t codePoint) { return pageEmojiPresentation(int(codePoint)) == 1; }
#else
// The boundaries an ICU iterator of `kind` finds, or none when it cannot be made.
std::vector<std::size_t> boundaries(UBreakIteratorType kind, std::string_view utf8) {
  std::vector<std::size_t> out;
  UErrorCode status = U_ZERO_ERROR;
  UText* text = utext_openUTF8(nullptr, utf8.data(), std::int64_t(utf8.size()), &status);
  UBreakIterator* it = U_SUCCESS(status) ? ubrk_open(kind, "", nullptr, 0, &status) : nullptr;
  if (it && U_SUCCESS(status)) ubrk_setUText(it, text, &status);
  if (it && U_SUCCESS(status)) {
    for (int32_t p = ubrk_first(it); p != UBRK_DONE; p = ubrk_next(it)) out.push_back(std::size_t(p));
  }
  if (it) ubrk_close(it);
  if (text) utext_close(text);
  if (!U_SUCCESS(status)) out.clear();
  return out;
}

std::vector<std::size_t> characterBoundaries(std::string_view utf8) { return boundaries(UBRK_CHARACTER, utf8); }
std::vector<std::size_t> lineBoundaries(std::string_view utf8) { return boundaries(UBRK_LINE, utf8); }

bool emojiPresentation(char32_t codePoint) {
  return u_hasBinaryProperty(UChar32(codePoint), UCHAR_EMOJI_PRESENTATION) ||
         u_hasBinaryProperty(UChar32(codePoint), UCHAR_REGIONAL_INDICATOR);
}
#endif

}  // namespace

std::vector<std::size_t> graphemeBounds(std::string_view utf8) {
  if (utf8.empty()) return {0};
  std::vector<std::size_t> out;
  // Plain ASCII, the most of our text: every byte is a character, but for CR LF.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (unsigned char)c < 0x80; })) {
    for (std::size_t i = 0; i < utf8.size(); ++i)
      if (i == 0 || utf8[i - 1] != '\r' || utf8[i] != '\n') out.push_back(i);
    out.push_back(utf8.size());
    return out;
  }
  out = characterBoundaries(utf8);
  if (!out.empty()) return out;
  std::size_t at = 0;
  for (auto& ch : utf8Chars(utf8)) {
    out.push_back(at);
    at += ch.size();
  }
  out.push_back(at);
  return out;
}

void popLastGrapheme(std::string& utf8) {
  if (utf8.empty()) return;
  std::vector<std::size_t> bounds = graphemeBounds(utf8);
  utf8.resize(bounds.size() >= 2 ? bounds[bounds.size() - 2] : 0);
}

std::vector<std::size_t> lineBreaks(std::string_view utf8) {
  if (utf8.empty()) return {0};
  std::vector<std::size_t> out = lineBoundaries(utf8);
  if (!out.empty() && out.front() == 0) out.erase(out.begin());
  if (!out.empty()) return out;
  for (std::size_t i = 0; i < utf8.size(); ++i)
    if (utf8[i] == ' ' || utf8[i] == '\n') out.push_back(i + 1);
  if (out.empty() || out.back() != utf8.size()) out.push_back(utf8.size());
  return out;
}

char32_t firstCodePoint(std::string_view s) {
  auto byte = [&](std::size_t i) { return i < s.size() ? char32_t((unsigned char)s[i]) : 0x80; };
  char32_t lead = byte(0);
  if (lead < 0xC0) return lead;
  if (lead < 0xE0) return ((lead & 0x1F) << 6) | (byte(1) & 0x3F);
  if (lead < 0xF0) return ((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  return ((lead & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
}

bool isEmojiCluster(std::string_view cluster) {
  if (cluster.empty()) return false;
  char32_t first = firstCodePoint(cluster);
  if (emojiPresentation(first)) return true;
  // U+FE0F (emoji presentation) and U+20E3 (keycap) in UTF-8.
  return cluster.find("\xEF\xB8\x8F") != std::string_view::npos || cluster.find("\xE2\x83\xA3") != std::string_view::npos;
}

}  // namespace engine
