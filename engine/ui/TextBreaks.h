#pragma once
// Where text may be cut, by the Unicode rules (the ICU library's break iterators): the
// characters a player sees (grapheme clusters: a letter with its accents, an emoji with its
// modifiers and joiners, a flag) and the places a line may end.
//
// All offsets are byte offsets into the UTF-8 text given, ascending, from 0 to its size.
// Text that is not valid UTF-8 is first made so by the caller (sanitizeUtf8); the calls
// never fail: should the library refuse, every code point counts as one character and a
// line may break only after a space. In the browser build the page's own rules serve
// instead of ICU (Intl.Segmenter for the characters); lines there break after spaces.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Offsets of the start of every character as a player sees it, and the text's size last
// (so "" gives {0}).
std::vector<std::size_t> graphemeBounds(std::string_view utf8);
// Removes the last character as a player sees it (one grapheme cluster).
void popLastGrapheme(std::string& utf8);
// Offsets where a line may end, the text's size last: a line broken at offset k holds the
// bytes before k (spaces at its end included). A forced break ('\n') is one too.
std::vector<std::size_t> lineBreaks(std::string_view utf8);
// The first code point of `utf8` (which must not be empty), decoded.
char32_t firstCodePoint(std::string_view utf8);
// Whether a character (one grapheme cluster) is shown as a coloured emoji: its first code
// point has the emoji presentation, or it asks for it (U+FE0F) or is a keycap or a flag.
bool isEmojiCluster(std::string_view cluster);

}  // namespace engine
