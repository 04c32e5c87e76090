#pragma once
// The start screen controller ("StartScene"), on the object "StartManager" (the host sends
// RegResult, LoginResult and ThirdLoginResult to that name).
//
// When created it sends "Login_Panel_Show", warns with a tip when the network is down,
// puts a random default name into the name field, starts the audio manager with the normal
// music and shows one panel set, the first case that holds:
//   a non-blank "myName" is stored        returning-player panel, delete-user entry shown
//   "PlayerNum" >= 1, or a blank "myName"  first-start panel,      delete-user entry shown
//   otherwise                              login choice panel,     delete-user entry hidden
// (a stored name that is blank is logged and treated as no name: the profile it belongs to
// is rewritten with the defaults at every start, so the player is asked for a name again).
// Before its first frame it puts the input filter on the three registration fields.
// While enabled, MySceneBtn handles "BtnHandler" presses (names in StartNames.h).
//
// Requests to the host: a login or registration shows the form's cover until the answer;
// when no answer comes within kAnswerTimeout seconds of game time (a failed host call never
// answers) the cover is taken down with the tip "No answer from the server, please try
// again.". A success that comes after the time-out still counts, since the host has done
// it: the game goes on as if it had come in time (a late login also closes whatever form is
// open meanwhile). A late failure is only logged, and so is an answer with no request of its
// kind sent. A successful login through the host ends any form request waiting.
//
// Tips close by themselves kTipSeconds after they were shown; each tip runs its own timer,
// so an earlier tip's timer may close a later tip early.
// The delete dialog counts down from 10 once a second ("9" .. "1", then "Think Again?")
// and only then unlocks its confirm button; confirming empties the whole store, tells the
// host and reloads the first screen.
#include <string>
#include <vector>

#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"
#include "engine/time/Timer.h"
#include "game/core/ButtonRouter.h"
#include "game/screens/start/DeleteUserPanel.h"
#include "game/screens/start/LoginPanel.h"
#include "game/screens/start/RgPanel.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class ManagerStart : public engine::Component {
 public:
  ManagerStart();
  const char* typeName() const override { return "ManagerStart"; }
  static void describe(engine::Fields<ManagerStart>& f);

  static constexpr double kTipSeconds = 1.5;
  static constexpr double kAnswerTimeout = 15;
  static constexpr float kCountdownFrom = 10;
  static constexpr double kCountdownPeriod = 1.0;

  // Layout references.
  engine::InputField* myName = nullptr;
  engine::Object* FirstInPanel = nullptr;
  engine::Object* SecondInPanel = nullptr;
  engine::Object* ChooseLoginPanel = nullptr;
  DeleteUserPanel DelUser;
  RgPanel RegPanel;
  LoginPanel loginPanel;
  engine::Object* TipPanel = nullptr;
  engine::Text* TipText = nullptr;
  // The default names, in this order.
  std::vector<std::string> ranName = {"Lombard", "Lawyer",  "Harry",  "Reginald", "Victor", "Victorious", "Jeffrey",
                                      "Sebastian", "Quimby", "Hadden", "Erskine", "Floyd", "Edan", "Quinby",
                                      "Francis", "Kerwin",  "Moorish", "Stream",  "Jimmy",  "Emerson"};
  float second = kCountdownFrom;

  void MySceneBtn(engine::Object* buttonObj, const std::string& buttonName);
  // Host answers: "1" is success, anything else the host's failure text.
  void RegResult(const std::string& ret);
  void LoginResult(const std::string& ret);
  void ThirdLoginResult(const std::string& ret);
  void ShowTip(const std::string& content);
  // One step of the delete countdown (its timer calls it every second).
  void Timer();

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  // Marks of kButtons entries; a step without kClickFirst plays its own cue.
  enum : unsigned { kNeedsNetwork = 1, kClickFirst = 2 };
  static const ButtonRoute<ManagerStart> kButtons[];

  engine::Routine CloseTip();
  void choosePanels();
  void countLogin();
  void endWaits();

  void myStart();
  void myDice();
  void secStart();
  void loginBtn();
  void swapForms();
  void toRegisterForm();
  void toLoginForm();
  void chooseRegister();
  void chooseLogin();
  void thirdLogin();
  void rgConfirm();
  void tipBack();
  void goChooseLogin();
  void deleteUser();
  void confirmDelete();
  void cancelDelete();
  void regTimeout();
  void loginTimeout();

  void regSucceeded();
  void loginSucceeded();
  // Whether a late answer counts; logs it either way.
  bool lateAnswerCounts(const char* callback, const std::string& ret, bool& late);

  bool regWaiting_ = false;
  bool loginWaiting_ = false;
  bool regLate_ = false;    // the registration timed out: its answer may still come
  bool loginLate_ = false;
  // The delete countdown, and the time-outs of the answers to a registration and a login.
  engine::Timer countdown_{*this, [this] { Timer(); }};
  engine::Timer regTimeout_{*this, [this] { regTimeout(); }};
  engine::Timer loginTimeout_{*this, [this] { loginTimeout(); }};
};

}  // namespace game
