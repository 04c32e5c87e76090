// The call side of the desktop host: refusing malformed calls, where and when answers go,
// and carrying on when its files cannot be used.
#include <fstream>
#include <iterator>

#include "HostFixture.h"
#include "protocol/HostProtocol.h"
#include "host/DesktopHostOptions.h"

namespace {

using hosttest::HostTest;

// Exercises how the desktop host takes calls by name with a list of strings and how its answers
// travel back over the bridge. A malformed call throws HostCallError at once, while an accepted
// request is answered later by a message that names an object, a method and an argument. Further
// tests close the host with a request queued, build it through its factory, and give it a folder
// or files it cannot use, where it logs the trouble and works in memory. The last one covers the
// default desktop user.
TEST_F(HostTest, WrongArgumentCountsThrowANamedErrorWithoutTheValues) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"SendEvent", {"Talvo_Start"}},
      {"SendEvent", {"Talvo_Start", "1", "secret-pw"}},
      {"SendLogin", {"alice"}},
      {"SendLogin", {"alice", "secret-pw", "extra"}},
      {"SendReg", {}},
      {"SendReg", {"alice", "secret-pw", "secret-pw"}},
      {"SendThirdLogin", {"secret-pw"}},
      {"SendDelUser", {"secret-pw"}},
      {"SendPurchase", {}},
      {"SendPurchase", {"twelveheroes.recharge.1", "secret-pw"}},
  };
  start();
  for (const auto& [method, args] : cases) {
    SCOPED_TRACE(method + " with " + std::to_string(args.size()));
    // Caught by hand because the text of the error is checked as well as its type; an exception of
    // another type escapes and fails the test.
    try {
      call(method, args);
      ADD_FAILURE() << "no error";
    } catch (const engine::HostCallError& error) {
      std::string message = error.what();
      EXPECT_NE(message.find(method), std::string::npos) << message;
      EXPECT_NE(message.find("argument"), std::string::npos) << message;
      EXPECT_EQ(message.find("secret-pw"), std::string::npos) << "an argument's value leaked: " << message;
    }
  }
  EXPECT_TRUE(answers().empty());
  // file_size throws when the file is missing, so this also needs the host to have created it,
  // still empty, before any event was accepted.
  EXPECT_EQ(std::filesystem::file_size(file("analytics.jsonl")), 0u) << "a refused SendEvent is not recorded";
}

TEST_F(HostTest, UnknownMethodsThrowAndNameTheKnownOnes) {
  start();
  // Names must match exactly, in case and without a trailing space. Two arguments are what
  // SendEvent takes, so for its misspellings only the name can be at fault.
  for (const std::string method : {"SendFoo", "sendevent", "", "SendEvent "}) {
    try {
      call(method, {"a", "b"});
      ADD_FAILURE() << "no error for \"" << method << "\"";
    } catch (const engine::HostCallError& error) {
      EXPECT_NE(std::string(error.what()).find("SendPurchase"), std::string::npos) << error.what();
    }
  }
}

TEST_F(HostTest, AnswersGoToTheirObjectsAfterTheDelayInTheOrderAsked) {
  auto options = defaults();
  options.answerDelay = 2.0;
  start(options);
  call("SendReg", {"alice", "password-a"});
  call("SendLogin", {"alice", "password-a"});  // queued behind the registration
  call("SendThirdLogin", {});
  // Lets the queued account requests finish before the purchase is made, so that their answers
  // come ahead of it as the expected list requires.
  host->finishPending();
  call("SendPurchase", {"twelveheroes.recharge.1", "p1", "Coin", "1"});

  // The two times lie on either side of the 2.0 second delay: nothing may be due at 1.9, and
  // everything is by 2.1.
  EXPECT_TRUE(bridge.takeDue(1.9).empty()) << "answered before the delay";
  auto got = bridge.takeDue(2.1);
  // Has to stop the test on a mismatch, because the loop below uses the size of got to index the
  // four expected entries.
  ASSERT_EQ(got.size(), 4u);
  const engine::HostMessage expected[] = {
      {"StartManager", "RegResult", "1"},
      {"StartManager", "LoginResult", "1"},
      {"StartManager", "ThirdLoginResult", "1"},
      {"UiManager", "ShopResult", hostproto::formatPurchaseAnswer({"p1", "paid", "twelveheroes.recharge.1", "Coin", 1, {}})},
  };
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].object, expected[i].object) << i;
    EXPECT_EQ(got[i].method, expected[i].method) << i;
    EXPECT_EQ(got[i].arg, expected[i].arg) << i;
  }
}

TEST_F(HostTest, AQueuedRequestIsCarriedOutButNotAnsweredWhenTheHostCloses) {
  start();
  call("SendReg", {"alice", "password-a"});
  stop();
  EXPECT_TRUE(answers().empty());
  start();
  // The name being taken proves that the unanswered registration was still stored before the host
  // closed.
  EXPECT_EQ(reg("alice", "other"), "This account name is already taken.");
}

TEST_F(HostTest, TheFactoryMakesAWorkingBackendForTheBridge) {
  bridge.setBackend(host::makeDesktopHost(bridge, folder.path(), defaults(), log));
  bridge.call("SendPurchase", {"twelveheroes.recharge.5", "p5", "Diamond", "5"});
  bridge.call("SendEvent", {"Charge_Btn_Click", "1"});
  auto got = answers();
  // Two calls but three messages: two come from the host's start, one from the purchase, and the
  // event gets none.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].method, "OwedPurchases") << "a host starts with what it owes";
  EXPECT_EQ(got[1].method, "ProductPrices") << "and then with its prices";
  EXPECT_EQ(got[2].method, "ShopResult");
  EXPECT_EQ(got[2].arg, hostproto::formatPurchaseAnswer({"p5", "paid", "twelveheroes.recharge.5", "Diamond", 5, {}}));
  EXPECT_TRUE(std::filesystem::exists(file("analytics.jsonl")));
  // Lets go of the host while the bridge, folder and log it was made with still exist.
  bridge.setBackend(nullptr);
}

TEST_F(HostTest, AnUnusableDataFolderIsReportedAndTheHostWorksInMemory) {
  const auto notAFolder = folder.path() / "plain-file";
  // The temporary stream closes at the end of this statement, so a regular file stands where the
  // host expects a folder.
  std::ofstream(notAFolder) << "x";
  start(defaults(), notAFolder);
  EXPECT_TRUE(logged("cannot use the data folder"));
  EXPECT_EQ(reg("alice", "password-a"), "1");
  EXPECT_EQ(login("alice", "password-a"), "1");
  EXPECT_EQ(purchase("twelveheroes.recharge.1"), "1");
  EXPECT_NO_THROW(call("SendEvent", {"Talvo_Start", "1"}));
}

TEST_F(HostTest, ADamagedFileIsLeftAloneAndItsPartWorksInMemory) {
  const std::string garbage(4096, 'g');
  std::ofstream(file("accounts.sqlite"), std::ios::binary) << garbage;
  // A directory under the log's name cannot be opened for writing, which makes the analytics part
  // fail without touching permissions.
  std::filesystem::create_directory(file("analytics.jsonl"));
  start();
  EXPECT_TRUE(logged("accounts.sqlite"));
  EXPECT_TRUE(logged("analytics"));
  EXPECT_EQ(reg("alice", "password-a"), "1");
  EXPECT_EQ(login("alice", "password-a"), "1");
  EXPECT_NO_THROW(call("SendEvent", {"Talvo_Start", "1"}));
  EXPECT_EQ(purchase("twelveheroes.recharge.1"), "1");
  // Stopped before the comparison, so that anything written while closing would be noticed too.
  stop();
  std::ifstream in(file("accounts.sqlite"), std::ios::binary);
  std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(after, garbage) << "the damaged file must not be changed";
  EXPECT_EQ(hosttest::query(file("purchases.sqlite"), "SELECT product_id FROM purchases").size(), 1u)
      << "the purchase file is fine and still used";
}

TEST(DesktopHostOptions, DesktopUserComesFromUserOrIsPlayer) {
  const char* saved = std::getenv("USER");
  // Copied because setenv may invalidate the pointer from getenv; afterwards saved only tells
  // whether USER was set at all.
  const std::string savedValue = saved ? saved : "";
  // An empty USER counts as unset: both give "player".
  const std::pair<const char*, std::string> cases[] = {{"amy", "amy"}, {"", "player"}, {nullptr, "player"}};
  for (const auto& [user, expected] : cases) {
    if (user) setenv("USER", user, 1);
    else unsetenv("USER");
    EXPECT_EQ(host::defaultDesktopUser(), expected) << (user ? user : "(unset)");
  }
  // The environment belongs to the whole process, so the old state, including unset, is put back
  // for the tests that follow.
  if (saved) setenv("USER", savedValue.c_str(), 1);
  else unsetenv("USER");
}

}  // namespace
