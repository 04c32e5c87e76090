#pragma once
// The account side of the desktop host: registration, login with its failure delay, the
// host's own login and deleting the logged-in account. Each request returns the answer the
// game gets: "1" for success, otherwise a text for the player (host/HostTexts.h).
//
// Requests are slow (every password is hashed or checked with Argon2id) and are meant to
// run on the host's worker thread, one after another; the class is not thread-safe.
// Passwords are never stored, logged or kept: each one is wiped once it has been used.
#include <optional>
#include <string>

#include "host/AccountBook.h"
#include "host/DesktopHostOptions.h"
#include "host/LogRelay.h"

namespace host {

class AccountService {
 public:
  // Limits that keep absurd input away from the database and the hash.
  static constexpr std::size_t kMaxNameBytes = 256;
  static constexpr std::size_t kMaxPasswordBytes = 1024;

  AccountService(AccountBook& book, HostClock clock, std::string desktopUser, LogRelay& log);

  // SendReg. Fails on an empty or too long name or password and on a name that is taken.
  std::string registerAccount(const std::string& name, std::string password);
  // SendLogin. Unknown name and wrong password give the same text; while the name is locked
  // after failed logins (LoginThrottle) the attempt is refused unchecked.
  std::string login(const std::string& name, std::string password);
  // SendThirdLogin: logs in as the desktop user, creating its account (no password) if needed.
  std::string hostLogin();
  // SendDelUser: removes the logged-in account, if any, and logs out. Not answered.
  void deleteLoggedIn();

  const std::optional<std::string>& loggedIn() const { return loggedIn_; }

 private:
  // Checks a password against an account that has none or does not exist, so that such
  // logins take as long as a wrong password and do not reveal which names exist.
  void spendTimeLikeAVerify(const std::string& password);

  AccountBook& book_;
  HostClock clock_;
  std::string desktopUser_;
  LogRelay& log_;
  std::optional<std::string> loggedIn_;
  std::optional<std::string> decoyHash_;
};

}  // namespace host
