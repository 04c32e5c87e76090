#pragma once
// The bridge to the host activity (the app that hosts the game on a phone).
//
// Outgoing: `call(method, args)` calls a host method by name with string arguments,
// synchronously on the game thread. A failure of any kind (no host on this platform, a
// missing method, an error raised by the host) throws `HostCallError` with a message; the
// caller decides what to do (the game logs it and goes on).
//
// Incoming: the host answers by posting a `HostMessage` (object name, method name, one
// string argument). `post` may be called from any thread. Messages are queued and the
// engine delivers them on the game thread, between callbacks, never in the middle of one,
// in the order posted (for equal due times). A message may carry a delay in real seconds.
// Only the host's callbacks can be called this way: the game names them once with
// `setCallbacks`, and a message for any other method is logged and dropped when it is due
// (until the game names them, none is accepted). The scripted runner's answers pass the same
// gate.
//
// Standing receivers: a service that must hear a callback whatever screen is loaded (the
// purchase results) registers a handler for (object, method) with `receive`. The engine
// gives such a message to the handler instead of looking for the object, so it is handled
// also when no object of that name is loaded. Register, withdraw and dispatch on the game
// thread; a handler may call the host and post, but not register or withdraw receivers.
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

namespace engine {

class HostCallError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HostMessage {
  std::string object;  // name of the display object that carries the receiver
  std::string method;  // name of the method, from the receiver's method table
  std::string arg;
};

// What actually talks to a host. Backends: none, scripted (tests), desktop host, JNI.
class HostBackend {
 public:
  virtual ~HostBackend() = default;
  // Throws HostCallError on failure.
  virtual void call(const std::string& method, const std::vector<std::string>& args) = 0;
  // Blocks until every request made so far has been answered (its answer posted). Hosts that
  // answer from another thread implement it, so that headless runs, where time is simulated,
  // see the answers at a fixed point of the run.
  virtual void settle() {}
};

// A backend where every call fails: a platform without a host.
class NoHostBackend : public HostBackend {
 public:
  void call(const std::string& method, const std::vector<std::string>& args) override;
};

class HostBridge {
 public:
  HostBridge();
  void setBackend(std::unique_ptr<HostBackend> backend);
  HostBackend& backend() { return *backend_; }

  // Calls the host; throws HostCallError (also when no backend is set).
  void call(const std::string& method, const std::vector<std::string>& args);

  // Thread-safe. `delaySeconds` is real time from now (the engine's real clock).
  void post(HostMessage message, double delaySeconds = 0);

  // A message whose argument is longer than this is dropped, with a log line naming its
  // method and size, when the engine would deliver it: no answer of a host is that long,
  // and reading one would stall the game thread.
  static constexpr std::size_t kMaxArgBytes = 256 * 1024;

  // The methods the host may call, replacing any named before.
  void setCallbacks(const std::vector<std::string>& methods);
  bool isCallback(const std::string& method) const;

  // Game thread: takes the messages due at real time `now`, oldest first.
  std::vector<HostMessage> takeDue(double now);
  // Game thread: tells the bridge the current real time (posts are timed from it).
  void setNow(double now);
  bool hasPending() const;

  using Receiver = std::function<void(const std::string& arg)>;
  // Game thread. Replaces the handler of (object, method) if there was one.
  void receive(const std::string& object, const std::string& method, Receiver handler);
  void stopReceiving(const std::string& object, const std::string& method);
  // Game thread: runs the standing receiver of `message`; false when it has none.
  bool dispatchToReceiver(const HostMessage& message);

 private:
  struct Pending {
    double due;
    unsigned long seq;
    HostMessage message;
  };
  mutable std::mutex mutex_;
  std::vector<Pending> pending_;
  unsigned long seq_ = 0;
  double now_ = 0;
  std::set<std::string, std::less<>> callbacks_;
  struct Standing {
    std::string object, method;
    Receiver handler;
  };
  std::vector<Standing> receivers_;  // game thread only
  // Last, so it is destroyed first: a backend's worker may still post while it shuts down.
  std::unique_ptr<HostBackend> backend_;
};

}  // namespace engine
