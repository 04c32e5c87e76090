#pragma once
// A desktop host on a fresh temporary data folder, with a hand-set clock, and helpers to
// call it and to read what it answered and stored.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/bridge/HostBridge.h"
#include "engine/core/Log.h"
#include "host/DesktopHost.h"

namespace hosttest {

// A new, empty folder under the system's temporary folder, removed with its contents.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "th-host-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Wall-clock time that moves only when a test moves it; read from two threads.
class FakeClock {
 public:
  // 2026-01-02T03:04:05.678Z
  static constexpr std::int64_t kStartMs = 1767323045678;

  void advance(double seconds) { ms_ += std::int64_t(seconds * 1000); }
  host::HostClock fn() {
    return [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms_.load())); };
  }

 private:
  std::atomic<std::int64_t> ms_{kStartMs};
};

using Rows = std::vector<std::vector<std::string>>;

// Every row of `sql` on the database `file`, NULL read as "<null>".
Rows query(const std::filesystem::path& file, const char* sql);
// The bytes of every file in `folder`, one after another.
std::string bytesOfFolder(const std::filesystem::path& folder);

class HostTest : public ::testing::Test {
 protected:
  static constexpr const char* kDesktopUser = "desk-user";

  HostTest() { log.setEcho(false); }

  host::DesktopHostOptions defaults() {
    host::DesktopHostOptions o;
    o.clock = clock.fn();
    o.desktopUser = kDesktopUser;
    return o;
  }
  // (Re)starts the host on the test's folder; the previous one is gone first. The host's
  // first messages, its owed purchases and then its prices, are taken into `owedAtStart` and
  // `pricesAtStart`.
  void start() { start(defaults()); }
  void start(host::DesktopHostOptions options, std::filesystem::path dataDir = {});
  void stop() { host.reset(); }

  void call(const std::string& method, const std::vector<std::string>& args) { host->call(method, args); }
  // Waits for the host's worker (if there is a host), then takes every answer that is due (clock of the bridge
  // moved well past the answer delay).
  std::vector<engine::HostMessage> answers();
  // Calls and expects exactly one answer with `method`; returns its argument.
  std::string ask(const std::string& method, const std::vector<std::string>& args, const std::string& callback);

  std::string reg(const std::string& name, const std::string& pw) {
    return ask("SendReg", {name, pw}, "RegResult");
  }
  std::string login(const std::string& name, const std::string& pw) {
    return ask("SendLogin", {name, pw}, "LoginResult");
  }
  // Buys `productId` as coins of its tier under a new purchase id (kept in `lastPurchaseId`);
  // the answer read back: "1" paid, "pending", or a declined purchase's reason.
  std::string purchase(const std::string& productId, const std::string& currency = "Coin");
  std::string lastPurchaseId;

  std::filesystem::path file(const char* name) const { return folder.path() / name; }
  bool logged(const std::string& fragment) const;

  TempFolder folder;
  FakeClock clock;
  engine::Log log;
  engine::HostBridge bridge;
  std::unique_ptr<host::DesktopHost> host;  // after the bridge and log: destroyed before them
  double bridgeNow = 0;
  // nullopt: the start did not send exactly one OwedPurchases and then one ProductPrices.
  // `owedAtStart` is the list's product ids joined by ","; `owedListAtStart` the list itself.
  std::optional<std::string> owedAtStart;
  std::optional<std::string> owedListAtStart;
  std::optional<std::string> pricesAtStart;
};

}  // namespace hosttest
