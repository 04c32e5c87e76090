// Registration, login, the host's own login and user deletion, as the game sees them.
#include <sodium.h>

#include <cstdio>

#include "HostFixture.h"

namespace {

using hosttest::HostTest;
using hosttest::query;

// Drives the desktop host through registration, login, the host's own login and user deletion, and
// compares the text of each answer: "1" means success, other texts are refusals. Some tests then
// read accounts.sqlite directly to see what was really stored. The host remembers who is logged in
// between calls, so what SendDelUser does depends on the login before it. The two texts here are
// compared exactly, so a new wording in the host has to be repeated here.
constexpr const char* kWrong = "Wrong account or password.";
constexpr const char* kTaken = "This account name is already taken.";

TEST_F(HostTest, StoresOnlyASaltedArgon2idHashOfThePassword) {
  start();
  const std::string password = "Correct-Horse-7731";
  const std::string wrongPassword = "Wrong-Zebra-0042";
  ASSERT_EQ(reg("alice", password), "1");
  ASSERT_EQ(reg("bob", password), "1");
  EXPECT_EQ(login("alice", password), "1");
  EXPECT_EQ(login("alice", wrongPassword), kWrong);
  // The host is stopped first, so the query and the folder scan below see what it left on disk.
  stop();

  auto rows = query(file("accounts.sqlite"), "SELECT name, password_hash FROM accounts ORDER BY name");
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    const std::string& stored = row[1];
    EXPECT_TRUE(stored.starts_with("$argon2id$")) << stored;
    // The stored string carries its own salt and cost settings, so it and the password are enough
    // to verify; 0 means they match.
    EXPECT_EQ(crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()), 0);
    unsigned memoryKiB = 0, passes = 0, lanes = 0;
    // sscanf returns how many numbers it read, so 3 means memory, passes and lanes were all found.
    // With another format some would stay 0 and the limits below would be judged on nothing.
    ASSERT_EQ(std::sscanf(stored.c_str(), "$argon2id$v=19$m=%u,t=%u,p=%u$", &memoryKiB, &passes, &lanes), 3);
    // OWASP's minimum for Argon2id: 19 MiB and two passes.
    EXPECT_GE(memoryKiB, 19u * 1024u);
    EXPECT_GE(passes, 2u);
  }
  EXPECT_NE(rows[0][1], rows[1][1]) << "the same password must hash differently (a fresh salt each time)";

  const std::string bytes = hosttest::bytesOfFolder(folder.path());
  // The wrong password is searched for too: a failed login must not leave what was typed in a file
  // or a log line.
  for (const std::string& secret : {password, wrongPassword}) {
    EXPECT_EQ(bytes.find(secret), std::string::npos) << "a password is in the data folder in the clear";
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }
  EXPECT_TRUE(logged("registered account \"alice\"")) << "the worker's lines reach the log";
}

TEST_F(HostTest, AccountNamesAreUniqueExactlyAsWritten) {
  start();
  ASSERT_EQ(reg("alice", "password-a"), "1");
  EXPECT_EQ(reg("alice", "password-b"), kTaken);
  EXPECT_EQ(reg("Alice", "password-c"), "1");
  // Neither case nor a trailing space is folded away: "alice", "Alice" and "alice " are now three
  // accounts.
  EXPECT_EQ(reg("alice ", "password-d"), "1");
  EXPECT_EQ(login("alice", "password-a"), "1") << "a refused registration keeps the first password";
  EXPECT_EQ(login("alice", "password-b"), kWrong);
  EXPECT_EQ(login("Alice", "password-a"), kWrong);

  start();
  EXPECT_EQ(reg("alice", "password-e"), kTaken) << "accounts survive a restart";
  EXPECT_EQ(login("Alice", "password-c"), "1");
}

TEST_F(HostTest, RefusesIncompleteOrOversizedRegistrationsAndStoresNothing) {
  struct Case {
    std::string name, password;
  };
  // Where only one field is bad the other is acceptable, so the refusal can be blamed on the empty
  // or overlong one.
  const Case cases[] = {
      {"", "password-1"},
      {"bob", ""},
      {"", ""},
      {std::string(257, 'n'), "password-1"},
      {"bob", std::string(1025, 'p')},
  };
  start();
  for (const Case& c : cases) {
    std::string answer = reg(c.name, c.password);
    EXPECT_NE(answer, "1") << "name of " << c.name.size() << " bytes, password of " << c.password.size();
    EXPECT_FALSE(answer.empty()) << "a failure needs a text the player can read";
  }
  EXPECT_TRUE(query(file("accounts.sqlite"), "SELECT name FROM accounts").empty());
  // "bob" was refused twice above; success now shows that a refused attempt does not reserve the
  // name.
  EXPECT_EQ(reg("bob", "password-1"), "1");
}

TEST_F(HostTest, UnknownAccountAndWrongPasswordGetTheSameText) {
  start();
  ASSERT_EQ(reg("alice", "password-a"), "1");
  // Creates the desktop user's account first, so its two attempts below meet an existing account
  // and not just an unknown name.
  ASSERT_EQ(ask("SendThirdLogin", {}, "ThirdLoginResult"), "1");
  const std::pair<std::string, std::string> attempts[] = {
      {"nobody", "password-a"},       // no such account
      {"alice", "password-A"},        // wrong password
      {"alice", ""},                  // no password
      {"", ""},                       // nothing typed
      {kDesktopUser, ""},             // the host's own account has no password to log in with
      {kDesktopUser, "password-a"},
  };
  for (const auto& [name, password] : attempts) EXPECT_EQ(login(name, password), kWrong) << name;
}

TEST_F(HostTest, HostLoginUsesTheDesktopUserWithoutAPassword) {
  start();
  EXPECT_EQ(ask("SendThirdLogin", {}, "ThirdLoginResult"), "1");
  EXPECT_EQ(ask("SendThirdLogin", {}, "ThirdLoginResult"), "1") << "the second time finds the account";
  // One row after two logins shows the second made no duplicate, and the null hash that no
  // password was stored.
  EXPECT_EQ(query(file("accounts.sqlite"), "SELECT name, password_hash FROM accounts"),
            (hosttest::Rows{{kDesktopUser, "<null>"}}));
  EXPECT_EQ(reg(kDesktopUser, "password-1"), kTaken);
}

TEST_F(HostTest, DeleteUserRemovesOnlyTheLoggedInAccountAndLogsOut) {
  start();
  ASSERT_EQ(reg("alice", "password-a"), "1");
  ASSERT_EQ(reg("bob", "password-b"), "1");

  call("SendDelUser", {});  // nobody is logged in yet
  EXPECT_TRUE(answers().empty()) << "user deletion is not answered";
  ASSERT_EQ(login("alice", "password-a"), "1");
  call("SendDelUser", {});
  EXPECT_TRUE(answers().empty());
  EXPECT_EQ(login("alice", "password-a"), kWrong);

  ASSERT_EQ(reg("alice", "password-new"), "1") << "the name is free again";
  // If alice were still logged in from before, this call would delete the account just registered
  // and the login below would fail.
  call("SendDelUser", {});  // the deletion logged out: this one removes nothing
  answers();
  EXPECT_EQ(login("alice", "password-new"), "1");
  EXPECT_EQ(login("bob", "password-b"), "1");
}

TEST_F(HostTest, DeleteUserAfterTheHostLoginRemovesTheDesktopAccount) {
  start();
  ASSERT_EQ(ask("SendThirdLogin", {}, "ThirdLoginResult"), "1");
  // The host's own login counts as a login here, so the account it created is the one deleted.
  call("SendDelUser", {});
  answers();
  EXPECT_TRUE(query(file("accounts.sqlite"), "SELECT name FROM accounts").empty());
}

}  // namespace
