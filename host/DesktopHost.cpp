/*
 * Looks up each call of the game by name in a table, checks its argument count and runs the
 * handler. Account handlers queue a job for the worker, while events, purchases and
 * acknowledgements run on the calling thread. Answers from both threads meet in `answer`, which
 * posts to the bridge until the destructor sets `closing_`. A purchase passes the checks in
 * `sendPurchase`, then the player's question if one is set, then `sell`, which records it in the
 * ledger before answering paid or pending. The worker's log lines wait in `relay_` until the game
 * thread flushes them.
 */
#include "host/DesktopHost.h"

#include <system_error>

#include "protocol/HostProtocol.h"
#include "host/HostTexts.h"

namespace host {
namespace {

std::filesystem::path usableFolder(const std::filesystem::path& dataDir, engine::Log& log) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  // The folder check is needed besides the error code, since the path may exist as something other
  // than a folder. When creation failed, `&&` skips the check, so `ec` still holds the creation
  // error for the message below.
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
  // Built once, on the first use, and shared by every host. Each entry pairs a handler with its
  // row of the protocol table, so names and argument counts are kept in one place.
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

// Members are initialised in the order the header declares them, not as listed here. `options_`,
// `relay_` and `folder_` must stay declared before the book, accounts, ledger and analytics, which
// are built from them; the book's error callback writes to `relay_`.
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
  // Before any answer of this run: what was paid (or is pending) and never acknowledged,
  // delivered again; or word that the ledger cannot say, so that nothing counts as unpaid.
  if (auto owed = ledger_.owed()) {
    if (!owed->empty())
      log_.info("desktop host: " + std::to_string(owed->size()) +
                " purchase(s) paid or pending and not yet acknowledged by the game");
    // Posted even when the list is empty, so the game can tell "nothing is owed" from "unknown"
    // below.
    answer(hostproto::kUiManager, hostproto::kOwedPurchases, hostproto::formatOwedList(*owed));
  } else {
    log_.error("desktop host: the purchase records cannot be read; the game is told that what is owed is unknown");
    answer(hostproto::kUiManager, hostproto::kOwedPurchases,
           hostproto::formatOwedUnknown("the desktop host cannot read its purchase records"));
  }
  answer(hostproto::kUiManager, hostproto::kProductPrices, priceList());
}

// `closing_` is set before the wait, so jobs still queued run to their end but their answers are
// dropped. The relay is flushed after the wait, when no job can add another line.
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
    // Handlers index `args` without checking its size, so this must come before the dispatch:
    // `sendPurchase`, for one, reads up to `args[3]`.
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
  // Flushed only after the wait, so that lines written by the last job are included.
  relay_.flushTo(log_);
}

// The mutex is held across both the test and the post. Otherwise the destructor could set
// `closing_` between the two and an answer would still go out after it.
void DesktopHost::answer(const char* object, const char* method, std::string arg) {
  std::lock_guard lock(answerMutex_);
  if (!closing_) bridge_.post({object, method, std::move(arg)}, options_.answerDelay);
}

void DesktopHost::sendEvent(const std::vector<std::string>& args) {
  analytics_.append(args[0], args[1], options_.clock());
}

void DesktopHost::sendLogin(const std::vector<std::string>& args) {
  // Name and password are captured by value because the job may run after `args` is gone.
  // `mutable` lets the job move its password into the service instead of copying it again.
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
  // Queued like the logins, so it acts on whoever is logged in once the requests before it have
  // run.
  worker_.push([this] { accounts_.deleteLoggedIn(); });
}

// The whole purchase: checked, confirmed by the player, recorded in the ledger (owed from
// then on), answered.
void DesktopHost::sendPurchase(const std::vector<std::string>& args) {
  // Starts out declined with tier 0, so each refusal below has only to fill in a reason before
  // answering.
  hostproto::PurchaseAnswer sale{args[1], hostproto::kDeclined, args[0], args[2], 0, {}};
  const std::string& productId = sale.productId;
  // Only a single digit from 1 to 9 counts: "3" gives '3' - '0' = 3, while "0", "12" or "" leave
  // the tier at 0, which the next test refuses.
  if (args[3].size() == 1 && args[3][0] >= '1' && args[3][0] <= '9') sale.tier = args[3][0] - '0';
  if (!hostproto::isPurchaseId(sale.purchaseId) || (sale.currency != "Coin" && sale.currency != "Diamond") ||
      sale.tier == 0) {
    log_.warn("desktop host: SendPurchase of " + productId + " with a malformed purchase id, currency or tier; declined");
    sale.reason = text::kPurchaseDeclined;
    // A malformed id is not put into a formatted answer; the game gets the bare text instead.
    if (!hostproto::isPurchaseId(sale.purchaseId)) {
      answer(hostproto::kUiManager, hostproto::kShopResult, text::kPurchaseDeclined);
      return;
    }
    return answerPurchase(sale);
  }
  // Looked up before the decline option and the catalogue, so a repeated id gets its recorded
  // state whatever this run's settings are.
  if (auto known = ledger_.find(sale.purchaseId)) {
    log_.warn("desktop host: purchase " + sale.purchaseId + " is recorded already (" + known->state +
              "); it is not charged again");
    return answerPurchase(*known);
  }
  if (options_.declinePurchases) {
    log_.info("desktop host: declined the purchase of " + productId + " (--store decline)");
    sale.reason = text::kPurchaseDeclined;
    return answerPurchase(sale);
  }
  const Product* product = findProduct(productId);
  if (!product) {
    auto products = catalogue();
    log_.warn("desktop host: SendPurchase of the unknown product \"" + productId + "\"; this host sells " +
              products.front().id + " to " + products.back().id);
    sale.reason = text::kUnknownProduct;
    return answerPurchase(sale);
  }
  if (!options_.confirmPurchase) return sell(sale);
  PurchaseQuestion question = purchaseQuestion(*product, sale.currency, sale.tier);
  const std::string what = productId + " (" + text::saleName(sale.currency, sale.tier) + ", " + product->price + ")";
  // The answer may come later (the player's), when the host may be gone.
  options_.confirmPurchase(question, [this, alive = std::weak_ptr<void>(alive_), sale, what](ConfirmAnswer a) mutable {
    // Must come before any use of a member: `this` dangles once the host is destroyed, and only
    // the captured `weak_ptr` can still tell. `sale` and `what` are the callback's own copies for
    // the same reason.
    if (alive.expired()) return;
    if (!confirmed(a, what)) {
      sale.reason = text::kPurchaseDeclined;
      return answerPurchase(sale);
    }
    // Charged once, also when the same id was sold while the question was open.
    if (auto known = ledger_.find(sale.purchaseId)) return answerPurchase(*known);
    sell(std::move(sale));
  });
}

// The state is set before recording, so the ledger stores the same paid or pending state that is
// answered. If recording fails, the sale is turned into a declined one, so the game is not told of
// a payment the ledger does not hold.
void DesktopHost::sell(hostproto::PurchaseAnswer sale) {
  sale.state = options_.pendingPurchases ? hostproto::kPending : hostproto::kPaid;
  auto transaction = ledger_.record(sale, options_.clock());
  if (!transaction) {
    sale.state = hostproto::kDeclined;
    sale.reason = text::kPurchaseNotRecorded;
    return answerPurchase(sale);
  }
  log_.info("desktop host: " + std::string(options_.pendingPurchases ? "payment pending for " : "sold ") + sale.productId +
            ", purchase " + sale.purchaseId + ", transaction " + *transaction);
  answerPurchase(sale);
}

void DesktopHost::answerPurchase(const hostproto::PurchaseAnswer& sale) {
  answer(hostproto::kUiManager, hostproto::kShopResult, hostproto::formatPurchaseAnswer(sale));
}

bool DesktopHost::completePending(bool paid) {
  relay_.flushTo(log_);
  // The sale comes from the ledger, not from this object. Its answer uses the same callback as the
  // first one, so the game can get two results for one id: pending, then the outcome.
  auto sale = ledger_.completeOldestPending(paid);
  if (!sale) return false;
  log_.info("desktop host: the pending payment of purchase " + sale->purchaseId + " " +
            (paid ? "completed" : "was declined"));
  answerPurchase(*sale);
  return true;
}

bool DesktopHost::confirmed(ConfirmAnswer answer, const std::string& what) {
  switch (answer) {
    case ConfirmAnswer::Buy:
      log_.info("desktop host: the player confirmed the purchase of " + what);
      return true;
    case ConfirmAnswer::Cancel:
      log_.info("desktop host: the player cancelled the purchase of " + what + "; nothing is charged");
      return false;
    // Leaves the switch for the warning below, so anything other than a clear Buy ends in false
    // and charges nothing.
    case ConfirmAnswer::NotAsked:
      break;
  }
  log_.warn("desktop host: the purchase of " + what +
            " could not be put to the player for confirmation; it is declined and nothing is charged");
  return false;
}

void DesktopHost::sendPurchaseAck(const std::vector<std::string>& args) {
  const std::string& purchase = args[0];
  // The outcome goes only to the log; the game gets no answer to an acknowledgement.
  if (ledger_.acknowledge(purchase))
    log_.info("desktop host: the game credited " + purchase);
  else
    log_.warn("desktop host: SendPurchaseAck of " + purchase + " with no paid, unacknowledged purchase of it; nothing changes");
}

std::unique_ptr<DesktopHost> makeDesktopHost(engine::HostBridge& bridge, const std::filesystem::path& dataDir,
                                                     const DesktopHostOptions& options, engine::Log& log) {
  return std::make_unique<DesktopHost>(bridge, dataDir, options, log);
}

}  // namespace host
