#pragma once
// A host backend for tests and scripts: records every call and fails on request.
// Answers are given by posting HostMessages to the engine's bridge (see HostBridge).
#include <set>
#include <string>
#include <vector>

#include "engine/bridge/HostBridge.h"

namespace engine {

struct HostCall {
  std::string method;
  std::vector<std::string> args;
};

class ScriptedHost : public HostBackend {
 public:
  void call(const std::string& method, const std::vector<std::string>& args) override {
    if (failing_.count(method) || failAll_) throw HostCallError("scripted host refuses " + method);
    calls_.push_back({method, args});
  }
  const std::vector<HostCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  void failMethod(const std::string& method) { failing_.insert(method); }
  void failAll(bool on) { failAll_ = on; }
  // The calls of one method, in order.
  std::vector<HostCall> callsOf(const std::string& method) const {
    std::vector<HostCall> out;
    for (auto& c : calls_)
      if (c.method == method) out.push_back(c);
    return out;
  }

 private:
  std::vector<HostCall> calls_;
  std::set<std::string> failing_;
  bool failAll_ = false;
};

}  // namespace engine
