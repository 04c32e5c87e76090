// Registration, login and the host's own login: the form checks, the requests to the host,
// its answers, and the cover that must not stay up when no answer comes.
#include <gtest/gtest.h>

#include "start/StartWorld.h"

using testing_support::kReceiver;
using testing_support::StartWorld;
namespace p = testing_support::startpath;

namespace {

// One try at the registration form. A null tip picks the branch where the request goes out, and
// value is not read there. In the refusal rows the tip ends in "!" while the event value is the
// same text without it.
struct RegCase {
  const char* account;
  const char* password;
  const char* again;
  const char* tip;    // nullptr: sent to the host
  const char* value;  // the failure event's value
};

TEST(Registration, TheLengthCheckComesBeforeThePasswordComparison) {
  // The shortest accepted length is six, for the account, the password and the repeat alike. Row
  // two is both too short (five letters in "abcde") and different ("secret" against "secreX"), and
  // the length message wins, which proves the order. In row four "secret" is long enough but its
  // repeat "secre" is not, so this too counts as too short. "Secret" against "secret" shows that
  // case matters.
  const RegCase cases[] = {
      {"abcdef", "secret", "secret", nullptr, nullptr},
      {"abcde", "secret", "secreX", "Account or Password is too short!", "Account or Password is too short"},
      {"abcdef", "secre", "secre", "Account or Password is too short!", "Account or Password is too short"},
      {"abcdef", "secret", "secre", "Account or Password is too short!", "Account or Password is too short"},
      {"abcdef", "Secret", "secret", "Two Passwords are not same!", "Two Passwords are not same"},
      {"abcdef", "secret1", "secret2", "Two Passwords are not same!", "Two Passwords are not same"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.account) + "/" + c.password + "/" + c.again);
    // Each row gets a world of its own, so a host call, event or cover left by one row cannot
    // satisfy the checks of the next.
    StartWorld w;
    w.openStart();
    w.sendRegistration(c.account, c.password, c.again);
    auto regs = w.host->callsOf("SendReg");
    if (!c.tip) {
      ASSERT_EQ(regs.size(), 1u);
      // The repeat is compared on the form only; the host gets the account and the password, in
      // this order.
      EXPECT_EQ(regs[0].args, (std::vector<std::string>{c.account, c.password}));
      EXPECT_TRUE(w.shown(p::kRegCover));
      EXPECT_TRUE(w.sent("Register_Btn_Click"));
    } else {
      // A refused form must neither call the host nor raise the cover: without a request there
      // would be no answer to take it down.
      EXPECT_TRUE(regs.empty());
      EXPECT_EQ(w.text(p::kTipText), c.tip);
      EXPECT_TRUE(w.sent("Register_Btn_Click_Failure", c.value));
      EXPECT_FALSE(w.shown(p::kRegCover));
      EXPECT_EQ(w.text(p::kRegAccount), c.account);  // the fields keep their text
    }
  }
}

TEST(Registration, TheRegistrationFieldsTakeOnlyLettersAndDigitsTheLoginFieldsAnything) {
  StartWorld w;
  w.openStart();
  w.tap(p::kChooseRegister);
  w.typeInto(p::kRegAccount, "hero 42!");  // each character that is not a letter or digit is dropped
  EXPECT_EQ(w.text(p::kRegAccount), "hero42");
  ASSERT_TRUE(w.h.paste(p::kRegPassword, "pass word"));  // a paste keeps what comes before the first such character
  EXPECT_EQ(w.text(p::kRegPassword), "pass");
  w.tap(p::kRegToLogin);
  // The same text as above passes unchanged here, so the filter belongs to the registration fields
  // and not to input fields in general.
  w.typeInto(p::kLoginAccount, "hero 42!");
  EXPECT_EQ(w.text(p::kLoginAccount), "hero 42!");
}

TEST(Registration, ASuccessShowsTheLoginFormWithTheNewAccountAndStoresNothingOfIt) {
  StartWorld w;
  w.openStart();
  w.sendRegistration("knight7", "s3cretpw", "s3cretpw");
  // The helper leaves the request pending, and the host's answer is delivered by hand as a message
  // to the receiver. The text "1" means success.
  w.answer(kReceiver, "RegResult", "1");
  EXPECT_FALSE(w.shown(p::kRegCover));
  EXPECT_EQ(w.text(p::kTipText), "Successfully Registered!");
  EXPECT_TRUE(w.shown(p::kLogin));
  EXPECT_FALSE(w.shown(p::kReg));
  // The login password is checked along with the registration fields, because the login form is
  // filled with the new account but must not get its password.
  for (auto* field : {&p::kRegAccount, &p::kRegPassword, &p::kRegAgain, &p::kLoginPassword}) EXPECT_EQ(w.text(*field), "");
  EXPECT_EQ(w.text(p::kLoginAccount), "knight7") << "only the password is left to type";
  EXPECT_TRUE(w.sent("Regiter_Success"));
  EXPECT_TRUE(w.hasLog("knight7"));  // the account name is logged ...
  // The search looks inside each line, so a password that is part of a longer message is found as
  // well.
  for (const auto& line : w.engine.log().lines())  // ... the password never
    EXPECT_EQ(line.text.find("s3cretpw"), std::string::npos) << line.text;
  // Keys are searched for the account name and string values for the password; get_if yields null
  // for a value of another type, which is skipped.
  for (const auto& e : w.prefs().entries()) {
    EXPECT_EQ(e.key.find("knight7"), std::string::npos);
    if (auto* s = std::get_if<std::string>(&e.value)) {
      EXPECT_EQ(s->find("s3cretpw"), std::string::npos);
    }
  }
}

TEST(Registration, ARefusalShowsTheHostTextAndEmptiesTheForm) {
  StartWorld w;
  w.openStart();
  w.sendRegistration("knight7", "s3cretpw", "s3cretpw");
  // An answer other than "1" is taken as the text for the player. It goes to the tip unchanged and
  // to the event with "Reason_" in front. The form stays open but is emptied, whereas a refusal by
  // the form's own checks leaves the fields as they were.
  w.answer(kReceiver, "RegResult", "Account already exists");
  EXPECT_FALSE(w.shown(p::kRegCover));
  EXPECT_TRUE(w.shown(p::kReg));
  EXPECT_EQ(w.text(p::kTipText), "Account already exists");
  EXPECT_EQ(w.text(p::kRegAccount), "");
  EXPECT_EQ(w.text(p::kRegPassword), "");
  EXPECT_TRUE(w.sent("Register_Failure", "Reason_Account already exists"));
  EXPECT_FALSE(w.sent("Regiter_Success"));
}

TEST(Login, ASuccessCountsTheLoginAndOpensTheFirstStart) {
  StartWorld w;
  w.openStart();
  w.sendLogin("knight7", "any pass");
  auto logins = w.host->callsOf("SendLogin");
  ASSERT_EQ(logins.size(), 1u);
  // The space in "any pass" reaches the host too, so the login text is neither filtered nor
  // trimmed.
  EXPECT_EQ(logins[0].args, (std::vector<std::string>{"knight7", "any pass"}));  // no check on the login form
  EXPECT_TRUE(w.shown(p::kLoginCover));
  EXPECT_TRUE(w.sent("Login_Btn_Click"));
  w.answer(kReceiver, "LoginResult", "1");
  EXPECT_FALSE(w.shown(p::kLoginCover));
  EXPECT_FALSE(w.shown(p::kLogin));
  EXPECT_EQ(w.text(p::kLoginAccount), "");
  EXPECT_TRUE(w.shown(p::kFirst));
  EXPECT_TRUE(w.shown(p::kDeleteEntry));
  EXPECT_EQ(w.text(p::kTipText), "Successfully Login!");
  // The key is absent on a new device, so the first success takes the count from nothing to 1.
  // Together with a missing name this is what selects the first-start panel at the next opening.
  EXPECT_EQ(w.prefs().getInt("PlayerNum"), 1);
  EXPECT_TRUE(w.sent("Login_Success"));
}

TEST(Login, EveryFurtherSuccessfulLoginAddsOne) {
  StartWorld w;
  w.openStart();
  EXPECT_FALSE(w.prefs().hasKey("PlayerNum"));
  w.sendLogin("knight7", "pw");
  w.answer(kReceiver, "LoginResult", "1");
  EXPECT_EQ(w.prefs().getInt("PlayerNum"), 1);
  // The host login's answer needs no request before it: nothing was tapped for it here, yet it
  // counts. The count goes 1, 2, stays 2 on "0", and reaches 3 after the scene has been opened
  // again.
  w.answer(kReceiver, "ThirdLoginResult", "1");
  EXPECT_EQ(w.prefs().getInt("PlayerNum"), 2);
  w.answer(kReceiver, "ThirdLoginResult", "0");
  EXPECT_EQ(w.prefs().getInt("PlayerNum"), 2);
  // The count lives in the preferences, so it outlasts the scene. With 2 logins and no stored name
  // the screen opens on the first-start panel.
  w.open("StartScene");
  EXPECT_TRUE(w.shown(p::kFirst));
  w.answer(kReceiver, "ThirdLoginResult", "1");
  EXPECT_EQ(w.prefs().getInt("PlayerNum"), 3);
}

TEST(Login, ARefusalShowsTheHostTextUnderTheSuccessEventName) {
  StartWorld w;
  w.openStart();
  w.sendLogin("knight7", "wrong");
  w.answer(kReceiver, "LoginResult", "Wrong password");
  EXPECT_FALSE(w.shown(p::kLoginCover));
  EXPECT_TRUE(w.shown(p::kLogin));
  EXPECT_FALSE(w.shown(p::kFirst));
  EXPECT_EQ(w.text(p::kTipText), "Wrong password");
  EXPECT_EQ(w.text(p::kLoginAccount), "");
  EXPECT_EQ(w.text(p::kLoginPassword), "");
  // The event name is the same as for a success, so only the value with "Reason_" in it tells a
  // refusal apart.
  EXPECT_TRUE(w.sent("Login_Success", "Reason_Wrong password"));
  // A refused login must not create the key, or the next opening would skip the login choice.
  EXPECT_FALSE(w.prefs().hasKey("PlayerNum"));
}

TEST(Login, OnlyTheExactOneIsASuccess) {
  // The answer is compared as a whole string. Reading it as a number would let "1 " and " 1"
  // through, and a look at the first character alone would accept "11".
  for (const char* answer : {"1 ", " 1", "11", "", "true", "0"}) {
    SCOPED_TRACE(std::string("\"") + answer + "\"");
    StartWorld w;
    w.openStart();
    w.sendLogin("knight7", "pw");
    w.answer(kReceiver, "LoginResult", answer);
    EXPECT_FALSE(w.prefs().hasKey("PlayerNum"));
    EXPECT_TRUE(w.sent("Login_Success", std::string("Reason_") + answer));
  }
}

TEST(ThirdLogin, TheHostLoginNeedsNoFormAndSendsNoResultEvent) {
  StartWorld w;
  w.openStart();
  // The host login starts from the choice panel directly and passes no arguments, since the host
  // asks for the account itself.
  w.tap(p::kChooseThird);
  auto calls = w.host->callsOf("SendThirdLogin");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].args.empty());
  EXPECT_TRUE(w.sent("Third_Login_Btn_Click"));
  w.answer(kReceiver, "ThirdLoginResult", "1");
  EXPECT_EQ(w.text(p::kTipText), "Successfully Login!");
  EXPECT_FALSE(w.shown(p::kChoose));
  EXPECT_TRUE(w.shown(p::kFirst));
  EXPECT_TRUE(w.shown(p::kDeleteEntry));
  EXPECT_EQ(w.prefs().getInt("PlayerNum"), 1);
  // The tap sends an event but the result does not, so the login count is the lasting trace of
  // this success.
  EXPECT_FALSE(w.sent("Login_Success"));
}

TEST(ThirdLogin, ARefusalOnlyEmptiesTheLoginFields) {
  StartWorld w;
  w.openStart();
  w.tap(p::kChooseLogin);
  // The text is typed only to give the refusal something to clear; the form itself must stay open.
  w.typeInto(p::kLoginAccount, "knight7");
  // The count is taken after the taps, so that the events of the set-up are not mistaken for one
  // sent by the refusal.
  auto before = w.events().size();
  w.answer(kReceiver, "ThirdLoginResult", "cancelled");
  EXPECT_EQ(w.text(p::kLoginAccount), "");
  EXPECT_TRUE(w.shown(p::kLogin));
  EXPECT_FALSE(w.shown(p::kTip));
  EXPECT_FALSE(w.shown(p::kFirst));
  EXPECT_EQ(w.events().size(), before);
}

TEST(ThirdLogin, ASuccessWhileAFormIsOpenClosesTheForm) {
  StartWorld w;
  w.openStart();
  w.tap(p::kChooseThird);
  // The host login raises no cover that blocks the choice panel, so the player can open a form
  // while the answer is still out. The success must then close that form, not only the panel it
  // was started from.
  w.tap(p::kChooseRegister);
  w.answer(kReceiver, "ThirdLoginResult", "1");
  EXPECT_TRUE(w.shown(p::kFirst));
  EXPECT_FALSE(w.shown(p::kReg));
  EXPECT_FALSE(w.shown(p::kLogin));
}

// A request whose host call fails is never answered: the cover comes down after the
// time-out with a tip, and the form works again.
struct TimeoutCase {
  const char* what;
  // The host method that the request calls; a test can make it fail by this name.
  const char* method;
  // The message that brings the host's answer to this request.
  const char* answer;
  // The paths are held by address, so this table does not depend on the path strings being built
  // before it.
  const std::string* cover;
  const std::string* confirm;
  // Goes from the login choice to a pending request. The lambdas capture nothing, which is what
  // lets them convert to a plain function pointer.
  void (*send)(StartWorld&);
};

// The two requests that raise a cover. Three of the tests below run over both rows, so a further
// request of this kind needs just one more row to be tested the same way.
const TimeoutCase kTimeouts[] = {
    {"login", "SendLogin", "LoginResult", &p::kLoginCover, &p::kLoginConfirm,
     [](StartWorld& w) { w.sendLogin("knight7", "pw"); }},
    {"registration", "SendReg", "RegResult", &p::kRegCover, &p::kRegConfirm,
     [](StartWorld& w) { w.sendRegistration("knight7", "secret", "secret"); }},
};

TEST(PendingRequest, NoAnswerTakesTheCoverDownAfterTheTimeOut) {
  for (const auto& c : kTimeouts) {
    SCOPED_TRACE(c.what);
    StartWorld w;
    // The failure must be set before the request goes out. The failing call is logged once, and
    // the cover still goes up.
    w.host->failMethod(c.method);
    w.openStart();
    c.send(w);
    EXPECT_EQ(w.engine.log().countStartingWith("callSdk error:"), 1u);
    EXPECT_TRUE(w.shown(*c.cover));
    // The two waits enclose the limit: at 14.9 the cover must still be up, and at 14.9 + 0.2 =
    // 15.1 it must be down. A changed time-out needs both numbers changed, and the waits of 16 in
    // the tests below as well.
    w.h.waitGame(14.9);
    EXPECT_TRUE(w.shown(*c.cover));
    w.h.waitGame(0.2);
    EXPECT_FALSE(w.shown(*c.cover));
    EXPECT_TRUE(w.shown(p::kTip));
    EXPECT_EQ(w.text(p::kTipText), "No answer from the server, please try again.");
    // Lets the tip close first, so that the tap shows whether the form itself can be used again.
    w.h.waitGame(1.6);
    std::string why;
    EXPECT_TRUE(w.h.tap(*c.confirm, &why)) << why;
  }
}

// The host has done what a late success says: the game goes on as if it had come in time.
TEST(PendingRequest, ALateSuccessStillCounts) {
  StartWorld w;
  w.openStart();
  w.sendRegistration("knight7", "secret", "secret");
  // 16 lies past the time-out at about 15, so the cover is already down when the answer comes.
  w.h.waitGame(16);
  w.answer(kReceiver, "RegResult", "1");
  EXPECT_TRUE(w.hasLog("RegResult \"1\" came after the time-out: it counts"));
  EXPECT_TRUE(w.sent("Regiter_Success"));
  EXPECT_TRUE(w.shown(p::kLogin));
  EXPECT_FALSE(w.shown(p::kReg));

  w.h.waitGame(2);  // the tip closes
  w.typeInto(p::kLoginAccount, "knight7");
  w.typeInto(p::kLoginPassword, "secret");
  w.tap(p::kLoginConfirm);
  w.h.waitGame(16);
  w.tap(p::kLoginToRegister);  // the player has moved on to the other form meanwhile
  w.answer(kReceiver, "LoginResult", "1");
  EXPECT_TRUE(w.sent("Login_Success"));
  // The late registration adds nothing to the count; the 1 comes from the late login alone.
  EXPECT_EQ(w.prefs().getInt("PlayerNum"), 1);
  EXPECT_TRUE(w.shown(p::kFirst));
  for (auto* closed : {&p::kReg, &p::kLogin, &p::kRegCover, &p::kLoginCover, &p::kChoose}) EXPECT_FALSE(w.shown(*closed)) << *closed;
}

TEST(PendingRequest, ALateFailureAndAnAnswerToNothingAreOnlyLogged) {
  for (const auto& c : kTimeouts) {
    SCOPED_TRACE(c.what);
    StartWorld w;
    // The host method is not made to fail here: the call goes through, and the answer just stays
    // out until the test gives one.
    w.openStart();
    w.answer(kReceiver, c.answer, "1");  // nothing sent yet
    EXPECT_TRUE(w.hasLog(std::string(c.answer) + " \"1\" ignored: no request is waiting for an answer"));
    c.send(w);
    w.h.waitGame(16);
    EXPECT_FALSE(w.shown(*c.cover));
    // Taken after the time-out, so that the comparison below covers the two late answers and
    // nothing before them.
    auto events = w.events().size();
    w.answer(kReceiver, c.answer, "Server busy");
    EXPECT_TRUE(w.hasLog(std::string(c.answer) + " \"Server busy\" came after the time-out: only logged"));
    // The late failure has used up the request, so even a "1" is ignored now. With the answer
    // given before anything was sent, that makes two "ignored" lines in the log.
    w.answer(kReceiver, c.answer, "1");  // a second answer to the same request
    EXPECT_EQ(w.engine.log().countStartingWith(std::string(c.answer) + " \"1\" ignored"), 2u);
    EXPECT_EQ(w.events().size(), events);
    EXPECT_FALSE(w.prefs().hasKey("PlayerNum"));
    EXPECT_FALSE(w.shown(p::kFirst));
    EXPECT_NE(w.text(p::kTipText), "Server busy");
  }
}

TEST(PendingRequest, AnAnswerInTimeCancelsTheTimeOut) {
  for (const auto& c : kTimeouts) {
    SCOPED_TRACE(c.what);
    StartWorld w;
    w.openStart();
    c.send(w);
    w.h.waitGame(5);
    w.answer(kReceiver, c.answer, "Server busy");
    EXPECT_FALSE(w.shown(*c.cover));
    // The total is 5 + 20 = 25, well past the time-out, so a timer that was still running would
    // have fired by now.
    w.h.waitGame(20);
    EXPECT_FALSE(w.shown(p::kTip));
    // A tip raised at about 15 would be closed again by 25, so its text is checked as well as its
    // visibility.
    EXPECT_NE(w.text(p::kTipText), "No answer from the server, please try again.");
  }
}

}  // namespace
