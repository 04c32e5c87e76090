// The first start (name, dice, start), the returning player's start, and the refusals
// that store nothing: no network, no name.
#include <gtest/gtest.h>

#include "start/StartWorld.h"

using testing_support::StartWorld;
namespace p = testing_support::startpath;

namespace {

// A device that has logged in once and shows the first-start panel.
void openFirstStart(StartWorld& w) {
  // The panel is chosen when the scene is created, so the count must be stored before the opening.
  // One login without a stored name gives the first-start panel.
  w.prefs().setInt("PlayerNum", 1);
  w.openStart();
  ASSERT_TRUE(w.shown(p::kFirst));
}

TEST(FirstStart, StoresTheNameAndTheDayBeforeAndOpensTheAdventure) {
  struct Case {
    std::int32_t today, stored;
  };
  // The day is a plain number of the form year, month, day, and the stored value is that number
  // minus one. No calendar is involved: 20270301 becomes 20270300, which is no real date but still
  // lies below today's number.
  for (auto c : {Case{20261229, 20261228}, Case{20270301, 20270300}}) {
    StartWorld w(c.today);
    openFirstStart(w);
    w.typeInto(p::kNameField, "o");
    // The field already holds a drawn default name, so the expected name is read back after typing
    // instead of being written out here.
    std::string typed = w.text(p::kNameField);
    w.tap(p::kStart);
    EXPECT_EQ(w.prefs().getString("myName"), typed);
    EXPECT_EQ(w.prefs().getInt("LoginTime"), c.stored);
    EXPECT_TRUE(w.sent("First_Game_Start"));
    EXPECT_EQ(w.engine.activeSceneName(), "AdvScene");
  }
}

TEST(FirstStart, TheNextStartIsAReturningPlayersStartWithTheProfileKept) {
  StartWorld w;
  openFirstStart(w);
  // Nothing is typed, so the drawn default name is what gets stored; that stored name makes the
  // next opening a returning player's.
  w.tap(p::kStart);
  w.prefs().setInt("Coin", 4321);  // progress made on the screens after the start
  w.open("StartScene");
  EXPECT_TRUE(w.shown(p::kSecond));
  EXPECT_EQ(w.prefs().getInt("Coin"), 4321);
  w.tap(p::kSecStart);
  EXPECT_TRUE(w.sent("More_Game_Start"));
  EXPECT_EQ(w.engine.activeSceneName(), "AdvScene");
}

TEST(FirstStart, ABlankNameIsRefusedAndNothingIsStored) {
  for (const char* name : {"", "   ", "\xE3\x80\x80", " \t "}) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    StartWorld w;
    openFirstStart(w);
    // The field opens with a default name, which would make the typed blanks part of a valid name
    // if it were left in.
    w.clearField(p::kNameField);
    if (*name) w.typeInto(p::kNameField, name);
    // The plays are compared with the count before the tap, so clicks made during the set-up do
    // not matter.
    int clicks = w.plays("Click");
    w.tap(p::kStart);
    EXPECT_EQ(w.plays("Click"), clicks + 1);
    EXPECT_EQ(w.text(p::kTipText), "Please enter a name!");
    EXPECT_TRUE(w.shown(p::kFirst));
    EXPECT_FALSE(w.prefs().hasKey("myName"));
    EXPECT_FALSE(w.prefs().hasKey("LoginTime"));
    EXPECT_FALSE(w.sent("First_Game_Start"));
    // One more frame gives a scene change the chance to happen, so a start that was wrongly
    // accepted would show here.
    w.h.frames(1);
    EXPECT_EQ(w.engine.activeSceneName(), "StartScene");
  }
}

TEST(FirstStart, TheDiceNeverPutsBackTheNameInTheField) {
  StartWorld w;
  // The name is drawn while the scene is created, so the number must be queued before the opening.
  w.engine.random().pushNext(4);  // the name the screen starts with: "Victor"
  openFirstStart(w);
  ASSERT_EQ(w.text(p::kNameField), "Victor");
  // The next draws hit the current name twice before another one.
  w.engine.random().pushNext(4);
  w.engine.random().pushNext(4);
  w.engine.random().pushNext(7);
  w.tap(p::kDice);
  // The queue is 4, 4, 7. Both fours give "Victor" again and are thrown away, and the seven gives
  // "Sebastian", all within one tap.
  EXPECT_EQ(w.text(p::kNameField), "Sebastian");
  EXPECT_EQ(w.plays("Dice"), 1);
  // The dice has a cue of its own in place of the usual click.
  EXPECT_EQ(w.plays("Click"), 0);
  EXPECT_TRUE(w.sent("Event:Use_Dice"));
  // These rolls use draws that were not queued, to test the rule beyond the one prepared sequence.
  for (int i = 0; i < 60; ++i) {
    std::string before = w.text(p::kNameField);
    w.tap(p::kDice);
    ASSERT_NE(w.text(p::kNameField), before) << "roll " << i;
  }
}

struct OfflineCase {
  const char* what;
  void (*prepare)(StartWorld&);  // reaches the button with the network up
  const std::string* button;
  const char* hostMethod;        // must not have been called ("" for none)
};

TEST(Offline, NetworkButtonsOnlyShowTheTipAndStoreNothing) {
  const OfflineCase cases[] = {
      {"myStart", [](StartWorld& w) { openFirstStart(w); }, &p::kStart, ""},
      {"SecStart", [](StartWorld& w) { w.prefs().setString("myName", "Harry"); w.openStart(); }, &p::kSecStart, ""},
      {"LoginBtn",
       [](StartWorld& w) {
         w.openStart();
         w.tap(p::kChooseLogin);
         // The password stays empty, which is enough because the login form has no check of its
         // own.
         w.typeInto(p::kLoginAccount, "knight7");
       },
       &p::kLoginConfirm, "SendLogin"},
      {"RgConfirmBtn",
       [](StartWorld& w) {
         w.openStart();
         w.tap(p::kChooseRegister);
         // The form is filled validly, so the network is the only thing left that can refuse it.
         w.typeInto(p::kRegAccount, "knight7");
         w.typeInto(p::kRegPassword, "secret");
         w.typeInto(p::kRegAgain, "secret");
       },
       &p::kRegConfirm, "SendReg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartWorld w;
    c.prepare(w);
    // Both counts are taken after the preparation, which may itself store values and send events.
    // The network goes down only after that, just before the tap under test.
    auto storeBefore = w.prefs().entries().size();
    auto eventsBefore = w.events().size();
    w.engine.network().force(engine::Reachability::NotReachable);
    w.tap(*c.button);
    w.h.frames(1);
    EXPECT_EQ(w.text(p::kTipText), "Network Connection Error");
    EXPECT_TRUE(w.shown(p::kTip));
    EXPECT_EQ(w.engine.activeSceneName(), "StartScene");
    EXPECT_EQ(w.prefs().entries().size(), storeBefore);
    // The number of entries would not show a changed value under an old key, so the key a start
    // would write is checked by name.
    EXPECT_FALSE(w.prefs().hasKey("LoginTime"));
    EXPECT_EQ(w.events().size(), eventsBefore);
    if (*c.hostMethod) {
      EXPECT_TRUE(w.host->callsOf(c.hostMethod).empty());
    }
    EXPECT_FALSE(w.shown(p::kLoginCover));
    EXPECT_FALSE(w.shown(p::kRegCover));
  }
}

TEST(Offline, ButtonsWithoutANetworkCheckStillWork) {
  StartWorld w;
  w.engine.network().force(engine::Reachability::NotReachable);
  w.openStart();
  // Opening the screen offline shows the warning tip; it must have closed before the buttons are
  // tapped.
  w.h.waitGame(1.6);
  w.tap(p::kChooseThird);
  EXPECT_EQ(w.host->callsOf("SendThirdLogin").size(), 1u);
  w.tap(p::kChooseRegister);
  EXPECT_TRUE(w.shown(p::kReg));
  w.tap(p::kRegToLogin);
  EXPECT_TRUE(w.shown(p::kLogin));
}

TEST(Offline, MobileDataIsANetwork) {
  StartWorld w;
  // Only NotReachable blocks a start. Mobile data is written to the log, and the game goes on.
  w.engine.network().force(engine::Reachability::CarrierData);
  openFirstStart(w);
  w.tap(p::kStart);
  EXPECT_TRUE(w.hasLog("当前网络是流量数据"));
  EXPECT_EQ(w.engine.activeSceneName(), "AdvScene");
}

}  // namespace
