/*
 * Calls out go straight to the backend, while answers come back through a mutex-guarded queue that
 * takeDue() empties by due time. Delays count from now_, which moves only in setNow() and
 * takeDue(), so a post made long after the last of these falls due early. The receiver list is
 * used without the lock.
 */
#include "engine/bridge/HostBridge.h"

#include <algorithm>

namespace engine {

void NoHostBackend::call(const std::string& method, const std::vector<std::string>&) {
  throw HostCallError("no host activity on this platform (method " + method + ")");
}

HostBridge::HostBridge() : backend_(std::make_unique<NoHostBackend>()) {}

void HostBridge::setBackend(std::unique_ptr<HostBackend> backend) {
  // Null puts the always-failing backend back, so backend_ is never null and call() needs no
  // check.
  backend_ = backend ? std::move(backend) : std::make_unique<NoHostBackend>();
}

void HostBridge::call(const std::string& method, const std::vector<std::string>& args) {
  backend_->call(method, args);
}

void HostBridge::post(HostMessage message, double delaySeconds) {
  std::lock_guard lock(mutex_);
  // With now_ at 10, a delay of 2 falls due at 12; a negative delay counts as 0. Taking seq_ under
  // the lock makes it follow the order of posting.
  pending_.push_back({now_ + std::max(0.0, delaySeconds), seq_++, std::move(message)});
}

void HostBridge::setCallbacks(const std::vector<std::string>& methods) {
  std::lock_guard lock(mutex_);
  callbacks_ = {methods.begin(), methods.end()};
}

bool HostBridge::isCallback(const std::string& method) const {
  std::lock_guard lock(mutex_);
  return callbacks_.count(method) != 0;
}

std::vector<HostMessage> HostBridge::takeDue(double now) {
  std::lock_guard lock(mutex_);
  now_ = now;
  std::vector<Pending> due;
  // Later messages move to the front and stay queued; one due exactly at now is taken.
  auto it = std::stable_partition(pending_.begin(), pending_.end(),
                                  [&](const Pending& p) { return p.due > now; });
  due.assign(std::make_move_iterator(it), std::make_move_iterator(pending_.end()));
  pending_.erase(it, pending_.end());
  // A message due at 11 leaves before one due at 12 even if posted after it; seq settles ties.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  std::vector<HostMessage> out;
  out.reserve(due.size());
  for (auto& p : due) out.push_back(std::move(p.message));
  return out;
}

void HostBridge::setNow(double now) {
  std::lock_guard lock(mutex_);
  now_ = now;
}

bool HostBridge::hasPending() const {
  std::lock_guard lock(mutex_);
  return !pending_.empty();
}

void HostBridge::receive(const std::string& object, const std::string& method, Receiver handler) {
  for (auto& r : receivers_)
    if (r.object == object && r.method == method) {
      // Replacing in place keeps one entry per pair, which dispatchToReceiver() relies on when it
      // stops at the first match.
      r.handler = std::move(handler);
      return;
    }
  receivers_.push_back({object, method, std::move(handler)});
}

void HostBridge::stopReceiving(const std::string& object, const std::string& method) {
  std::erase_if(receivers_, [&](const Standing& r) { return r.object == object && r.method == method; });
}

bool HostBridge::dispatchToReceiver(const HostMessage& message) {
  for (auto& r : receivers_)
    if (r.object == message.object && r.method == message.method) {
      Receiver handler = r.handler;  // a copy: the handler may outlive a replacement it makes
      handler(message.arg);
      return true;
    }
  return false;
}

}  // namespace engine
