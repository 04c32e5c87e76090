/*
 * Answers registration, login and deletion requests by joining the account book, the password
 * hashing and the login throttle. Registration and both logins return the success word or a text
 * that says why not. Both logins set `loggedIn_`, the account that `deleteLoggedIn` acts on;
 * registration leaves it alone, so a new account has to log in first.
 */
#include "host/AccountService.h"

#include "protocol/HostProtocol.h"
#include "host/HostTexts.h"
#include "host/IsoTime.h"
#include "host/PasswordHash.h"

namespace host {
namespace {

// Wipes the password however the request ends.
struct WipeOnExit {
  // A reference, so the string the request works on is wiped and not a copy of it.
  std::string& secret;
  ~WipeOnExit() { wipe(secret); }
};

std::string inQuotes(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

AccountService::AccountService(AccountBook& book, HostClock clock, std::string desktopUser, LogRelay& log)
    : book_(book), clock_(std::move(clock)), desktopUser_(std::move(desktopUser)), log_(log) {}

std::string AccountService::registerAccount(const std::string& name, std::string password) {
  WipeOnExit wipeLater{password};
  if (name.empty()) return text::kNameEmpty;
  if (password.empty()) return text::kPasswordEmpty;
  // Both limits count bytes, not characters: "é" in UTF-8 counts as two.
  if (name.size() > kMaxNameBytes) return text::kNameTooLong;
  if (password.size() > kMaxPasswordBytes) return text::kPasswordTooLong;
  // Checked before hashing so that a taken name is answered at once; add() checks again.
  if (book_.find(name)) return text::kNameTaken;
  auto hash = hashPassword(password);
  if (!hash) {
    log_.write(engine::LogLevel::Error, "desktop host: hashing a password failed (out of memory?)");
    return text::kNotSaved;
  }
  switch (book_.add({name, std::move(hash)})) {
    case AccountBook::Added::Ok:
      log_.write(engine::LogLevel::Info, "desktop host: registered account " + inQuotes(name));
      return hostproto::kSuccess;
    case AccountBook::Added::Taken:
      return text::kNameTaken;
    case AccountBook::Added::Failed:
      break;
  }
  return text::kNotSaved;
}

std::string AccountService::login(const std::string& name, std::string password) {
  WipeOnExit wipeLater{password};
  const std::int64_t now = unixSeconds(clock_());
  // Asked before the password is checked, so even the right one is refused during the wait.
  // Returning here skips `recordFailure`, so trying again does not lengthen the wait.
  if (std::int64_t wait = LoginThrottle::secondsLeft(book_.failures(name), now); wait > 0)
    return text::tooManyFailedLogins(wait);
  auto account = book_.find(name);
  bool matches = false;
  if (account && account->passwordHash) matches = passwordMatches(*account->passwordHash, password);
  else spendTimeLikeAVerify(password);
  if (!matches) {
    book_.recordFailure(name, now);
    return text::kWrongLogin;
  }
  book_.forgetFailures(name);
  loggedIn_ = name;
  log_.write(engine::LogLevel::Info, "desktop host: logged in as " + inQuotes(name));
  return hostproto::kSuccess;
}

std::string AccountService::hostLogin() {
  // Only a failed save refuses this login. `Taken` means the account exists, which is all it
  // needs.
  if (!book_.find(desktopUser_) && book_.add({desktopUser_, std::nullopt}) == AccountBook::Added::Failed)
    return text::kNotSaved;
  loggedIn_ = desktopUser_;
  log_.write(engine::LogLevel::Info, "desktop host: logged in as the desktop user " + inQuotes(desktopUser_));
  return hostproto::kSuccess;
}

void AccountService::deleteLoggedIn() {
  if (!loggedIn_) {
    log_.write(engine::LogLevel::Info, "desktop host: user deletion asked while no account is logged in");
    return;
  }
  if (book_.remove(*loggedIn_)) log_.write(engine::LogLevel::Info, "desktop host: deleted account " + inQuotes(*loggedIn_));
  book_.forgetFailures(*loggedIn_);
  // Reset last, because the calls above read the name from it.
  loggedIn_.reset();
}

void AccountService::spendTimeLikeAVerify(const std::string& password) {
  // Hashed on first use and kept; if hashing fails, the next call tries again. The result of the
  // check below is ignored, since only its cost matters.
  if (!decoyHash_) decoyHash_ = hashPassword("decoy password, never a real one");
  if (decoyHash_) passwordMatches(*decoyHash_, password);
}

}  // namespace host
