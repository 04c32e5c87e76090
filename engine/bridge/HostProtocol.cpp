/*
 * Finds host methods and callbacks by name with a linear scan of their tables, and turns lists of
 * product ids into one separated string and back.
 */
#include "engine/bridge/HostProtocol.h"

namespace engine::hostproto {

const HostMethod* findHostMethod(std::string_view name) {
  for (const auto& m : kHostMethods)
    if (name == m.name) return &m;
  return nullptr;
}

const HostCallback* findHostCallback(std::string_view name) {
  for (const auto& c : kHostCallbacks)
    if (name == c.name) return &c;
  return nullptr;
}

std::string argumentList(const HostMethod& method) {
  std::string out = "(";
  for (std::size_t i = 0; i < method.args.size(); ++i) out += (i ? ", " : "") + std::string(method.args[i]);
  return out + ")";
}

// Empty pieces are dropped, so leading, trailing or doubled separators give no blank ids.
std::vector<std::string> splitOwed(std::string_view list) {
  std::vector<std::string> out;
  while (!list.empty()) {
    auto cut = list.find(kOwedSeparator);
    std::string_view piece = list.substr(0, cut);
    if (!piece.empty()) out.emplace_back(piece);
    if (cut == std::string_view::npos) break;
    // The break above must come first: npos + 1 wraps to 0, which would remove nothing and loop
    // forever.
    list.remove_prefix(cut + 1);
  }
  return out;
}

std::string joinOwed(const std::vector<std::string>& productIds) {
  std::string out;
  for (const auto& id : productIds) {
    if (!out.empty()) out += kOwedSeparator;
    out += id;
  }
  return out;
}

}  // namespace engine::hostproto
