#pragma once
// The start screen's button names (BtnName in the scene file) and the texts it shows.
namespace game {

namespace startbtn {
inline constexpr const char* kMyStart = "myStart";
inline constexpr const char* kMyDice = "myDice";
inline constexpr const char* kSecStart = "SecStart";
inline constexpr const char* kLoginBtn = "LoginBtn";
inline constexpr const char* kRgBtn = "RgBtn";
inline constexpr const char* kThirdLogin = "ThirdLogin";
inline constexpr const char* kRgConfirmBtn = "RgConfirmBtn";
inline constexpr const char* kBackBtn = "BackBtn";
inline constexpr const char* kTipBackBtn = "TipBackBtn";
inline constexpr const char* kAccountRegister = "AccountRegister";
// The login choice's own way to the login form (the registration form's "BackBtn" also
// leads there).
inline constexpr const char* kAccountLogin = "AccountLogin";
inline constexpr const char* kGoChooseLoginBtn = "GoChooseLoginBtn";
inline constexpr const char* kDeleteUser = "DeleteUser";
inline constexpr const char* kConfirmDelete = "ConfirmDelete";
inline constexpr const char* kCancelDelete = "CancelDelete";
}  // namespace startbtn

namespace starttip {
inline constexpr const char* kNetworkError = "Network Connection Error";
inline constexpr const char* kRegistered = "Successfully Registered!";
inline constexpr const char* kLoggedIn = "Successfully Login!";
inline constexpr const char* kPasswordsDiffer = "Two Passwords are not same!";
inline constexpr const char* kTooShort = "Account or Password is too short!";
inline constexpr const char* kThinkAgain = "Think Again?";
inline constexpr const char* kEnterName = "Please enter a name!";
inline constexpr const char* kNoAnswer = "No answer from the server, please try again.";
// When the store could not read all of the saved progress (that it cannot save is told by
// SavingNotice).
inline constexpr const char* kProgressPartlyRead = "Some saved progress could not be read.";
}  // namespace starttip

}  // namespace game
