#pragma once
// The names of the host protocol: the methods the game calls, the callbacks the host sends
// back, the display objects that receive them, and the products this host sells.
// host/README.md describes the protocol for whoever writes a host.
#include <array>
#include <string>

namespace host::protocol {

// Methods the game calls; arguments are strings, in the order noted.
inline constexpr const char* kSendEvent = "SendEvent";            // event_Name, event_value
inline constexpr const char* kSendLogin = "SendLogin";            // login_name, pw
inline constexpr const char* kSendReg = "SendReg";                // user_name, pw
inline constexpr const char* kSendThirdLogin = "SendThirdLogin";  // none
inline constexpr const char* kSendDelUser = "SendDelUser";        // none
inline constexpr const char* kSendPurchase = "SendPurchase";      // pdId

// Display objects that carry the receiving controllers.
inline constexpr const char* kStartManager = "StartManager";
inline constexpr const char* kUiManager = "UiManager";

// Callbacks, each with one string argument.
inline constexpr const char* kRegResult = "RegResult";                // to StartManager
inline constexpr const char* kLoginResult = "LoginResult";            // to StartManager
inline constexpr const char* kThirdLoginResult = "ThirdLoginResult";  // to StartManager
inline constexpr const char* kShopResult = "ShopResult";              // to UiManager

// The one answer that means success; any other text is a failure.
inline constexpr const char* kSuccess = "1";

// Products: one per recharge tier, the prefix followed by the tier number 1 to 9.
inline constexpr const char* kProductPrefix = "twelveheroes.recharge.";
inline constexpr int kProductTiers = 9;

std::array<std::string, kProductTiers> productIds();
bool isKnownProduct(const std::string& productId);

}  // namespace host::protocol
