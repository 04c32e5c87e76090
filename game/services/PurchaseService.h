#pragma once
// The purchases of currency, from the recharge press to the credit: each paid purchase is
// credited once, to the currency and tier pressed, whatever screen is loaded when the host
// answers, in whatever order and however late the answers come, and across quits, kills
// and a store that cannot save.
//
// One per engine context (`of(engine)`). `install` (done by registerGame) makes the service
// the bridge's standing receiver of "ShopResult" and "OwedPurchases" to "UiManager": the
// answers are settled here, also while the battle or the start screen is loaded. The
// service finds no screen: it announces each outcome to its listeners (`listen`), and the
// loaded hub overlay shows it.
//
// buy(): each press is its own purchase. Refused before anything is charged when the credit
// could not fit the balance (with the purchases of that currency still open). Otherwise a
// new purchase id is minted, the purchase is stored as asked ("PendingPurchases",
// PurchaseRecords.h), then the host is asked: "SendPurchase" (product, id, currency, tier);
// a call that fails removes it again. A store that cannot save does not stop the sale: the
// host keeps the id, currency and tier and lists the purchase as owed until it is
// acknowledged.
//
// ShopResult(isOne): logs "This is outside Call Talvo", then reads the answer
// (hostproto::parseShopAnswer):
// - an answer with an id settles that purchase, whenever it was made (this run or an
//   earlier one): paid credits it, pending marks it pending (the player is told the
//   payment waits), declined removes it. Paid for an id the game has no record of credits
//   the tier and currency the answer names; without those it is left to the owed list.
//   Paid again for a purchase already credited is acknowledged again, not credited.
// - exactly "1" (a host of the first protocol) settles the oldest purchase of this run that
//   has no answer yet, as paid, and says so in the log; any other text that is not a JSON
//   object settles it as declined.
// Credit: the currency gets the amount, the purchase leaves the list and its id joins
// "CreditedPurchases", in one store transaction; then "Gift", "Charge_Success" (for
// example "Coin_400") and, once the store has the credit in its file, "SendPurchaseAck"
// with the purchase id (the product id for a purchase stored before ids). While the store
// cannot save, the acknowledgement waits and is sent as soon as the store writes again
// (checked every second), so the host goes on owing what the file does not hold. With no
// player profile (after "Delete User", before the first start) a paid purchase is kept as
// paid and credited when the profile starts (profileStarted), after its first-run values.
//
// OwedPurchases(list): the host's purchases not yet acknowledged (hostproto::parseOwedList).
// A list with ids: each paid one the game has not credited is credited (with the record's
// tier, or the tier and currency the host kept when the game has no record), one credited
// before is only acknowledged, a pending one is kept as pending; a purchase from before
// this run that the list does not name was never paid and is dropped with a log line; the
// credited ids the list does not name are forgotten. A host that cannot read its records
// says so, and then nothing is settled as unpaid. A list of product ids only (the first
// protocol, once per run) settles the purchases from before this run by product, oldest
// first; a listed product with none left is only acknowledged.
//
// A stored value that is not a list of purchases is logged, copied to
// "PendingPurchasesDamaged" and read as no purchases; nothing else is touched.
// The store is read at the service's first use, so a test may set the store after
// registerGame. Game thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Listeners.h"
#include "game/rules/PurchaseRecords.h"
#include "protocol/HostProtocol.h"

namespace engine {
class Engine;
}

namespace game {

// What the player is told about a purchase.
enum class PurchaseOutcome {
  Credited,          // credited and saved
  CreditedNotSaved,  // credited; saved (and acknowledged) once the store writes again
  Pending,           // the payment waits; credited when it completes
  Failed,            // declined or not paid
  WouldNotFit,       // refused before the sale: the balance could not hold the credit
};

class PurchaseService {
 public:
  // Written to the log at every ShopResult.
  static constexpr const char* kShopResultLogLine = "This is outside Call Talvo";

  ~PurchaseService();
  static PurchaseService& of(engine::Engine& engine);
  void install(engine::Engine& engine);

  enum class Bought {
    Asked,        // stored and sent to the host
    NotSent,      // the host call failed (logged as "callSdk error:"); nothing is stored
    WouldNotFit,  // refused: the credit could not fit (the outcome is announced)
  };
  // `currency` is key::kCoin or key::kDiamond; `amount` what the tier credits in it.
  Bought buy(const std::string& productId, const std::string& currency, int tier, std::int32_t amount);
  void ShopResult(const std::string& isOne);
  void OwedPurchases(const std::string& list);

  // The first start stored the player's name: purchases paid meanwhile are credited now.
  void profileStarted();
  // Runs `wipe` (which empties the store) and writes the purchases back in the same
  // transaction: what the player paid for outlives "Delete User".
  void keepThrough(const std::function<void()>& wipe);

  // Outcomes, in order, to every listener; `owner` names the listener for stopListening.
  using Listener = Listeners<PurchaseOutcome, const std::string&>::Listener;  // (outcome, currency)
  void listen(const void* owner, Listener listener) { outcomes_.listen(owner, std::move(listener)); }
  void stopListening(const void* owner) { outcomes_.stopListening(owner); }

  // This run's purchases and those from before the last stop, oldest first.
  const std::vector<PurchaseRecord>& pending() { return load(), pending_; }
  const std::vector<PurchaseRecord>& waiting() { return load(), waiting_; }
  // Acknowledgements waiting for the store to save the credit.
  const std::vector<std::string>& heldAcknowledgements() const { return heldAcks_; }
  // Called every second while acknowledgements wait (PurchaseAckRetry).
  void retryAcknowledgements();

 private:
  struct Found {
    std::vector<PurchaseRecord>* list = nullptr;  // null: no record of the id
    std::size_t index = 0;
  };
  void load();
  void save();
  Found find(const std::string& purchaseId);
  bool isCredited(const std::string& purchaseId) const;
  // Its acknowledgement waits for the store to save.
  bool isHeld(const std::string& ackArg) const;
  std::int32_t openAmount(const std::string& currency);
  bool profileExists();
  void settle(const hostproto::PurchaseAnswer& answer);
  void settleOldest(bool paidAnswer);
  void paid(Found at);
  void credit(PurchaseRecord record, Found at);
  void declined(Found at);
  void reconcile(const hostproto::OwedList& owed);
  void reconcileFirstForm(const std::vector<std::string>& productIds);
  void creditHeld();
  void acknowledge(const std::string& ackArg);
  void announce(PurchaseOutcome outcome, const std::string& currency);

  engine::Engine* engine_ = nullptr;
  std::vector<PurchaseRecord> waiting_;  // from before this run
  std::vector<PurchaseRecord> pending_;  // this run's
  std::vector<std::string> credited_;    // ids credited that a host may still list
  std::vector<std::string> heldAcks_;
  Listeners<PurchaseOutcome, const std::string&> outcomes_;
  bool firstFormListSeen_ = false;
  bool loaded_ = false;
};

}  // namespace game
