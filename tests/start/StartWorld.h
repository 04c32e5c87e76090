/*
 * Gives the start screen's tests a world in which they act as the player and as the host. A test
 * builds the world, prepares stored values, network or random draws, and only then opens the
 * scene, because the screen reads them on creation. The helpers go through the same taps and
 * typing as a player and leave a request pending; the test then delivers the host's answer to the
 * receiver itself. Widgets are reached by path, so the constants must match the names in the
 * scene.
 */
#pragma once
// A game world opened on the start screen, with the paths of the screen's widgets.
#include <string>

#include "engine/ui/UiInput.h"
#include "start/CuePlays.h"
#include "support/GameWorld.h"

namespace testing_support {

namespace startpath {
inline const std::string kChoose = "Canvas/ChooseLoginPanel";
inline const std::string kChooseRegister = "Canvas/ChooseLoginPanel/RegisterBtn";
inline const std::string kChooseLogin = "Canvas/ChooseLoginPanel/LoginBtn";
inline const std::string kChooseThird = "Canvas/ChooseLoginPanel/ThirdLoginBtn";
inline const std::string kReg = "Canvas/RegisterForm";
inline const std::string kRegAccount = "Canvas/RegisterForm/Account";
inline const std::string kRegPassword = "Canvas/RegisterForm/Password";
inline const std::string kRegAgain = "Canvas/RegisterForm/PasswordAgain";
inline const std::string kRegConfirm = "Canvas/RegisterForm/ConfirmBtn";
// Easy to confuse with the back button below: this one leads to the login form, the back button to
// the login choice.
inline const std::string kRegToLogin = "Canvas/RegisterForm/ToLoginBtn";
inline const std::string kRegBack = "Canvas/RegisterForm/BackBtn";
// Each form has its own cover, which is up while that form's request waits for an answer.
inline const std::string kRegCover = "Canvas/RegisterForm/Cover";
inline const std::string kLogin = "Canvas/LoginForm";
inline const std::string kLoginAccount = "Canvas/LoginForm/Account";
inline const std::string kLoginPassword = "Canvas/LoginForm/Password";
inline const std::string kLoginConfirm = "Canvas/LoginForm/ConfirmBtn";
inline const std::string kLoginToRegister = "Canvas/LoginForm/ToRegisterBtn";
inline const std::string kLoginCover = "Canvas/LoginForm/Cover";
inline const std::string kFirst = "Canvas/FirstInPanel";
inline const std::string kNameField = "Canvas/FirstInPanel/NameField";
inline const std::string kDice = "Canvas/FirstInPanel/DiceBtn";
inline const std::string kStart = "Canvas/FirstInPanel/StartBtn";
inline const std::string kSecond = "Canvas/SecondInPanel";
inline const std::string kSecStart = "Canvas/SecondInPanel/StartBtn";
inline const std::string kDeleteEntry = "Canvas/DeleteUserEntry";
inline const std::string kDeleteUser = "Canvas/DeleteUserEntry/DeleteUserBtn";
inline const std::string kDialog = "Canvas/DeleteDialog";
inline const std::string kCountdown = "Canvas/DeleteDialog/Box/Countdown";
inline const std::string kConfirmDelete = "Canvas/DeleteDialog/Box/ConfirmDelBtn";
inline const std::string kCancelDelete = "Canvas/DeleteDialog/Box/CancelBtn";
inline const std::string kTip = "Canvas/TipPanel";
inline const std::string kTipText = "Canvas/TipPanel/TipText";
}  // namespace startpath

// The object name to which the tests address the host's answers.
inline constexpr const char* kReceiver = "StartManager";

struct StartWorld : GameWorld {
  using GameWorld::GameWorld;
  // Kept apart from construction, so that a test can prepare the world first. Calling it again
  // would open the scene anew with the stored values kept.
  void openStart() { open("StartScene"); }
  bool hasLog(const std::string& line) { return engine.log().has(line); }
  // Gives -1 for an unknown cue name, so a misspelt cue does not pass for one that was never
  // played, which gives 0.
  int plays(const std::string& cue) { return cuePlays(engine, cue); }
  // Types into a field (the forms are empty when they open).
  void typeInto(const std::string& path, const std::string& text) {
    // Receives the reason when typing fails. The ASSERT then leaves only this helper, and the
    // calling test runs on with a failure recorded.
    std::string why;
    ASSERT_TRUE(h.type(path, text, &why)) << why;
  }
  // Empties a field the way a player does: focus it and press backspace.
  void clearField(const std::string& path) {
    std::string why;
    ASSERT_TRUE(h.type(path, "", &why)) << why;
    // The guard ends the loop after 200 presses if the field does not get empty; the check below
    // then reports it.
    for (int guard = 0; guard < 200 && !text(path).empty(); ++guard) engine.input().backspace();
    ASSERT_EQ(text(path), "");
  }
  // From the login choice to a pending login with the given account and password.
  void sendLogin(const std::string& account, const std::string& password) {
    // Needs the login choice on screen, so it works on a device without a name or a login.
    tap(startpath::kChooseLogin);
    typeInto(startpath::kLoginAccount, account);
    typeInto(startpath::kLoginPassword, password);
    // Returns without an answer. The request stays pending until the test calls answer() or lets
    // the time-out pass.
    tap(startpath::kLoginConfirm);
  }
  void sendRegistration(const std::string& account, const std::string& password, const std::string& again) {
    tap(startpath::kChooseRegister);
    // The registration fields drop characters other than letters and digits, so arguments with
    // such characters do not arrive as given.
    typeInto(startpath::kRegAccount, account);
    typeInto(startpath::kRegPassword, password);
    typeInto(startpath::kRegAgain, again);
    tap(startpath::kRegConfirm);
  }
};

}  // namespace testing_support
