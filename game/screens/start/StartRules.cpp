/*
 * Plain checks on the start screen's texts, with no state kept between calls; the random source is
 * handed in.
 */
#include "game/screens/start/StartRules.h"

#include <algorithm>

#include "engine/core/Providers.h"
#include "engine/ui/Utf8.h"

namespace game {

int registrationCode(std::string_view account, std::string_view password, std::string_view again) {
  for (std::string_view field : {account, password, again})
    if (engine::utf16Length(field) < kMinAccountLength) return kRegTooShort;
  return password == again ? kRegValid : kRegPasswordsDiffer;
}

std::string drawDefaultName(const std::vector<std::string>& names, const std::string& current, engine::Random& random) {
  // Without this test the redraw loop would never end for a list that holds only `current`, and an
  // empty list would be asked for an entry.
  if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return n != current; })) return current;
  for (;;) {
    const std::string& pick = names[random.range(int(names.size()))];
    if (pick != current) return pick;
  }
}

bool isBlankName(std::string_view name) {
  static constexpr std::string_view kBlanks[] = {" ", "\t", "\n", "\r", "\v", "\f", "\xC2\xA0", "\xE3\x80\x80"};
  // Blanks are cut from the front as whole UTF-8 sequences until nothing is left or a round cuts
  // nothing: " \t" gives true, " a" gives false after one cut.
  while (!name.empty()) {
    bool cut = false;
    for (std::string_view b : kBlanks)
      if (name.starts_with(b)) {
        name.remove_prefix(b.size());
        cut = true;
        break;
      }
    if (!cut) return false;
  }
  return true;
}

}  // namespace game
