// The start screen's tips that close by themselves, and the delete-user dialog with its
// countdown and the wipe of the whole profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/bridge/ScriptedHost.h"
#include "start/StartWorld.h"

using testing_support::StartWorld;
namespace p = testing_support::startpath;

namespace {

// An invalid registration form: every press of its confirm button shows a tip.
void openShortForm(StartWorld& w) {
  w.openStart();
  w.tap(p::kChooseRegister);
  // The two password fields are left untouched here; the tests that need a different tip fill them
  // in later.
  w.typeInto(p::kRegAccount, "abc");
}

TEST(Tips, ATipClosesItselfAfterOneAndAHalfSeconds) {
  StartWorld w;
  openShortForm(w);
  w.tap(p::kRegConfirm);
  EXPECT_TRUE(w.shown(p::kTip));
  // The check brackets the 1.5 seconds: the tip is still up at 1.4 and gone at 1.4 + 0.2 = 1.6,
  // which leaves a tenth of a second on either side for the length of a frame.
  w.h.waitGame(1.4);
  EXPECT_TRUE(w.shown(p::kTip));
  w.h.waitGame(0.2);
  EXPECT_FALSE(w.shown(p::kTip));
}

// The second tip appears at 1.0 second, so a timer of its own would end at 2.5. It is still up at
// 1.0 + 0.4 = 1.4 and gone at 1.6, so what closes it is the first tip's timer, due at 1.5.
TEST(Tips, TheFirstTipsTimerClosesASecondTipShownOneSecondLater) {
  StartWorld w;
  openShortForm(w);
  w.tap(p::kRegConfirm);
  w.h.waitGame(1.0);
  w.typeInto(p::kRegAccount, "defghi");
  w.typeInto(p::kRegPassword, "secret");
  // The passwords differ only in the case of the last letter, so this press gives a new tip text,
  // and reading that text proves that the second tip is the one on screen.
  w.typeInto(p::kRegAgain, "secreT");
  w.tap(p::kRegConfirm);
  EXPECT_EQ(w.text(p::kTipText), "Two Passwords are not same!");
  w.h.waitGame(0.4);
  EXPECT_TRUE(w.shown(p::kTip));
  w.h.waitGame(0.2);
  EXPECT_FALSE(w.shown(p::kTip));
}

TEST(Tips, TappingTheTipClosesIt) {
  StartWorld w;
  openShortForm(w);
  w.tap(p::kRegConfirm);
  // There is no waitGame between the two taps, so the closing is put down to the tap and not to
  // the timer.
  w.tap(p::kTip);
  EXPECT_FALSE(w.shown(p::kTip));
}

// A device with a profile in progress and the delete dialog open.
void openDeleteDialog(StartWorld& w) {
  // These are set before openStart so that the screen finds a profile when it opens. The values
  // after openStart are added once the screen is up, and they differ from the first-run profile
  // (Coin 98765 against 1000, Level4 2 against 0), so a wipe that misses one of them shows.
  w.prefs().setString("myName", "Harry");
  w.prefs().setInt("PlayerNum", 3);
  w.prefs().setInt("LoginTime", 20261228);
  w.prefs().setInt("music_mute", 1);
  w.prefs().setInt("effect_mute", 0);
  w.openStart();
  w.prefs().setInt("Coin", 98765);
  w.prefs().setInt("Level4", 2);
  w.prefs().setString("Hero7", "5_3_3_2_2_1");
  w.prefs().setInt("Bag13", 4);
  w.tap(p::kDeleteUser);
}

TEST(DeleteUser, TheCountdownReadsNineToOneThenUnlocksTheConfirmButton) {
  StartWorld w;
  openDeleteDialog(w);
  EXPECT_TRUE(w.shown(p::kDialog));
  EXPECT_TRUE(w.sent("Open_Delete_User_Panel"));
  // Labels and button states are sampled in pairs, so an index means the same moment in both
  // lists: index 0 is the opening and index s is s + 0.5 seconds later. Index 8 is thus 8.5
  // seconds, label "1", and index 9 is 9.5 seconds, the first "Think Again?".
  std::vector<std::string> labels{w.text(p::kCountdown)};
  std::vector<std::string> interactable{*w.h.property(p::kConfirmDelete, "interactable")};
  w.h.waitGame(0.5);  // read the labels between the steps of the countdown
  for (int s = 1; s <= 10; ++s) {
    w.h.waitGame(1.0);
    labels.push_back(w.text(p::kCountdown));
    interactable.push_back(*w.h.property(p::kConfirmDelete, "interactable"));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "Think Again?",
                                              "Think Again?"}));
  // Of the eleven samples two may be "true", as many as there are "Think Again?" labels; the next
  // check pins the first of them to index 9.
  EXPECT_EQ(std::count(interactable.begin(), interactable.end(), "true"), 2);
  EXPECT_EQ(interactable[9], "true");
}

TEST(DeleteUser, TheConfirmButtonDoesNothingBeforeTheCountdownEnds) {
  StartWorld w;
  openDeleteDialog(w);
  // At 8.5 seconds the label reads "1", the last step before the unlock.
  w.h.waitGame(8.5);
  std::string why;
  // The harness's own tap returns whether the press went through, which lets the test expect a
  // refusal.
  EXPECT_FALSE(w.h.tap(p::kConfirmDelete, &why));
  EXPECT_EQ(w.prefs().getString("myName"), "Harry");
  EXPECT_TRUE(w.host->callsOf("SendDelUser").empty());
}

TEST(DeleteUser, TheHostCannotCallTheCountdownsOwnStepToUnlockTheButtonEarly) {
  StartWorld w;
  openDeleteDialog(w);
  // Nine steps take the label from "9" to "Think Again?", so ten messages would be enough to
  // unlock the button if they got through.
  for (int i = 0; i < 10; ++i) w.answer("StartManager", "Timer", "x");
  EXPECT_EQ(w.text(p::kCountdown), "9");
  EXPECT_EQ(*w.h.property(p::kConfirmDelete, "interactable"), "false");
  EXPECT_EQ(w.engine.log().countStartingWith("host message Timer for object \"StartManager\" dropped: not a host callback"), 10u);
}

TEST(DeleteUser, CancelClosesTheDialogAndAReopenCountsFromTheStart) {
  StartWorld w;
  openDeleteDialog(w);
  w.h.waitGame(3.0);
  w.tap(p::kCancelDelete);
  EXPECT_FALSE(w.shown(p::kDialog));
  EXPECT_TRUE(w.sent("Close_Delete_User_Panel"));
  // The label is read after the dialog has closed; if it changes during the next three seconds,
  // the countdown is still running behind the closed dialog.
  std::string stopped = w.text(p::kCountdown);
  w.h.waitGame(3.0);
  EXPECT_EQ(w.text(p::kCountdown), stopped);
  w.tap(p::kDeleteUser);
  EXPECT_EQ(w.text(p::kCountdown), "9");
  EXPECT_EQ(w.h.property(p::kConfirmDelete, "interactable"), "false");
  EXPECT_EQ(w.prefs().getString("myName"), "Harry");
}

// Records what the store held when the host was told about the deletion.
class WatchingHost : public engine::ScriptedHost {
 public:
  explicit WatchingHost(engine::Engine& e) : engine_(e) {}
  void call(const std::string& method, const std::vector<std::string>& args) override {
    // The count is taken at the moment of the call, because the first-run profile is written again
    // later and the store is no longer empty when the test makes its checks.
    if (method == "SendDelUser") entriesAtDelUser = int(engine_.prefs().entries().size());
    ScriptedHost::call(method, args);
  }
  // Stays -1 if the call never comes, so that a missing call cannot pass for the expected 0.
  int entriesAtDelUser = -1;

 private:
  engine::Engine& engine_;
};

// The first-run profile: every key and value, nothing else.
std::map<std::string, engine::PrefValue> firstRunProfile() {
  // The values carry their type: a number stored as the string "0" would not equal the int 0. The
  // map has 10 + 2 + 3 + 3 + 12 + 14 = 44 entries.
  std::map<std::string, engine::PrefValue> m;
  for (int n = 1; n <= 10; ++n) m["Level" + std::to_string(n)] = std::int32_t(n == 1 ? 1 : 0);
  m["Coin"] = std::int32_t(1000);
  m["Diamond"] = std::int32_t(0);
  for (int n = 1; n <= 3; ++n) m["Fighter" + std::to_string(n)] = std::int32_t(n);
  for (int n = 1; n <= 3; ++n) m["Train" + std::to_string(n)] = std::int32_t(n == 1 ? 1 : 0);
  for (int n = 1; n <= 12; ++n) m["Hero" + std::to_string(n)] = std::string(n <= 3 ? "1_1_1_1_1_1" : "1_1_1_1_1_0");
  for (int n = 1; n <= 14; ++n) m["Bag" + std::to_string(n)] = std::int32_t(0);
  return m;
}

TEST(DeleteUser, ConfirmingLeavesExactlyTheFirstRunProfileAndTellsTheHostAfterTheWipe) {
  StartWorld w;
  auto watching = std::make_unique<WatchingHost>(w.engine);
  // The raw pointer is taken before the move, as the bridge owns the host afterwards. The swap
  // comes before openDeleteDialog so that the new host also hears the first opening of the screen,
  // which the count of Talvo_Start at the end needs.
  WatchingHost* host = watching.get();
  w.engine.bridge().setBackend(std::move(watching));
  w.host = host;
  openDeleteDialog(w);
  w.h.waitGame(9.5);
  w.tap(p::kConfirmDelete);
  w.h.frames(1);
  EXPECT_TRUE(w.sent("Delete_User"));
  ASSERT_EQ(host->callsOf("SendDelUser").size(), 1u);
  EXPECT_TRUE(host->callsOf("SendDelUser")[0].args.empty());
  EXPECT_EQ(host->entriesAtDelUser, 0);
  std::map<std::string, engine::PrefValue> stored;
  for (auto& e : w.prefs().entries()) stored[e.key] = e.value;
  // Whole maps are compared, so a leftover such as myName or music_mute fails the test just as a
  // missing key does.
  EXPECT_EQ(stored, firstRunProfile());
  // The first screen again, as on a new device.
  EXPECT_EQ(w.engine.activeSceneName(), "StartScene");
  EXPECT_TRUE(w.shown(p::kChoose));
  EXPECT_FALSE(w.shown(p::kDeleteEntry));
  auto events = w.events();
  // One event comes from openStart and one from the screen starting again after the wipe.
  EXPECT_EQ(std::count(events.begin(), events.end(), "Talvo_Start=1"), 2);
}

}  // namespace
