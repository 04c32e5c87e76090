/*
 * Converts between the engine's UTF-8 and Java's UTF-16. Strings cross JNI as UTF-16 units because
 * JNI's own UTF functions use modified UTF-8, which encodes NUL and characters above U+FFFF
 * differently. Malformed input does not fail in either direction: the bad part becomes U+FFFD and
 * the rest is still converted.
 */
#include "android/jni/JniStrings.h"

namespace android_bridge {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void appendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += char16_t(cp);
  } else {
    // The remaining 20 bits are split in two tens. U+1F600 leaves 0xF600, giving 0xD800 + 0x3D and
    // 0xDC00 + 0x200, the pair D83D DE00.
    cp -= 0x10000;
    out += char16_t(0xD800 + (cp >> 10));
    out += char16_t(0xDC00 + (cp & 0x3FF));
  }
}

// The lead byte's top bits give the length and each later byte carries six bits: U+20AC becomes E2
// 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string utf8ToUtf16(std::string_view in) {
  std::u16string out;
  // Enough for any input, as no sequence yields more UTF-16 units than it has bytes; four bytes
  // give two.
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const auto lead = static_cast<unsigned char>(in[i]);
    if (lead < 0x80) {
      out += char16_t(lead);
      ++i;
      continue;
    }
    // The allowed range of the first continuation byte rules out overlong forms,
    // UTF-16 surrogates and code points above U+10FFFF in one check.
    int need = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      need = 1;
      cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      need = 2;
      cp = lead & 0x0F;
      if (lead == 0xE0) lo = 0xA0;
      if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      need = 3;
      cp = lead & 0x07;
      if (lead == 0xF0) lo = 0x90;
      if (lead == 0xF4) hi = 0x8F;
    } else {
      // Stray continuation bytes and leads that are not valid in UTF-8 (C0, C1, F5 and up) cost
      // one replacement each.
      out += kReplacement;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool complete = true;
    for (int k = 0; k < need; ++k, ++j) {
      if (j >= in.size()) {
        complete = false;
        break;
      }
      const auto c = static_cast<unsigned char>(in[j]);
      if (c < lo || c > hi) {
        complete = false;
        break;
      }
      // The narrowed range applies to the first continuation byte only; later ones may be anything
      // from 80 to BF.
      lo = 0x80;
      hi = 0xBF;
      cp = (cp << 6) | (c & 0x3F);
    }
    // An incomplete sequence is one replacement; the byte that broke it starts afresh.
    if (complete) appendUtf16(out, cp);
    else out += kReplacement;
    // j is past the sequence or on the byte that broke it, so E2 82 41 gives U+FFFD and then "A".
    i = j;
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char16_t c = in[i];
    if (isHighSurrogate(c) && i + 1 < in.size() && isLowSurrogate(in[i + 1])) {
      // Reverses the split in appendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is
      // U+1F600.
      appendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(in[i + 1]) - 0xDC00));
      ++i;
    } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
      // A surrogate without its partner has no valid UTF-8 form.
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, c);
    }
  }
  return out;
}

// Returns a local reference, or null with a Java exception pending when the VM cannot make the
// string; the caller has to check. The length is passed along, so embedded NULs survive.
jstring toJavaString(JNIEnv* env, std::string_view utf8) {
  const std::u16string utf16 = utf8ToUtf16(utf8);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), jsize(utf16.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
  if (!text) return {};
  // Counts UTF-16 units, not characters, which is the size the buffer needs.
  const jsize length = env->GetStringLength(text);
  std::u16string utf16(std::size_t(length), u'\0');
  // GetStringRegion copies without pinning the string, so there is nothing to release.
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
  return utf16ToUtf8(utf16);
}

}  // namespace android_bridge
