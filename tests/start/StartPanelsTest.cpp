// The start screen on creation: which panel a device sees, the default name, the music, the
// offline warning and the masked password fields.
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "game/audio/MusicOfMy.h"
#include "start/StartWorld.h"

using testing_support::StartWorld;
namespace p = testing_support::startpath;

namespace {

// One stored state and the panels expected for it. A null name and a negative count mean that the
// key is not written at all, which is a different case from a blank name or a 0.
struct PanelCase {
  const char* what;
  const char* storedName;  // nullptr: no key
  int playerNum;           // < 0: no key
  bool first, second, choose, deleteEntry;
};

TEST(StartPanels, StoredStateChoosesThePanelSet) {
  // A name that is not blank gives the returning player's panel, whatever the count. Otherwise a
  // count above 0, or a name key that holds only blanks, gives the first start. What remains gets
  // the login choice. So "Harry" with 0 logins is a returning player, and "   " with 0 logins is
  // asked for a name. The delete entry shows exactly in the rows where the login choice does not.
  const PanelCase cases[] = {
      {"fresh device", nullptr, -1, false, false, true, false},
      {"PlayerNum 0 counts as no login", nullptr, 0, false, false, true, false},
      {"logged in, no name yet", nullptr, 1, true, false, false, true},
      {"several logins, no name yet", nullptr, 7, true, false, false, true},
      {"a name without any login count", "Harry", -1, false, true, false, true},
      {"a name with PlayerNum 0", "Harry", 0, false, true, false, true},
      {"a name and logins", "Harry", 3, false, true, false, true},
      {"a blank stored name asks for a name again", "   ", 0, true, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartWorld w;
    // The state must be stored before the opening, since the panels are chosen on creation.
    if (c.storedName) w.prefs().setString("myName", c.storedName);
    if (c.playerNum >= 0) w.prefs().setInt("PlayerNum", c.playerNum);
    w.openStart();
    EXPECT_EQ(w.shown(p::kFirst), c.first);
    EXPECT_EQ(w.shown(p::kSecond), c.second);
    EXPECT_EQ(w.shown(p::kChoose), c.choose);
    EXPECT_EQ(w.shown(p::kDeleteEntry), c.deleteEntry);
    EXPECT_FALSE(w.shown(p::kReg));
    EXPECT_FALSE(w.shown(p::kLogin));
    EXPECT_FALSE(w.shown(p::kDialog));
    EXPECT_TRUE(w.sent("Login_Panel_Show"));
    EXPECT_TRUE(w.sent("Talvo_Start"));
  }
}

TEST(StartPanels, ABlankStoredNameIsLoggedAndKeptUntilANewNameIsChosen) {
  StartWorld w;
  w.prefs().setString("myName", " ");
  w.openStart();
  EXPECT_EQ(w.engine.log().countStartingWith("The stored player name \" \" is blank"), 1u);
  // Opening the screen must not erase or replace the blank name; it is only treated as missing.
  EXPECT_EQ(w.prefs().getString("myName"), " ");
}

TEST(StartPanels, CreationPutsADefaultNameInTheFieldAndStartsTheNormalMusic) {
  // The order matters as much as the names: a queued draw is an index into the game's list, so a
  // name inserted there shifts those behind it. The dice test relies on the same order for 4 and
  // 7.
  const std::vector<std::string> names = {"Lombard", "Lawyer",  "Harry",  "Reginald", "Victor", "Victorious", "Jeffrey",
                                          "Sebastian", "Quimby", "Hadden", "Erskine", "Floyd", "Edan", "Quinby",
                                          "Francis", "Kerwin",  "Moorish", "Stream",  "Jimmy",  "Emerson"};
  // First, middle and last index: "Lombard", "Hadden" and "Emerson". The 19 shows that the last of
  // the 20 names can be drawn.
  for (int r : {0, 9, 19}) {
    StartWorld w;
    w.engine.random().pushNext(r);
    w.openStart();
    EXPECT_EQ(w.text(p::kNameField), names[r]);
    EXPECT_TRUE(game::MusicOfMy::IfInited());
    EXPECT_TRUE(game::MusicOfMy::GetPlayingMusicName("MyS/NormalMusic"));
  }
}

TEST(StartPanels, OfflineCreationWarnsWithATipAndStaysUsable) {
  StartWorld w;
  // The network is checked during creation, so it must be down before the scene opens.
  w.engine.network().force(engine::Reachability::NotReachable);
  w.openStart();
  EXPECT_TRUE(w.shown(p::kTip));
  EXPECT_EQ(w.text(p::kTipText), "Network Connection Error");
  EXPECT_TRUE(w.hasLog("当前没有网络！"));
  EXPECT_TRUE(w.shown(p::kChoose));
  // The tip closes by itself within this time, and the panel under it can then be used.
  w.h.waitGame(1.6);
  EXPECT_FALSE(w.shown(p::kTip));
  w.tap(p::kChooseRegister);
  EXPECT_TRUE(w.shown(p::kReg));
}

TEST(StartPanels, PasswordFieldsAreMaskedAndAccountFieldsAreNot) {
  StartWorld w;
  w.openStart();
  const std::pair<std::string, bool> fields[] = {
      {p::kRegAccount, false}, {p::kRegPassword, true}, {p::kRegAgain, true},
      {p::kLoginAccount, false}, {p::kLoginPassword, true}, {p::kNameField, false},
  };
  for (const auto& [path, masked] : fields) {
    auto* f = w.find<engine::InputField>(path);
    // Stops the test on a wrong path before the null pointer is used in the next check.
    ASSERT_NE(f, nullptr) << path;
    EXPECT_EQ(f->password, masked) << path;
  }
}

TEST(StartPanels, TheChoicePanelLeadsToEitherFormAndBack) {
  StartWorld w;
  w.openStart();
  w.tap(p::kChooseRegister);
  EXPECT_TRUE(w.shown(p::kReg));
  EXPECT_FALSE(w.shown(p::kChoose));
  w.tap(p::kRegToLogin);  // "BackBtn": to the login form
  EXPECT_TRUE(w.shown(p::kLogin));
  EXPECT_FALSE(w.shown(p::kReg));
  EXPECT_TRUE(w.sent("Open_Login_Panel"));
  w.tap(p::kLoginToRegister);  // "RgBtn": to the registration form
  EXPECT_TRUE(w.shown(p::kReg));
  EXPECT_FALSE(w.shown(p::kLogin));
  EXPECT_TRUE(w.sent("Open_Register_Panel"));
  w.tap(p::kRegBack);  // "GoChooseLoginBtn"
  EXPECT_TRUE(w.shown(p::kChoose));
  EXPECT_FALSE(w.shown(p::kReg));
  w.tap(p::kChooseLogin);
  EXPECT_TRUE(w.shown(p::kLogin));
  EXPECT_FALSE(w.shown(p::kChoose));
  // One click for each of the five taps above; a tap added to this walk changes the number.
  EXPECT_EQ(w.plays("Click"), 5);
}

}  // namespace
