// Rich-text colour tags: any text parses into runs whose plain text is bounded by the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto runs = engine::parseRichText(text);
  std::size_t total = 0;
  for (auto& r : runs) total += r.text.size();
  if (total > size) std::abort();
  return 0;
}
