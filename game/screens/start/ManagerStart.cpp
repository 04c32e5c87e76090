/*
 * Runs the start screen: picks the opening panel from the stored profile, routes button presses
 * through a table, and settles the host's answers to login and registration. A request covers its
 * form, raises a waiting flag and starts a timer. Either the answer or the timer lowers that flag,
 * and whichever comes second finds it down. After a time-out a late flag stays up, so that one
 * late success can still be accepted. Successful logins end in the same state: the login is
 * counted, the forms are closed and the first-start panel is shown.
 */
#include "game/screens/start/ManagerStart.h"

#include <cstdint>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/audio/Cues.h"
#include "game/audio/MusicOfMy.h"
#include "game/core/Analytics.h"
#include "game/core/BtnHan.h"
#include "game/core/EEEvent.h"
#include "game/core/Keys.h"
#include "game/core/Show.h"
#include "game/core/StaticMes.h"
#include "game/services/PurchaseService.h"
#include "game/screens/hub/ScreenNames.h"
#include "game/screens/start/StartNames.h"
#include "game/screens/start/StartRules.h"

namespace game {

namespace {


// An unset field reads as empty text, so a missing name field is refused as blank by myStart
// instead of crashing.
std::string textOf(const engine::InputField* f) { return f ? f->text() : std::string(); }
void send(const char* name, const std::string& value = ev::kOne) { StaticMes::TalvoCallSendEvent(name, value); }

}  // namespace

// MySceneBtn looks a pressed name up here. An entry without marks runs at once, with neither click
// nor network check; a step marked kNeedsNetwork is reached only after the ping succeeded.
const ButtonRoute<ManagerStart> ManagerStart::kButtons[] = {
    {startbtn::kMyStart, &ManagerStart::myStart, kNeedsNetwork | kClickFirst},
    {startbtn::kMyDice, &ManagerStart::myDice},
    {startbtn::kSecStart, &ManagerStart::secStart, kNeedsNetwork | kClickFirst},
    {startbtn::kLoginBtn, &ManagerStart::loginBtn, kNeedsNetwork | kClickFirst},
    {startbtn::kRgBtn, &ManagerStart::toRegisterForm, kClickFirst},
    {startbtn::kThirdLogin, &ManagerStart::thirdLogin, kClickFirst},
    {startbtn::kRgConfirmBtn, &ManagerStart::rgConfirm, kNeedsNetwork | kClickFirst},
    {startbtn::kBackBtn, &ManagerStart::toLoginForm, kClickFirst},
    {startbtn::kTipBackBtn, &ManagerStart::tipBack, kClickFirst},
    {startbtn::kAccountRegister, &ManagerStart::chooseRegister, kClickFirst},
    {startbtn::kAccountLogin, &ManagerStart::chooseLogin, kClickFirst},
    {startbtn::kGoChooseLoginBtn, &ManagerStart::goChooseLogin, kClickFirst},
    {startbtn::kDeleteUser, &ManagerStart::deleteUser},
    {startbtn::kConfirmDelete, &ManagerStart::confirmDelete},
    {startbtn::kCancelDelete, &ManagerStart::cancelDelete},
};

// Binds the host's callback names to this object's handlers; each handler gets the answer as one
// string.
ManagerStart::ManagerStart() {
  method(host::kRegResult, [this](const std::string& a) { RegResult(a); });
  method(host::kLoginResult, [this](const std::string& a) { LoginResult(a); });
  method(host::kThirdLoginResult, [this](const std::string& a) { ThirdLoginResult(a); });
}

void ManagerStart::describe(engine::Fields<ManagerStart>& f) {
  f.ref("myName", &ManagerStart::myName);
  f.ref("FirstInPanel", &ManagerStart::FirstInPanel);
  f.ref("SecondInPanel", &ManagerStart::SecondInPanel);
  f.ref("ChooseLoginPanel", &ManagerStart::ChooseLoginPanel);
  f.record("DelUser", &ManagerStart::DelUser, DeleteUserPanel::describe);
  f.record("RegPanel", &ManagerStart::RegPanel, RgPanel::describe);
  f.record("loginPanel", &ManagerStart::loginPanel, LoginPanel::describe);
  f.ref("TipPanel", &ManagerStart::TipPanel);
  f.ref("TipText", &ManagerStart::TipText);
}

// ---- lifecycle ------------------------------------------------------------------------------

void ManagerStart::onCreate() {
  send(ev::kLoginPanelShow);
  if (!StaticMes::PingNetAddress()) ShowTip(starttip::kNetworkError);
  // An empty list has no index to draw, so the field then keeps its layout text.
  if (myName && !ranName.empty()) myName->setText(ranName[engine().random().range(int(ranName.size()))]);
  MusicOfMy::Init();
  StaticMes::SoundShow(cue::kNormalMusic);
  choosePanels();
}

void ManagerStart::onStart() {
  for (engine::InputField* field : {RegPanel.ActText, RegPanel.PwText, RegPanel.SecPwText}) StaticMes::Limit(field);
  // A damaged store is told on the first screen, once. That it cannot save is told by the
  // notice over every screen (SavingNotice).
  if (auto notice = engine().prefs().takeNotice(); notice && notice->partlyRead)
    ShowTip(starttip::kProgressPartlyRead);
}

// Presses are heard only between onEnable and onDisable; the two calls must name the same handler
// and event to stay a pair.
void ManagerStart::onEnable() { subscribeButtons<&ManagerStart::MySceneBtn>(this, eventName::kBtnHandler); }
void ManagerStart::onDisable() { unsubscribeButtons<&ManagerStart::MySceneBtn>(this, eventName::kBtnHandler); }

// Exactly one of the three opening panels is shown, since the conditions exclude each other and
// cover every case.
void ManagerStart::choosePanels() {
  auto& prefs = engine().prefs();
  bool named = prefs.hasKey(key::kMyName);
  if (named) {
    std::string stored = prefs.getString(key::kMyName);
    engine().log().info(stored);
    if (isBlankName(stored)) {
      engine().log().warn("The stored player name \"" + stored +
                          "\" is blank; asking for a name again so the profile keeps its progress");
      // From here the profile counts as nameless, but its key stays in the store and still matters
      // below.
      named = false;
    }
  }
  // Tests that the name key exists, not what it holds. With PlayerNum 0 and a blank stored name,
  // named is false but loggedIn is true, so FirstInPanel opens and not the login choice.
  bool loggedIn = prefs.getInt(key::kPlayerNum) >= 1 || prefs.hasKey(key::kMyName);
  show(FirstInPanel, !named && loggedIn);
  show(SecondInPanel, named);
  show(ChooseLoginPanel, !named && !loggedIn);
  // Both forms start closed; chooseRegister or chooseLogin later opens exactly one, which
  // swapForms depends on.
  show(RegPanel.Panel, false);
  show(loginPanel.Panel, false);
  DelUser.ShowRoot(loggedIn);
}

// ---- buttons --------------------------------------------------------------------------------

void ManagerStart::MySceneBtn(engine::Object* buttonObj, const std::string& buttonName) {
  const ButtonRoute<ManagerStart>* b = findRoute(kButtons, buttonName);
  if (!b) return;
  // Played before the network check, so a press refused for lack of network still clicks.
  if (b->marks & kClickFirst) StaticMes::SoundShow(cue::kClick);
  if ((b->marks & kNeedsNetwork) && !StaticMes::PingNetAddress()) {
    ShowTip(starttip::kNetworkError);
    return;
  }
  b->run(*this, buttonObj);
}

void ManagerStart::myStart() {
  std::string name = textOf(myName);
  // A blank name would leave the profile looking fresh, and the next start would rewrite
  // it with the defaults: refuse it before anything is stored.
  if (isBlankName(name)) {
    ShowTip(starttip::kEnterName);
    return;
  }
  send(ev::kFirstGameStart);
  auto& prefs = engine().prefs();
  // One transaction, so the name and the login day are stored together.
  prefs.transaction([&] {
    // Stores yesterday: if today is day 100, 99 is written, and the new profile is already one day
    // behind.
    prefs.setInt(key::kLoginTime, engine().calendar().todayNumber() - 1);
    prefs.setString(key::kMyName, name);
  });
  // Called after the transaction, when the name is already in the store.
  PurchaseService::of(engine()).profileStarted();
  engine().loadScene(screen::kAdv);
}

void ManagerStart::myDice() {
  send(ev::kUseDice);
  if (myName) myName->setText(drawDefaultName(ranName, myName->text(), engine().random()));
  StaticMes::SoundShow(cue::kDice);
}

void ManagerStart::secStart() {
  send(ev::kMoreGameStart);
  engine().loadScene(screen::kAdv);
}

// Each press starts a fresh wait. Clearing loginLate_ keeps the rule that the waiting and late
// flags are never both set; rgConfirm does the same for its pair.
void ManagerStart::loginBtn() {
  show(loginPanel.CoverPanel, true);
  StaticMes::TalvoCallSendLogin(textOf(loginPanel.ActText), textOf(loginPanel.PwText));
  send(ev::kLoginBtnClick);
  loginWaiting_ = true;
  loginLate_ = false;
  loginTimeout_.start(kAnswerTimeout);
}

// Relies on exactly one form being open: loginPanel.Switch flips visibility and does not set it,
// so with both forms closed it would open the login form.
void ManagerStart::swapForms() {
  loginPanel.Switch();
  RegPanel.Switch();
}

void ManagerStart::toRegisterForm() {
  swapForms();
  send(ev::kOpenRegisterPanel);
}

void ManagerStart::toLoginForm() {
  swapForms();
  send(ev::kOpenLoginPanel);
}

// Unlike loginBtn, this raises no cover, flag or timer, so the player can go on using the screen
// while the host works.
void ManagerStart::thirdLogin() {
  StaticMes::TalvoCallSendThirdLogin();
  send(ev::kThirdLoginBtnClick);
}

// Only a form that passes its own check reaches the host; a refused one gets a tip and a failure
// event, and no wait begins.
void ManagerStart::rgConfirm() {
  switch (RegPanel.RgLegaliyu()) {
    case kRegValid:
      show(RegPanel.CoverPanel, true);
      StaticMes::TalvoCallSendReg(textOf(RegPanel.ActText), textOf(RegPanel.PwText));
      send(ev::kRegisterBtnClick);
      regWaiting_ = true;
      regLate_ = false;
      regTimeout_.start(kAnswerTimeout);
      break;
    case kRegPasswordsDiffer:
      ShowTip(starttip::kPasswordsDiffer);
      send(ev::kRegisterBtnClickFailure, ev::val::kTwoPasswordsNotSame);
      break;
    // Takes every result other than the two above and reports it as too short.
    default:
      ShowTip(starttip::kTooShort);
      send(ev::kRegisterBtnClickFailure, ev::val::kTooShort);
      break;
  }
}

// Hides the panel at once but leaves the tip's CloseTip routine running.
void ManagerStart::tipBack() { show(TipPanel, false); }

void ManagerStart::chooseRegister() {
  show(ChooseLoginPanel, false);
  show(RegPanel.Panel, true);
  show(loginPanel.Panel, false);
}

void ManagerStart::chooseLogin() {
  show(ChooseLoginPanel, false);
  show(loginPanel.Panel, true);
  show(RegPanel.Panel, false);
}

void ManagerStart::goChooseLogin() {
  show(ChooseLoginPanel, true);
  show(RegPanel.Panel, false);
  show(loginPanel.Panel, false);
}

void ManagerStart::deleteUser() {
  send(ev::kOpenDeleteUserPanel);
  StaticMes::SoundShow(cue::kClick);
  DelUser.ShowPanel();
  // Reset at each opening, so a countdown cancelled halfway starts again from 10.
  second = kCountdownFrom;
  // The first tick has no delay: 10 becomes 9 right away, and the tenth tick, about nine seconds
  // later, reaches 0 and unlocks the button.
  countdown_.start(0, kCountdownPeriod);
}

void ManagerStart::confirmDelete() {
  send(ev::kDeleteUser);
  StaticMes::SoundShow(cue::kClick);
  // Everything goes but what the player paid for and has not been credited yet: those
  // purchases are credited to the fresh profile once it starts.
  PurchaseService::of(engine()).keepThrough([this] { engine().prefs().deleteAll(); });
  StaticMes::TalvoCallSendDelUser();
  // With the name and login count gone from the store, choosePanels on the reloaded screen offers
  // the login choice.
  engine().loadScene(0);
}

void ManagerStart::cancelDelete() {
  send(ev::kCloseDeleteUserPanel);
  StaticMes::SoundShow(cue::kClick);
  DelUser.ClosePanel();
  // Without this the ticks would go on behind the hidden dialog until second reached 0.
  countdown_.cancel();
}

// ---- timers ---------------------------------------------------------------------------------

void ManagerStart::ShowTip(const std::string& content) {
  if (TipText) TipText->setText(content);
  show(TipPanel, true);
  startRoutine(CloseTip());
}

// The wait suspends this routine only; the screen keeps running meanwhile.
engine::Routine ManagerStart::CloseTip() {
  co_await engine::wait(kTipSeconds);
  show(TipPanel, false);
}

void ManagerStart::Timer() {
  second -= 1;
  // The cast makes the text "9"; to_string on the float itself would give "9.000000".
  if (DelUser.CDText) DelUser.CDText->setText(std::to_string(static_cast<int>(second)));
  if (second <= 0) {
    // Replaces the "0" written just above within the same call, so the player does not see a zero.
    if (DelUser.CDText) DelUser.CDText->setText(starttip::kThinkAgain);
    if (DelUser.ConfirmDelBtn) DelUser.ConfirmDelBtn->interactable = true;
    countdown_.cancel();
  }
}

void ManagerStart::regTimeout() {
  // Nothing to do if the answer has already settled the request.
  if (!regWaiting_) return;
  regWaiting_ = false;
  // Lets RegResult recognise an answer that still arrives after this point.
  regLate_ = true;
  show(RegPanel.CoverPanel, false);
  engine().log().warn("No answer to the registration within the time-out; the form is open again");
  ShowTip(starttip::kNoAnswer);
}

void ManagerStart::loginTimeout() {
  if (!loginWaiting_) return;
  loginWaiting_ = false;
  loginLate_ = true;
  show(loginPanel.CoverPanel, false);
  engine().log().warn("No answer to the login within the time-out; the form is open again");
  ShowTip(starttip::kNoAnswer);
}

// ---- host answers ---------------------------------------------------------------------------

bool ManagerStart::lateAnswerCounts(const char* callback, const std::string& ret, bool& late) {
  std::string what = std::string(callback) + " \"" + ret + "\"";
  if (!late) {
    engine().log().warn(what + " ignored: no request is waiting for an answer");
    return false;
  }
  late = false;
  if (ret != host::kSuccess) {
    engine().log().warn(what + " came after the time-out: only logged");
    return false;
  }
  engine().log().info(what + " came after the time-out: it counts");
  return true;
}

void ManagerStart::RegResult(const std::string& ret) {
  if (!regWaiting_) {
    if (lateAnswerCounts(host::kRegResult, ret, regLate_)) regSucceeded();
    return;
  }
  // Lowering the flag and cancelling the timer settles the request, so the time-out can no longer
  // fire for it.
  regWaiting_ = false;
  regTimeout_.cancel();
  show(RegPanel.CoverPanel, false);
  if (ret == host::kSuccess) {
    regSucceeded();
  } else {
    // Any answer but success is itself the text shown to the player; the form stays open with
    // empty fields for another try.
    ShowTip(ret);
    RegPanel.ClearText();
    send(ev::kRegisterFailure, ev::val::kReasonPrefix + ret);
  }
}

void ManagerStart::regSucceeded() {
  ShowTip(starttip::kRegistered);
  const std::string account = textOf(RegPanel.ActText);
  engine().log().info(account);
  // Late, the player may have left the form meanwhile: then there is no form to swap.
  if (RegPanel.Panel && RegPanel.Panel->active()) {
    // Must come before the account is filled in: loginPanel.Switch empties the login fields, so
    // the other order would lose the name.
    swapForms();
    // The new account is the one to log in with: only its password is left to type.
    if (loginPanel.ActText) loginPanel.ActText->setText(account);
  }
  send(ev::kRegiterSuccess);
}

void ManagerStart::LoginResult(const std::string& ret) {
  if (!loginWaiting_) {
    if (lateAnswerCounts(host::kLoginResult, ret, loginLate_)) loginSucceeded();
    return;
  }
  loginWaiting_ = false;
  loginTimeout_.cancel();
  show(loginPanel.CoverPanel, false);
  if (ret == host::kSuccess) {
    loginSucceeded();
  } else {
    ShowTip(ret);
    loginPanel.ClearText();
    send(ev::kLoginSuccess, ev::val::kReasonPrefix + ret);
  }
}

// Shared by answers in time and late ones, so nothing here may assume that the login form is still
// open.
void ManagerStart::loginSucceeded() {
  ShowTip(starttip::kLoggedIn);
  countLogin();
  // In time the login form is open; late, the player may have opened another form or gone
  // back to the choice: the login ends whichever it is, as the host's own login does.
  loginPanel.ClearText();
  // Hides both forms and their covers, also a registration form opened since; the first-start
  // panel then takes their place.
  endWaits();
  show(ChooseLoginPanel, false);
  show(FirstInPanel, true);
  DelUser.ShowRoot(true);
  send(ev::kLoginSuccess);
}

// Checks no waiting flag, as thirdLogin sets none: a success counts whenever it arrives.
void ManagerStart::ThirdLoginResult(const std::string& ret) {
  if (ret != host::kSuccess) {
    // A failed third-party login shows no tip; it only empties the login form.
    loginPanel.ClearText();
    return;
  }
  ShowTip(starttip::kLoggedIn);
  countLogin();
  // The player may have opened a form meanwhile: the host's login ends it.
  endWaits();
  show(ChooseLoginPanel, false);
  show(FirstInPanel, true);
  DelUser.ShowRoot(true);
}

// Counts successful logins. The first stores 1, which is enough for choosePanels to see the device
// as logged in at the next start.
void ManagerStart::countLogin() {
  auto& prefs = engine().prefs();
  std::int32_t count = 1;
  if (prefs.hasKey(key::kPlayerNum)) {
    std::int32_t stored = prefs.getInt(key::kPlayerNum);
    // Stays at the largest value, because adding 1 there would overflow a signed integer; a stored
    // 4 becomes 5.
    count = stored == std::numeric_limits<std::int32_t>::max() ? stored : stored + 1;
  }
  prefs.setInt(key::kPlayerNum, count);
}

// Drops both requests without raising a late flag, so a registration still unanswered at this
// moment is only logged when its answer comes.
void ManagerStart::endWaits() {
  regWaiting_ = loginWaiting_ = false;
  regTimeout_.cancel();
  loginTimeout_.cancel();
  for (engine::Object* o : {RegPanel.CoverPanel, RegPanel.Panel, loginPanel.CoverPanel, loginPanel.Panel}) show(o, false);
}

}  // namespace game
