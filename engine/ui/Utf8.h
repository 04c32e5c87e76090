#pragma once
// UTF-8 helpers. Text is UTF-8 inside the game; lengths the game counts are UTF-16 units.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Valid UTF-8 with every invalid byte sequence replaced by U+FFFD.
std::string sanitizeUtf8(std::string_view text);
// Number of UTF-16 code units of valid UTF-8 text.
std::size_t utf16Length(std::string_view text);
// Splits valid UTF-8 into code points (each as its UTF-8 bytes).
std::vector<std::string> utf8Chars(std::string_view text);
// Cuts valid UTF-8 text after its last whole code point that fits in `units` UTF-16 units
// (a code point that needs a surrogate pair is not split); one pass.
void truncateUtf16(std::string& text, std::size_t units);

}  // namespace engine
