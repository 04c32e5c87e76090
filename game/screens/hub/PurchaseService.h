#pragma once
// The purchases of currency, from the recharge press to the credit: each paid purchase is
// credited once, to the currency and amount of the tier pressed, whatever screen is loaded
// when the host answers and across quits and kills.
//
// One per engine context (`of(engine)`). `install` (done by registerGame) makes the service
// the bridge's standing receiver of
// "ShopResult" and "OwedPurchases" to "UiManager": the answers are settled here, also while
// the battle or the start screen is loaded, and the hub overlay only shows them.
//
// buy(): the purchase is stored as pending ("PendingPurchases", PurchaseRecords.h), then the
// host is asked ("SendPurchase"); a call that fails removes it again. Both shops sell one
// product per tier and the host's owed list names only products, so a product is not
// bought in one currency while a purchase of it in the other is unsettled: the list could
// not tell which of the two was paid.
// ShopResult(isOne): logs "This is outside Call Talvo", then settles the oldest purchase of
// this run. "1" credits its currency with its amount and removes it in one store
// transaction (creditAndSettle), plays "Gift", sends "Charge_Success" (for example "Coin_400") and
// acknowledges the sale ("SendPurchaseAck" with its product id). Any other answer removes
// it and sends "Charge_Failure"; so does an answer with nothing of this run pending, which
// credits nothing. The loaded hub overlay, if any, shows the tip and the new balance.
// OwedPurchases(list): the host's list, once per run, of the sales paid but not
// acknowledged. It settles the purchases that were pending when the game last stopped (see
// reconcile() in PurchaseRecords.h): a paid one is credited and acknowledged as above; an
// owed sale with no such purchase was credited before its acknowledgement got through and
// is only acknowledged; a waiting purchase the list does not name was never paid and is
// dropped with a log line. Until the list comes they wait, and answers of this run never
// settle them. A second list in one run is logged and ignored.
//
// A stored value that is not a list of purchases is logged, copied to
// "PendingPurchasesDamaged" and read as no purchases; nothing else is touched.
// The store is read at the service's first use, so a test may set the store after
// registerGame. Game thread only.
#include <string>
#include <vector>

#include "game/screens/hub/PurchaseRecords.h"

namespace engine {
class Engine;
}

namespace game {

class PurchaseService {
 public:
  ~PurchaseService();
  static PurchaseService& of(engine::Engine& engine);
  void install(engine::Engine& engine);

  enum class Bought {
    Asked,     // stored as pending and sent to the host
    NotSent,   // the host call failed (logged as "callSdk error:"); nothing is pending
    MustWait,  // refused: the product is pending in the other currency (see below)
  };
  // `currency` is key::kCoin or key::kDiamond.
  Bought buy(const std::string& productId, const std::string& currency, std::int32_t amount);
  void ShopResult(const std::string& isOne);
  void OwedPurchases(const std::string& list);

  // This run's purchases and those from before the last stop, oldest first.
  const std::vector<PurchaseRecord>& pending() { return load(), pending_; }
  const std::vector<PurchaseRecord>& waiting() { return load(), waiting_; }

 private:
  void load();
  void save();
  void creditAndSettle(const PurchaseRecord& record, std::vector<PurchaseRecord>& from, std::size_t index);
  void credited(const PurchaseRecord& record);
  void acknowledge(const std::string& productId);

  engine::Engine* engine_ = nullptr;
  std::vector<PurchaseRecord> waiting_;
  std::vector<PurchaseRecord> pending_;
  bool owedListSeen_ = false;
  bool loaded_ = false;
};

}  // namespace game
