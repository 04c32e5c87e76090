/*
 * Answers questions about chance, the date and the network, taking a value set by a test or flag
 * before asking the real source. Scripted draws are used up one by one, while a fixed date or a
 * forced network state holds until it is cleared or replaced.
 */
#include "engine/core/Providers.h"

#include <filesystem>
#include <fstream>

namespace engine {

int Random::range(int upperExclusive) {
  // Returns before touching the queue or the generator, so such a call does not shift later draws.
  if (upperExclusive <= 0) return 0;
  if (!next_.empty()) {
    int v = next_.front();
    next_.pop_front();
    v %= upperExclusive;
    // The remainder keeps the sign of `v`: for a bound of 6, 7 gives 1, while -1 gives -1 and is
    // lifted to 5.
    return v < 0 ? v + upperExclusive : v;
  }
  std::uniform_int_distribution<int> dist(0, upperExclusive - 1);
  return dist(gen_);
}

bool isValidDayNumber(std::int32_t n) {
  // 20280229 splits into 2028, 2 and 29. It is valid because 2028 is a leap year; 21000229 is not,
  // as 2100 is divisible by 100 but not by 400.
  int y = n / 10000, m = (n / 100) % 100, d = n % 100;
  if (y < 1900 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  int max = days[m - 1] + (m == 2 && leap ? 1 : 0);
  return d <= max;
}

std::int32_t Calendar::todayNumber() const {
  std::tm t = localNow();
  // tm_year counts from 1900 and tm_mon from 0.
  return (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
}

std::tm Calendar::localNow() const {
  if (fixed_) return *fixed_;
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return t;
}

bool Calendar::setFixed(std::int32_t n) {
  // A refused number leaves an earlier pinned day in force.
  if (!isValidDayNumber(n)) return false;
  std::tm t{};
  t.tm_year = n / 10000 - 1900;
  t.tm_mon = (n / 100) % 100 - 1;
  t.tm_mday = n % 100;
  t.tm_hour = 12;
  fixed_ = t;
  return true;
}

Reachability Network::state() const {
  if (forced_) return *forced_;
  return reader_ ? reader_() : readSystem();
}

namespace {
std::string readFirstLine(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::string line;
  // A file that cannot be opened or read gives an empty string.
  std::getline(in, line);
  return line;
}
}  // namespace

Reachability Network::readSystem() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path root = "/sys/class/net";
  if (!fs::exists(root, ec)) return Reachability::NotReachable;
  bool lan = false, carrier = false;
  for (auto& entry : fs::directory_iterator(root, ec)) {
    std::string name = entry.path().filename().string();
    if (name == "lo") continue;
    std::string oper = readFirstLine(entry.path() / "operstate");
    // "unknown" is what many virtual and tunnel links report while they carry traffic.
    if (oper != "up" && oper != "unknown") continue;
    // Only an explicit "0" rules the interface out; an unreadable carrier file does not.
    if (readFirstLine(entry.path() / "carrier") == "0") continue;
    // rfind with position 0 matches only at the start of the name, so "wwan0" counts as cellular.
    bool cellular = name.rfind("wwan", 0) == 0 || name.rfind("ppp", 0) == 0 ||
                    name.rfind("rmnet", 0) == 0 || name.rfind("ccmni", 0) == 0;
    (cellular ? carrier : lan) = true;
  }
  // Local network wins when both kinds of interface are up, whatever order the directory lists
  // them in.
  if (lan) return Reachability::LocalAreaNetwork;
  if (carrier) return Reachability::CarrierData;
  return Reachability::NotReachable;
}

std::optional<Reachability> parseReachability(const std::string& text) {
  if (text == "none") return Reachability::NotReachable;
  if (text == "lan") return Reachability::LocalAreaNetwork;
  if (text == "carrier") return Reachability::CarrierData;
  return std::nullopt;
}

const char* reachabilityName(Reachability r) {
  switch (r) {
    case Reachability::NotReachable: return "none";
    case Reachability::LocalAreaNetwork: return "lan";
    case Reachability::CarrierData: return "carrier";
  }
  return "none";
}

}  // namespace engine
