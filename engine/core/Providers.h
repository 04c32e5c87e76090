#pragma once
// Providers of what the outside world decides: random numbers, the local date and time,
// and network reachability. Tests and command-line flags replace or steer them, so a run
// with the same seed and inputs is the same run.
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace engine {

// Random integers. `range(n)` is uniform in [0, n) (n >= 1; n <= 0 gives 0).
// Scripted draws (`pushNext`) are used first, in order; a scripted value outside [0, n)
// is reduced into range (value mod n) so that a script can never break a caller.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t seed) { gen_.seed(seed); }
  int range(int upperExclusive);
  void pushNext(int value) { next_.push_back(value); }
  void clearScripted() { next_.clear(); }
  std::size_t scriptedLeft() const { return next_.size(); }

 private:
  std::mt19937_64 gen_;
  std::deque<int> next_;
};

// The local date and time. `setFixed` pins the day (and a time of day) for tests and
// `--date`; otherwise the system clock in the local time zone.
class Calendar {
 public:
  // Today as the decimal number yyyyMMdd (20261229).
  std::int32_t todayNumber() const;
  std::tm localNow() const;
  // Pins the day; `dayNumber` must be a valid yyyyMMdd date (returns false otherwise).
  bool setFixed(std::int32_t dayNumber);
  void clearFixed() { fixed_.reset(); }
  bool isFixed() const { return fixed_.has_value(); }

 private:
  std::optional<std::tm> fixed_;
};

bool isValidDayNumber(std::int32_t dayNumber);

enum class Reachability { NotReachable, CarrierData, LocalAreaNetwork };

// Network reachability, read from the operating system without contacting anything
// (the state of the network interfaces), or forced (tests, `--network`).
class Network {
 public:
  // The forced state when one is set; else the system reader's answer (readSystem unless
  // another reader is set). Called on the game thread, as often as the game checks.
  Reachability state() const;
  void force(Reachability r) { forced_ = r; }
  void clearForce() { forced_.reset(); }
  // Replaces readSystem as the way the system's state is read (a phone asks its platform,
  // android/jni/JniReachability.h); an empty reader restores readSystem.
  void setSystemReader(std::function<Reachability()> reader) { reader_ = std::move(reader); }
  // Reads the system: an interface that is up and not loopback; wireless, ethernet, bridge
  // and similar count as local area network, wwan/ppp/cellular as carrier data.
  static Reachability readSystem();

 private:
  std::optional<Reachability> forced_;
  std::function<Reachability()> reader_;
};

// "none", "lan", "carrier" -> state; nullopt for anything else.
std::optional<Reachability> parseReachability(const std::string& text);
const char* reachabilityName(Reachability r);

}  // namespace engine
