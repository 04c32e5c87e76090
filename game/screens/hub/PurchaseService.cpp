/*
 * Keeps each purchase in the store from before the host is asked until it is settled. Purchases of
 * this run sit in pending_ and are settled by ShopResult; those read back from the last run sit in
 * waiting_ and are settled by OwedPurchases, so a purchase begun before the owed list arrives is
 * not dropped by it. Both paths credit through creditAndSettle and then call credited, which
 * acknowledges the sale. install has to run first, since the other methods use engine_.
 */
#include "game/screens/hub/PurchaseService.h"

#include "protocol/HostProtocol.h"
#include "engine/core/Engine.h"
#include "game/audio/Cues.h"
#include "game/core/Analytics.h"
#include "game/core/Keys.h"
#include "game/core/StaticMes.h"
#include "game/screens/hub/HubNames.h"
#include "game/screens/hub/ManagerUi.h"
#include "game/screens/hub/RechargeRules.h"

namespace game {

namespace proto = hostproto;

namespace {
std::string describe(const PurchaseRecord& r) {
  return r.productId + " (" + std::to_string(r.amount) + " " + r.currency + ")";
}
}  // namespace

// The receivers capture this, so they must go before the object does. Without install there is no
// engine and nothing to take back.
PurchaseService::~PurchaseService() {
  if (!engine_) return;
  engine_->bridge().stopReceiving(proto::kUiManager, proto::kShopResult);
  engine_->bridge().stopReceiving(proto::kUiManager, proto::kOwedPurchases);
}

PurchaseService& PurchaseService::of(engine::Engine& engine) { return engine.service<PurchaseService>(); }

void PurchaseService::install(engine::Engine& engine) {
  engine_ = &engine;
  engine.bridge().receive(proto::kUiManager, proto::kShopResult, [this](const std::string& a) { ShopResult(a); });
  engine.bridge().receive(proto::kUiManager, proto::kOwedPurchases, [this](const std::string& a) { OwedPurchases(a); });
}

// Called first by each method that needs the lists; only the first call reads the store. The flag
// is set before parsing, so a damaged text is set aside once and not again on each call.
void PurchaseService::load() {
  if (loaded_) return;
  loaded_ = true;
  auto& prefs = engine_->prefs();
  std::string text = prefs.getString(key::kPendingPurchases);
  std::string why;
  auto records = parsePurchases(text, &why);
  if (!records) {
    // The next save overwrites the pending key, so the unreadable text is copied away first, after
    // any text kept earlier.
    std::string kept = prefs.getString(key::kPendingPurchasesDamaged);
    prefs.setString(key::kPendingPurchasesDamaged, kept.empty() ? text : kept + "\n" + text);
    engine_->log().error(std::string("the stored \"") + key::kPendingPurchases + "\" is not a list of purchases (" + why +
                         "); it is kept under \"" + key::kPendingPurchasesDamaged +
                         "\" and no purchase is taken as pending");
    return;
  }
  waiting_ = std::move(*records);
  if (!waiting_.empty())
    engine_->log().info(std::to_string(waiting_.size()) +
                        " purchase(s) from the last run wait for the host's list of owed purchases");
}

// Older purchases go first, which keeps the stored list oldest first. The next run reads both
// lists back as waiting_.
void PurchaseService::save() {
  std::vector<PurchaseRecord> all = waiting_;
  all.insert(all.end(), pending_.begin(), pending_.end());
  engine_->prefs().setString(key::kPendingPurchases, formatPurchases(all));
}

PurchaseService::Bought PurchaseService::buy(const std::string& productId, const std::string& currency,
                                             std::int32_t amount) {
  load();
  // The host's owed list is split at this separator, so an id containing it would come back as
  // pieces that match no record.
  if (productId.empty() || productId.find(proto::kOwedSeparator) != std::string::npos) {
    engine_->log().warn("purchase of \"" + productId + "\" refused: a product id must be non-empty and hold no '" +
                        std::string(1, proto::kOwedSeparator) + "' (see ProductIds in UiScene)");
    return Bought::NotSent;
  }
  // The owed list and the acknowledgement name a product but no currency, so one product open in
  // two currencies could not be told apart.
  for (const auto* list : {&waiting_, &pending_})
    for (const auto& r : *list)
      if (r.productId == productId && r.currency != currency) {
        engine_->log().info("purchase of " + productId + " in " + currency + " waits: " + describe(r) +
                            " is not settled yet");
        return Bought::MustWait;
      }
  // Stored before the call: a sale the host records is never without its currency here.
  pending_.push_back({productId, currency, amount});
  save();
  if (StaticMes::CallSdk(proto::kSendPurchase, {productId})) return Bought::Asked;
  pending_.pop_back();
  save();
  return Bought::NotSent;
}

void PurchaseService::creditAndSettle(const PurchaseRecord& record, std::vector<PurchaseRecord>& from,
                                      std::size_t index) {
  // One transaction: a kill leaves the purchase either credited and settled or still
  // pending (and still owed by the host, which has not been acknowledged yet).
  auto& prefs = engine_->prefs();
  prefs.transaction([&] {
    prefs.setInt(record.currency, creditedBalance(prefs.getInt(record.currency), record.amount));
    from.erase(from.begin() + std::ptrdiff_t(index));
    save();
  });
}

// Runs after the credit is stored. If the game stops before the acknowledgement, the id is still
// owed but has no record, and the next run only acknowledges it.
void PurchaseService::credited(const PurchaseRecord& record) {
  StaticMes::SoundShow(cue::kGift);
  StaticMes::TalvoCallSendEvent(ev::kChargeSuccess, record.currency + "_" + std::to_string(record.amount));
  acknowledge(record.productId);
  if (auto* hub = engine_->findComponent<ManagerUi>()) hub->showPurchaseOutcome(true);
}

void PurchaseService::acknowledge(const std::string& productId) {
  StaticMes::CallSdk(proto::kSendPurchaseAck, {productId});
}

void PurchaseService::ShopResult(const std::string& isOne) {
  engine_->log().info(hubtext::kOutsideCall);
  load();
  // The answer names no product, so it is taken for the oldest pending purchase; this relies on
  // the host answering in the order it was asked.
  if (!pending_.empty() && isOne == proto::kSuccess) {
    // A copy, because creditAndSettle erases the entry and credited still needs its values.
    PurchaseRecord record = pending_.front();
    creditAndSettle(record, pending_, 0);
    credited(record);
    return;
  }
  if (pending_.empty()) {
    if (isOne == proto::kSuccess) engine_->log().warn("ShopResult \"1\" with no purchase pending: nothing is credited");
  } else {
    pending_.erase(pending_.begin());
    save();
  }
  StaticMes::TalvoCallSendEvent(ev::kChargeFailure, ev::kOne);
  if (auto* hub = engine_->findComponent<ManagerUi>()) hub->showPurchaseOutcome(false);
}

void PurchaseService::OwedPurchases(const std::string& list) {
  // The first list empties waiting_, so the ids of a second one would find no record and be
  // acknowledged without a credit.
  if (owedListSeen_) {
    engine_->log().warn("OwedPurchases \"" + list + "\" ignored: the host sends its list once, at its start");
    return;
  }
  owedListSeen_ = true;
  load();
  Reconciled r = reconcile(waiting_, proto::splitOwed(list));
  for (const auto& record : r.drop)
    engine_->log().info("purchase of " + describe(record) + " was not paid (the host does not owe it): dropped");
  waiting_ = r.credit;  // what still waits is what is credited now
  // Stores the list without the dropped records before the first credit. Each pass of the loop
  // then settles one purchase in its own transaction, so a stop halfway leaves the rest stored and
  // unacknowledged for the next run.
  save();
  while (!waiting_.empty()) {
    PurchaseRecord record = waiting_.front();
    creditAndSettle(record, waiting_, 0);
    engine_->log().info("purchase of " + describe(record) + " paid before the last stop: credited now");
    credited(record);
  }
  for (const auto& id : r.acknowledge) {
    engine_->log().info("the host owed " + id + ", credited before the last stop: acknowledged");
    acknowledge(id);
  }
}

}  // namespace game
