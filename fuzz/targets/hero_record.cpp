// Hero records: any stored text parses or is refused; a parsed record's derived values hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/rules/HeroRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto r = game::HeroRecord::parse(text);
  if (!r) return 0;
  if (r->fields().size() != 6) std::abort();
  if (r->owned() != game::isOwnedRecord(text)) std::abort();
  for (int i = 0; i < 6; ++i) {
    if (auto up = r->raised(i)) {
      auto again = game::HeroRecord::parse(*up);
      if (!again || !again->stats()) std::abort();
    }
  }
  (void)r->stats();
  return 0;
}
