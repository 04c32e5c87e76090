#pragma once
// The host's accounts and the failed-login counts, in "accounts.sqlite" of the data folder.
//
// Account names are unique as exact byte strings (case-sensitive). An account holds an
// Argon2id hash of its password, or no password at all (the host's own login); a password
// in the clear is never given to this class. Failure counts are kept per account name,
// also for names without an account, and survive restarts.
//
// Not thread-safe: the desktop host uses it on its worker thread only. Database failures
// are reported to `onError` (once per failing call) and read as "no such record".
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "host/LoginThrottle.h"
#include "host/SqliteFile.h"

namespace host {

struct Account {
  std::string name;
  std::optional<std::string> passwordHash;  // none: the host's own login, no form login
};

class AccountBook {
 public:
  using ErrorSink = std::function<void(const std::string&)>;
  static constexpr const char* kFileName = "accounts.sqlite";

  // `file` empty: in memory (see SqliteFile).
  AccountBook(const std::filesystem::path& file, engine::Log& log, ErrorSink onError);

  enum class Added { Ok, Taken, Failed };
  Added add(const Account& account);
  std::optional<Account> find(const std::string& name);
  // True when an account was removed.
  bool remove(const std::string& name);

  LoginFailures failures(const std::string& name);
  // Counts one more failure at `now` (Unix seconds).
  void recordFailure(const std::string& name, std::int64_t now);
  void forgetFailures(const std::string& name);

  bool inMemory() const { return file_.inMemory(); }

 private:
  void report(const std::string& doing, const std::string& error);

  SqliteFile file_;
  ErrorSink onError_;
};

}  // namespace host
