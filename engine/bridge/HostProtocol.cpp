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

}  // namespace engine::hostproto
