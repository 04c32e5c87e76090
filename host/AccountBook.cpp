/*
 * Keeps accounts and failed-login counts as rows of two SQLite tables, with one SQL statement per
 * call. The step result tells a row, no row, a name conflict and a database failure apart. The two
 * tables are not linked: removing an account leaves its failure count in place, so a caller that
 * wants both gone calls `remove` and `forgetFailures`.
 */
#include "host/AccountBook.h"

#include <algorithm>
#include <limits>

#include "engine/storage/SqlStatement.h"

namespace host {

using engine::SqlStatement;

namespace {

// TEXT keys compare with SQLite's BINARY collation: exact and case-sensitive.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts("
    "  name TEXT PRIMARY KEY NOT NULL,"
    "  password_hash TEXT,"
    "  created INTEGER NOT NULL DEFAULT (unixepoch()));"
    "CREATE TABLE IF NOT EXISTS login_failures("
    "  name TEXT PRIMARY KEY NOT NULL,"
    "  failures INTEGER NOT NULL,"
    "  last_failure INTEGER NOT NULL);";

}  // namespace

AccountBook::AccountBook(const std::filesystem::path& file, engine::Log& log, ErrorSink onError)
    : file_(file, kSchema, "accounts", log), onError_(std::move(onError)) {}

void AccountBook::report(const std::string& doing, const std::string& error) {
  // The sink may be empty; the failure is then dropped here and the caller has only the return
  // value.
  if (onError_) onError_("desktop host: " + doing + " failed: " + error);
}

AccountBook::Added AccountBook::add(const Account& account) {
  SqlStatement insert(file_.db(), "INSERT INTO accounts(name, password_hash) VALUES(?1, ?2)");
  insert.bind(1, account.name);
  // A missing hash is stored as NULL, not as empty text, so that `find` gives the account back
  // with no hash.
  if (account.passwordHash) insert.bind(2, *account.passwordHash);
  else insert.bindNull(2);
  int rc = insert.step();
  if (rc == SQLITE_DONE) return Added::Ok;
  // The primary key decides whether a name is taken, so two adds of the same name cannot both
  // succeed, whatever the caller looked up before.
  if (rc == SQLITE_CONSTRAINT) return Added::Taken;
  report("saving an account", insert.error());
  return Added::Failed;
}

std::optional<Account> AccountBook::find(const std::string& name) {
  SqlStatement select(file_.db(), "SELECT password_hash FROM accounts WHERE name = ?1");
  select.bind(1, name);
  int rc = select.step();
  if (rc == SQLITE_ROW) {
    Account account{name, std::nullopt};
    if (!select.isNull(0)) account.passwordHash = select.text(0);
    return account;
  }
  if (rc != SQLITE_DONE) report("reading an account", select.error());
  return std::nullopt;
}

bool AccountBook::remove(const std::string& name) {
  SqlStatement erase(file_.db(), "DELETE FROM accounts WHERE name = ?1");
  if (!erase.bind(1, name).run()) {
    report("removing an account", erase.error());
    return false;
  }
  // A DELETE that matches no row also succeeds, so the change count tells whether there was an
  // account. It must be read before another statement changes rows on this connection.
  return sqlite3_changes(file_.db()) > 0;
}

LoginFailures AccountBook::failures(const std::string& name) {
  SqlStatement select(file_.db(), "SELECT failures, last_failure FROM login_failures WHERE name = ?1");
  select.bind(1, name);
  int rc = select.step();
  if (rc == SQLITE_ROW) {
    // Refused attempts are not counted, so the count stays small; the clamp guards a file
    // edited by hand.
    auto count = std::clamp<std::int64_t>(select.integer(0), 0, std::numeric_limits<int>::max());
    return {int(count), select.integer(1)};
  }
  if (rc != SQLITE_DONE) report("reading failed logins", select.error());
  return {};
}

void AccountBook::recordFailure(const std::string& name, std::int64_t now) {
  // The first failure inserts a row with count 1; later ones conflict on the name and raise the
  // stored count in the same statement. Failures at 100, 105 and 110 leave a count of 3 and a last
  // failure of 110.
  SqlStatement upsert(file_.db(),
                      "INSERT INTO login_failures(name, failures, last_failure) VALUES(?1, 1, ?2) "
                      "ON CONFLICT(name) DO UPDATE SET failures = failures + 1, last_failure = ?2");
  if (!upsert.bind(1, name).bind(2, now).run()) report("counting a failed login", upsert.error());
}

void AccountBook::forgetFailures(const std::string& name) {
  SqlStatement erase(file_.db(), "DELETE FROM login_failures WHERE name = ?1");
  if (!erase.bind(1, name).run()) report("clearing failed logins", erase.error());
}

}  // namespace host
