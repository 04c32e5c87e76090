#pragma once
// The desktop host activity: what a phone's host app does for the game (accounts,
// purchases, analytics), done for real on the desktop, with no server.
//
// The game calls it by method name through the engine's HostBridge (host/HostProtocol.h
// lists the methods; host/README.md describes the protocol). Every call returns at once:
// - SendEvent appends the event to "analytics.jsonl" (AnalyticsLog).
// - SendReg, SendLogin, SendThirdLogin and SendDelUser are queued to the host's worker
//   thread, which runs them in order (AccountService, accounts in "accounts.sqlite") and
//   posts each answer to "StartManager"; SendDelUser is not answered.
// - SendPurchase(product, purchase id, currency, tier) of a product of the catalogue
//   (ProductCatalogue.h) first asks the player through `confirmPurchase`, naming what the
//   currency and tier buy ("Buy 400 coins for $0.99?"); the call returns at once and the
//   sale waits for the answer, which may come in a later frame (a host destroyed before it
//   comes ignores it). Buy records the purchase under its id with its currency and
//   tier ("purchases.sqlite", PurchaseLedger.h) and posts ShopResult to "UiManager": the
//   purchase answer paid (hostproto::formatPurchaseAnswer), or pending with
//   `pendingPurchases`. Cancel (or a question that could not be shown) records nothing and
//   posts declined. With `declinePurchases` every purchase is declined without a question.
//   A purchase id the ledger already has is not charged again: its state is answered.
//   A malformed id, currency or tier is answered declined.
// - completePending(paid) completes the oldest pending purchase, of this run or an earlier
//   one, and posts its answer, naming its product, currency and tier.
// - A paid purchase is owed until SendPurchaseAck of its id acknowledges it. When the host
//   is made it posts OwedPurchases to "UiManager", before any other answer, with every paid
//   or pending purchase not acknowledged (hostproto::formatOwedList), or, when the ledger
//   cannot be read, word that it cannot say (formatOwedUnknown); then ProductPrices with
//   the catalogue's prices.
// Answers are posted with `answerDelay` real seconds of delay, from whichever thread made
// them; the engine delivers them on the game thread.
//
// A call with an unknown method name or the wrong number of arguments throws
// engine::HostCallError, whose message names the fault and the method's arguments (never
// their values: they may be passwords).
//
// When the data folder or one of the files cannot be used, the error is logged and that
// part keeps working in memory for the run.
//
// Threads: construct, call, finishPending and destroy on the game thread. The worker's log
// lines reach `log` at the game thread's next call into the host. `bridge` and `log` must
// outlive the host. Destroying the host finishes the queued account requests (so nothing
// that was asked for is lost) without answering them, then joins the worker.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/bridge/HostBridge.h"
#include "protocol/HostProtocol.h"
#include "engine/core/Log.h"
#include "host/AccountBook.h"
#include "host/AccountService.h"
#include "host/AnalyticsLog.h"
#include "host/DesktopHostOptions.h"
#include "host/HostWorker.h"
#include "host/LogRelay.h"
#include "host/ProductCatalogue.h"
#include "host/PurchaseLedger.h"

namespace host {

class DesktopHost : public engine::HostBackend {
 public:
  // Creates `dataDir` if it is missing and opens the host's files in it.
  DesktopHost(engine::HostBridge& bridge, const std::filesystem::path& dataDir, DesktopHostOptions options,
              engine::Log& log);
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  void call(const std::string& method, const std::vector<std::string>& args) override;

  // Blocks until every account request made so far has been answered (its answer posted),
  // then hands the worker's log lines to the log.
  void finishPending();
  void settle() override { finishPending(); }

  // Completes the oldest pending purchase as paid or declined and answers it; false when no
  // purchase is pending.
  bool completePending(bool paid);

 private:
  using Handler = void (DesktopHost::*)(const std::vector<std::string>&);
  struct Method {
    const hostproto::HostMethod* call;  // its name and arguments in the protocol table
    Handler handle;
  };
  static const std::vector<Method>& methods();

  void sendEvent(const std::vector<std::string>& args);
  void sendLogin(const std::vector<std::string>& args);
  void sendReg(const std::vector<std::string>& args);
  void sendThirdLogin(const std::vector<std::string>& args);
  void sendDelUser(const std::vector<std::string>& args);
  void sendPurchase(const std::vector<std::string>& args);
  void sendPurchaseAck(const std::vector<std::string>& args);
  // Logs the player's answer to the question before `what` is charged; true for Buy.
  bool confirmed(ConfirmAnswer answer, const std::string& what);
  // Records a confirmed sale in the ledger and answers it (paid, or pending).
  void sell(hostproto::PurchaseAnswer sale);
  void answerPurchase(const hostproto::PurchaseAnswer& answer);

  // Posts an answer unless the host is being destroyed. Any thread.
  void answer(const char* object, const char* method, std::string arg);
  // The path of one of the host's files, or empty (memory) when the folder is unusable.
  std::filesystem::path fileIn(const char* name) const;

  engine::HostBridge& bridge_;
  DesktopHostOptions options_;
  engine::Log& log_;
  LogRelay relay_;
  std::filesystem::path folder_;  // empty when the data folder cannot be used
  AccountBook book_;
  AccountService accounts_;  // worker thread only
  PurchaseLedger ledger_;
  AnalyticsLog analytics_;
  std::mutex answerMutex_;
  bool closing_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // what a late answer to a question checks
  HostWorker worker_;  // last: destroyed first, so its jobs never outlive what they use
};

// The backend for `--host desktop`.
std::unique_ptr<DesktopHost> makeDesktopHost(engine::HostBridge& bridge, const std::filesystem::path& dataDir,
                                                     const DesktopHostOptions& options, engine::Log& log);

}  // namespace host
