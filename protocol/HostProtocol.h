#pragma once
// The host protocol, named once for every side that speaks it: the game's calls, the desktop
// host and the phone bridge all read these tables, so a name or an argument list cannot
// differ between them. README.md ("The host protocol") describes it for whoever writes a host.
//
// Calls go from the game to the host: a method name and string arguments, in the order of
// `args`. Callbacks go from the host to the game: a method of the display object
// `receiver`, with one string argument. Exactly kSuccess means success.
//
// Three entries are additions to the original protocol. Two so that a paid purchase is
// delivered exactly once, as the phone stores ask of an app:
// - `SendPurchaseAck(pdId)`: the game has credited one sale of the product; the host stops
//   owing the oldest unacknowledged sale of it.
// - `OwedPurchases(list)`: sent by the host once when it starts, before it answers any call:
//   the product ids of the sales paid but not yet acknowledged, oldest first, joined by
//   kOwedSeparator ("" when none).
// And one so that the shop can show what each product costs, as the phone stores give an app
// its products' prices:
// - `ProductPrices(list)`: sent by the host once when it starts, after OwedPurchases: each
//   product's price as the player is charged it, written for the player ("$0.99"), as a JSON
//   object of product id to price text (formatPriceList). A host that does not send it
//   leaves the shop without prices; nothing else depends on it.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hostproto {

// Calls.
inline constexpr const char* kSendEvent = "SendEvent";
inline constexpr const char* kSendLogin = "SendLogin";
inline constexpr const char* kSendReg = "SendReg";
inline constexpr const char* kSendThirdLogin = "SendThirdLogin";
inline constexpr const char* kSendDelUser = "SendDelUser";
inline constexpr const char* kSendPurchase = "SendPurchase";
inline constexpr const char* kSendPurchaseAck = "SendPurchaseAck";

// Callbacks and the display objects that receive them.
inline constexpr const char* kRegResult = "RegResult";
inline constexpr const char* kLoginResult = "LoginResult";
inline constexpr const char* kThirdLoginResult = "ThirdLoginResult";
inline constexpr const char* kShopResult = "ShopResult";
inline constexpr const char* kOwedPurchases = "OwedPurchases";
inline constexpr const char* kProductPrices = "ProductPrices";
inline constexpr const char* kStartManager = "StartManager";  // carries the start screen's controller
inline constexpr const char* kUiManager = "UiManager";        // carries the hub overlay's controller

inline constexpr const char* kSuccess = "1";
inline constexpr char kOwedSeparator = ',';

struct HostMethod {
  const char* name;
  std::span<const char* const> args;  // argument names, in order
  const char* answeredBy;             // the callback that answers it, or nullptr
};

struct HostCallback {
  const char* name;
  const char* receiver;  // display object name
  const char* arg;       // the argument's name
};

namespace detail {
inline constexpr const char* kEventArgs[] = {"event_Name", "event_value"};
inline constexpr const char* kLoginArgs[] = {"login_name", "pw"};
inline constexpr const char* kRegArgs[] = {"user_name", "pw"};
inline constexpr const char* kProductArg[] = {"pdId"};
}  // namespace detail

inline constexpr HostMethod kHostMethods[] = {
    {kSendEvent, detail::kEventArgs, nullptr},
    {kSendLogin, detail::kLoginArgs, kLoginResult},
    {kSendReg, detail::kRegArgs, kRegResult},
    {kSendThirdLogin, {}, kThirdLoginResult},
    {kSendDelUser, {}, nullptr},
    {kSendPurchase, detail::kProductArg, kShopResult},
    {kSendPurchaseAck, detail::kProductArg, nullptr},
};

inline constexpr HostCallback kHostCallbacks[] = {
    {kRegResult, kStartManager, "ret"},
    {kLoginResult, kStartManager, "ret"},
    {kThirdLoginResult, kStartManager, "ret"},
    {kShopResult, kUiManager, "isOne"},
    {kOwedPurchases, kUiManager, "pdIds"},
    {kProductPrices, kUiManager, "prices"},
};

// The entry named `name`, or nullptr.
const HostMethod* findHostMethod(std::string_view name);
const HostCallback* findHostCallback(std::string_view name);

// "(login_name, pw)", "()": the argument list as error messages show it.
std::string argumentList(const HostMethod& method);

// The product ids of an OwedPurchases argument, in order; empty pieces are skipped.
std::vector<std::string> splitOwed(std::string_view list);
std::string joinOwed(const std::vector<std::string>& productIds);

// A ProductPrices argument: product ids and their price texts, in the order given.
struct ProductPrice {
  std::string productId;
  std::string price;
  bool operator==(const ProductPrice&) const = default;
};
// {"twelveheroes.recharge.1":"$0.99",...}: a JSON object, one member per product.
std::string formatPriceList(const std::vector<ProductPrice>& prices);
// The entries of a ProductPrices argument, or nothing (with `why` saying what is wrong)
// when it is not a JSON object whose every member is a string. Checks nothing else: what a
// price may look like is for the one who shows it.
std::optional<std::vector<ProductPrice>> parsePriceList(std::string_view list, std::string* why = nullptr);

}  // namespace hostproto
