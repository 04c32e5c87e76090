#include "host/DesktopHost.h"

#include <system_error>

#include "protocol/HostProtocol.h"
#include "host/HostTexts.h"

namespace host {
namespace {

std::filesystem::path usableFolder(const std::filesystem::path& dataDir, engine::Log& log) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (!ec && std::filesystem::is_directory(dataDir, ec)) return dataDir;
  log.error("desktop host: cannot use the data folder " + dataDir.string() + " (" +
            (ec ? ec.message() : std::string("not a folder")) +
            "); accounts, purchases and analytics are kept in memory for this run. "
            "Give a writable folder with --data-dir.");
  return {};
}

}  // namespace

// Every call of the protocol table (protocol/HostProtocol.h) has its handler here.
const std::vector<DesktopHost::Method>& DesktopHost::methods() {
  static const std::vector<Method> table = [] {
    const std::pair<const char*, Handler> handlers[] = {
        {hostproto::kSendEvent, &DesktopHost::sendEvent},
        {hostproto::kSendLogin, &DesktopHost::sendLogin},
        {hostproto::kSendReg, &DesktopHost::sendReg},
        {hostproto::kSendThirdLogin, &DesktopHost::sendThirdLogin},
        {hostproto::kSendDelUser, &DesktopHost::sendDelUser},
        {hostproto::kSendPurchase, &DesktopHost::sendPurchase},
        {hostproto::kSendPurchaseAck, &DesktopHost::sendPurchaseAck},
    };
    std::vector<Method> out;
    for (const auto& [name, handle] : handlers) out.push_back({hostproto::findHostMethod(name), handle});
    return out;
  }();
  return table;
}

DesktopHost::DesktopHost(engine::HostBridge& bridge, const std::filesystem::path& dataDir,
                         DesktopHostOptions options, engine::Log& log)
    : bridge_(bridge),
      options_(std::move(options)),
      log_(log),
      folder_(usableFolder(dataDir, log)),
      book_(fileIn(AccountBook::kFileName), log,
            [this](const std::string& error) { relay_.write(engine::LogLevel::Error, error); }),
      accounts_(book_, options_.clock, options_.desktopUser, relay_),
      ledger_(fileIn(PurchaseLedger::kFileName), log),
      analytics_(fileIn(AnalyticsLog::kFileName), log) {
  // Before any answer of this run: what was paid and never acknowledged, delivered again.
  std::vector<std::string> owed = ledger_.owed();
  if (!owed.empty())
    log_.info("desktop host: " + std::to_string(owed.size()) + " paid purchase(s) not yet acknowledged by the game: " +
              hostproto::joinOwed(owed));
  answer(hostproto::kUiManager, hostproto::kOwedPurchases, hostproto::joinOwed(owed));
  answer(hostproto::kUiManager, hostproto::kProductPrices, priceList());
}

DesktopHost::~DesktopHost() {
  {
    std::lock_guard lock(answerMutex_);
    closing_ = true;
  }
  worker_.waitIdle();
  relay_.flushTo(log_);
}

std::filesystem::path DesktopHost::fileIn(const char* name) const {
  return folder_.empty() ? std::filesystem::path() : folder_ / name;
}

void DesktopHost::call(const std::string& method, const std::vector<std::string>& args) {
  relay_.flushTo(log_);
  for (const Method& m : methods()) {
    if (method != m.call->name) continue;
    const std::size_t count = m.call->args.size();
    if (args.size() != count)
      throw engine::HostCallError(method + " takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s") +
                                  " " + hostproto::argumentList(*m.call) + " but was given " +
                                  std::to_string(args.size()));
    (this->*m.handle)(args);
    return;
  }
  std::string known;
  for (const Method& m : methods()) known += (known.empty() ? "" : ", ") + std::string(m.call->name);
  throw engine::HostCallError("the desktop host has no method \"" + method + "\" (it has " + known +
                              "; names are case-sensitive)");
}

void DesktopHost::finishPending() {
  worker_.waitIdle();
  relay_.flushTo(log_);
}

void DesktopHost::answer(const char* object, const char* method, std::string arg) {
  std::lock_guard lock(answerMutex_);
  if (!closing_) bridge_.post({object, method, std::move(arg)}, options_.answerDelay);
}

void DesktopHost::sendEvent(const std::vector<std::string>& args) {
  analytics_.append(args[0], args[1], options_.clock());
}

void DesktopHost::sendLogin(const std::vector<std::string>& args) {
  worker_.push([this, name = args[0], password = args[1]]() mutable {
    answer(hostproto::kStartManager, hostproto::kLoginResult, accounts_.login(name, std::move(password)));
  });
}

void DesktopHost::sendReg(const std::vector<std::string>& args) {
  worker_.push([this, name = args[0], password = args[1]]() mutable {
    answer(hostproto::kStartManager, hostproto::kRegResult, accounts_.registerAccount(name, std::move(password)));
  });
}

void DesktopHost::sendThirdLogin(const std::vector<std::string>&) {
  worker_.push([this] { answer(hostproto::kStartManager, hostproto::kThirdLoginResult, accounts_.hostLogin()); });
}

void DesktopHost::sendDelUser(const std::vector<std::string>&) {
  worker_.push([this] { accounts_.deleteLoggedIn(); });
}

// The whole purchase: checked, confirmed by the player, recorded in the ledger (owed from
// then on), answered.
void DesktopHost::sendPurchase(const std::vector<std::string>& args) {
  const std::string& productId = args[0];
  if (options_.declinePurchases) {
    log_.info("desktop host: declined the purchase of " + productId + " (--store decline)");
    answer(hostproto::kUiManager, hostproto::kShopResult, text::kPurchaseDeclined);
    return;
  }
  const Product* product = findProduct(productId);
  if (!product) {
    auto products = catalogue();
    log_.warn("desktop host: SendPurchase of the unknown product \"" + productId + "\"; this host sells " +
              products.front().id + " to " + products.back().id);
    answer(hostproto::kUiManager, hostproto::kShopResult, text::kUnknownProduct);
    return;
  }
  if (!confirmed(*product)) {
    answer(hostproto::kUiManager, hostproto::kShopResult, text::kPurchaseDeclined);
    return;
  }
  auto transaction = ledger_.record(productId, options_.clock());
  if (!transaction) {
    answer(hostproto::kUiManager, hostproto::kShopResult, text::kPurchaseNotRecorded);
    return;
  }
  log_.info("desktop host: sold " + productId + ", transaction " + *transaction);
  answer(hostproto::kUiManager, hostproto::kShopResult, hostproto::kSuccess);
}

bool DesktopHost::confirmed(const Product& product) {
  if (!options_.confirmPurchase) return true;
  const std::string what = std::string(product.id) + " (" + product.title + ", " + product.price + ")";
  switch (options_.confirmPurchase(purchaseQuestion(product))) {
    case ConfirmAnswer::Buy:
      log_.info("desktop host: the player confirmed the purchase of " + what);
      return true;
    case ConfirmAnswer::Cancel:
      log_.info("desktop host: the player cancelled the purchase of " + what + "; nothing is charged");
      return false;
    case ConfirmAnswer::NotAsked:
      break;
  }
  log_.warn("desktop host: the purchase of " + what +
            " could not be put to the player for confirmation; it is declined and nothing is charged");
  return false;
}

void DesktopHost::sendPurchaseAck(const std::vector<std::string>& args) {
  const std::string& productId = args[0];
  if (ledger_.acknowledge(productId))
    log_.info("desktop host: the game credited " + productId);
  else
    log_.warn("desktop host: SendPurchaseAck of " + productId + " with no unacknowledged sale of it; nothing changes");
}

std::unique_ptr<engine::HostBackend> makeDesktopHost(engine::HostBridge& bridge, const std::filesystem::path& dataDir,
                                                     const DesktopHostOptions& options, engine::Log& log) {
  return std::make_unique<DesktopHost>(bridge, dataDir, options, log);
}

}  // namespace host
