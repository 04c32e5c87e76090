#pragma once
// Breaks rich-text runs into lines for a width, measuring with a caller's function (the
// font's, in pixels), so that it can be tested without fonts.
//
// Lines break at '\n' and where the Unicode line-breaking rules allow (TextBreaks.h): after
// spaces, between CJK characters (those scripts have no spaces), after a hyphen. A word
// wider than the whole width starts a new line and is broken between characters as a
// player sees them (an emoji with its modifiers stays whole). Spaces at a line break are
// dropped. With `maxWidth` <= 0 only '\n' breaks.
// Neighbouring pieces of one colour are merged, so a line is drawn with as few calls as
// it has colours.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

struct TextPiece {
  std::string text;
  std::optional<Color> color;  // none: the label's colour
  int x = 0;                   // from the line's left end
  int width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  int width = 0;
  bool brokenWord = false;  // the line ends inside a word that did not fit the width
};

class TextLayout {
 public:
  using Measure = std::function<int(std::string_view)>;
  static std::vector<TextLine> layout(const std::vector<TextRun>& runs, int maxWidth, const Measure& measure);
};

}  // namespace engine
