#pragma once
// Rich-text colour tags: "Lv: <color=Red>+3</color>" -> runs of plain text with a colour.
//
// Recognised: <color=NAME> ... </color> with a colour name or #rrggbb[aa] (quotes around the
// value allowed), nested. Anything else that looks like a tag (an unknown tag, a bad colour,
// a closing tag without an opening one, an unclosed "<") is kept as visible text. An opening
// tag that is never closed colours the rest of the text. Never fails; linear time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the label's own colour
};

std::vector<TextRun> parseRichText(std::string_view text);
// The text a player sees, tags removed.
std::string plainText(std::string_view text);

}  // namespace engine
