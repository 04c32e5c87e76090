#pragma once
// The failure texts this host answers with. The start screen shows the account texts to the
// player as they are, so they are written for the player.
#include <cstdint>
#include <string>
#include <string_view>

namespace host::text {

// Registration.
inline constexpr const char* kNameTaken = "This account name is already taken.";
inline constexpr const char* kNameEmpty = "Enter an account name.";
inline constexpr const char* kPasswordEmpty = "Enter a password.";
inline constexpr const char* kNameTooLong = "The account name is too long.";
inline constexpr const char* kPasswordTooLong = "The password is too long.";
inline constexpr const char* kNotSaved = "The account could not be saved. Please try again.";

// Login. Unknown accounts and wrong passwords get the same text, so that the answer does
// not tell which account names exist.
inline constexpr const char* kWrongLogin = "Wrong account or password.";
// "Too many failed logins. Try again in N seconds."
std::string tooManyFailedLogins(std::int64_t seconds);

// Purchases.
inline constexpr const char* kPurchaseDeclined = "Purchase declined";
inline constexpr const char* kUnknownProduct = "Unknown product.";
inline constexpr const char* kPurchaseNotRecorded = "The purchase could not be recorded.";

// The question before a purchase is charged (PurchaseConfirm.h).
inline constexpr const char* kConfirmTitle = "Confirm your purchase";
inline constexpr const char* kConfirmBuy = "Buy";
inline constexpr const char* kConfirmCancel = "Cancel";
// "400 coins", "100 diamonds": what a sale of `tier` in `currency` credits
// (hostproto::tierCredit); "" for a sale the table does not have.
std::string saleName(std::string_view currency, int tier);
// "Buy 400 coins for $0.99?"
std::string confirmQuestion(const std::string& what, const std::string& price);

}  // namespace host::text
