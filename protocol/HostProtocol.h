#pragma once
// The host protocol, named once for every side that speaks it: the game's calls, the desktop
// host and the phone bridge all read these tables, so a name or an argument list cannot
// differ between them. README.md ("The host protocol") describes it for whoever writes a host.
//
// Calls go from the game to the host: a method name and string arguments, in the order of
// `args`. Callbacks go from the host to the game: a method of the display object
// `receiver`, with one string argument. Exactly kSuccess means success.
//
// Purchases. A phone store keeps a paid purchase owed until the app acknowledges it,
// answers late and out of order, and has a third answer besides paid and declined:
// pending (cash, a bank transfer, a parent's approval), completed hours later, often in a
// later run. Every purchase therefore carries an id that the game mints for each press:
// - `SendPurchase(pdId, purchaseId, currency, tier)`: buy the product; the host records the
//   sale under `purchaseId` with the currency ("Coin" or "Diamond") and the tier ("1".."9")
//   the game sent, and answers ShopResult with the id.
// - `ShopResult(isOne)`: a purchase answer (formatPurchaseAnswer, a JSON object naming the
//   id and the state paid, pending or declined; a completion that comes later, also unasked
//   or in a later run, is one more answer with the same id). A host of the first protocol
//   answers exactly kSuccess or a failure text: those settle the oldest purchase of the
//   run the game has not heard of.
// - `SendPurchaseAck(purchaseId)`: the game has credited the purchase and the credit is in
//   its store; the host stops owing it. (For a sale a host listed by product id only, the
//   acknowledgement names the product id: the host stops owing its oldest sale of it.)
// - `OwedPurchases(list)`: sent by the host when it starts, before it answers any call:
//   every purchase it has not had acknowledged, paid or still pending, with the product,
//   currency and tier the game sent (formatOwedList), or word that it cannot read its own
//   records (formatOwedUnknown), in which case the game settles nothing as unpaid. A host
//   of the first protocol sends product ids joined by kOwedSeparator ("" when none).
// The shop shows what each product costs, as phone stores give an app its prices:
// - `ProductPrices(list)`: sent by the host when it starts, after OwedPurchases: each
//   product's price as the player is charged it, written for the player ("$0.99"), as a JSON
//   object of product id to price text (formatPriceList). A host that does not send it
//   leaves the shop without prices; nothing else depends on it.
//
// Bounds: the engine's bridge drops a callback argument longer than it takes
// (HostBridge::kMaxArgBytes); a list is read up to kMaxListEntries entries, the rest is
// dropped and counted in `dropped`.
#include <array>
#include <cstddef>
#include <cstdint>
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

inline constexpr std::size_t kMaxListEntries = 1000;

// The states of a purchase answer.
inline constexpr const char* kPaid = "paid";
inline constexpr const char* kPending = "pending";
inline constexpr const char* kDeclined = "declined";

// What a sale of a tier credits, the one table the game credits from and the desktop host
// names its sales by: tier k (1..9) of "Coin" is kCoinFactor x kTierAmounts[k-1] coins, of
// "Diamond" kTierAmounts[k-1] diamonds.
inline constexpr std::int32_t kCoinFactor = 4;
inline constexpr std::int32_t kTierAmounts[] = {100, 300, 500, 1000, 1500, 2000, 3000, 5000, 10000};
// The amount; 0 for a tier the table does not have or a currency that is neither.
std::int32_t tierCredit(std::string_view currency, int tier);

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
inline constexpr const char* kPurchaseArgs[] = {"pdId", "purchaseId", "currency", "tier"};
inline constexpr const char* kPurchaseIdArg[] = {"purchaseId"};
}  // namespace detail

inline constexpr HostMethod kHostMethods[] = {
    {kSendEvent, detail::kEventArgs, nullptr},
    {kSendLogin, detail::kLoginArgs, kLoginResult},
    {kSendReg, detail::kRegArgs, kRegResult},
    {kSendThirdLogin, {}, kThirdLoginResult},
    {kSendDelUser, {}, nullptr},
    {kSendPurchase, detail::kPurchaseArgs, kShopResult},
    {kSendPurchaseAck, detail::kPurchaseIdArg, nullptr},
};

inline constexpr HostCallback kHostCallbacks[] = {
    {kRegResult, kStartManager, "ret"},
    {kLoginResult, kStartManager, "ret"},
    {kThirdLoginResult, kStartManager, "ret"},
    {kShopResult, kUiManager, "isOne"},
    {kOwedPurchases, kUiManager, "list"},
    {kProductPrices, kUiManager, "prices"},
};

// The entry named `name`, or nullptr.
const HostMethod* findHostMethod(std::string_view name);
const HostCallback* findHostCallback(std::string_view name);

// "(login_name, pw)", "()": the argument list as error messages show it.
std::string argumentList(const HostMethod& method);

// A purchase as a host tells the game about it: in ShopResult and in the owed list.
struct PurchaseAnswer {
  std::string purchaseId;
  std::string state;      // kPaid, kPending or kDeclined
  std::string productId;  // what the game sent with SendPurchase; may be empty in ShopResult
  std::string currency;   // "Coin" or "Diamond"; likewise
  int tier = 0;           // 1..9; 0 when not given
  std::string reason;     // a declined purchase's failure text, for the log; may be empty
  bool operator==(const PurchaseAnswer&) const = default;
};

// A purchase id: 1 to 128 of the characters A-Z a-z 0-9 . _ : -
bool isPurchaseId(std::string_view id);

// {"purchase":"...","state":"paid","product":"...","currency":"Coin","tier":1}: empty
// fields and a tier of 0 are left out.
std::string formatPurchaseAnswer(const PurchaseAnswer& answer);

// What a ShopResult argument says.
struct ShopAnswer {
  enum class Form {
    Answer,      // a purchase answer: `answer` holds it
    FirstPaid,   // exactly kSuccess: the first protocol's "paid", without an id
    FirstFailed, // any other text that is not a JSON object: the first protocol's failure
    Unreadable,  // a JSON object that is not a purchase answer: `why` says what is wrong
  };
  Form form = Form::FirstFailed;
  PurchaseAnswer answer;
  std::string why;
};
ShopAnswer parseShopAnswer(std::string_view text);

// What an OwedPurchases argument says.
struct OwedList {
  bool known = true;                    // false: the host cannot read its records (`why`)
  bool firstForm = false;               // product ids only (`productIds`), oldest first
  std::vector<PurchaseAnswer> purchases;  // paid or pending, oldest first
  std::vector<std::string> productIds;
  std::size_t dropped = 0;              // entries past kMaxListEntries
  std::string why;
};
// {"purchases":[<answer>,...]}: every entry must name an id, the state paid or pending and a
// product; the currency and tier the game sent are there unless the sale is older than
// purchase ids. An entry that does not is left out (counted in `dropped`
// and named in `why`). {"unknown":"<why>"}: the host cannot say. A text that is not a JSON
// object is the first protocol's list of product ids; empty pieces are skipped.
OwedList parseOwedList(std::string_view text);
std::string formatOwedList(const std::vector<PurchaseAnswer>& purchases);
std::string formatOwedUnknown(const std::string& why);

// The first protocol's owed list: product ids joined by kOwedSeparator.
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
// price may look like is for the one who shows it. At most kMaxListEntries entries are
// read; `dropped` gets the count of the rest.
std::optional<std::vector<ProductPrice>> parsePriceList(std::string_view list, std::string* why = nullptr,
                                                        std::size_t* dropped = nullptr);

}  // namespace hostproto
