#pragma once
// Texts with values: a format says "{0}", "{1}", ... where its values go, so each text is
// said once, as a whole sentence, where the screen's texts are listed.
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// `format` with "{0}", "{1}", ... replaced by the values in order; other text is kept.
inline std::string fill(std::string_view format, std::initializer_list<std::string> values) {
  std::string out(format);
  int i = 0;
  for (const std::string& v : values) {
    const std::string slot = "{" + std::to_string(i++) + "}";
    for (auto at = out.find(slot); at != std::string::npos; at = out.find(slot, at + v.size())) out.replace(at, slot.size(), v);
  }
  return out;
}

}  // namespace game
