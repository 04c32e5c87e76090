/*
 * Splits tagged text into coloured runs with a stack of open colours, whose top one applies to the
 * text being gathered; plainText joins the same runs, so both agree on what is a tag.
 */
#include "engine/ui/RichText.h"

namespace engine {

std::vector<TextRun> parseRichText(std::string_view s) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    std::optional<Color> c = stack.empty() ? std::nullopt : std::optional<Color>(stack.back());
    // Neighbours of equal colour merge: "a<color=red></color>b" gives the single run "ab".
    if (!runs.empty() && runs.back().color == c)
      runs.back().text += current;
    else
      runs.push_back({current, c});
    current.clear();
  };
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      std::size_t close = s.find('>', i + 1);
      std::size_t nextOpen = s.find('<', i + 1);
      // Another '<' before the '>' means that this one opens no tag and stays as text.
      if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
        std::string_view tag = s.substr(i + 1, close - i - 1);
        if (tag.substr(0, 6) == "color=") {
          std::string_view value = tag.substr(6);
          if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
          if (auto c = parseColor(value)) {
            // The text gathered so far belongs to the outer colour, so it is flushed before the
            // stack changes.
            flush();
            stack.push_back(*c);
            i = close + 1;
            continue;
          }
        } else if (tag == "/color" && !stack.empty()) {
          flush();
          stack.pop_back();
          i = close + 1;
          continue;
        }
      }
    }
    current += s[i];
    ++i;
  }
  flush();
  return runs;
}

std::string plainText(std::string_view text) {
  std::string out;
  for (auto& r : parseRichText(text)) out += r.text;
  return out;
}

}  // namespace engine
