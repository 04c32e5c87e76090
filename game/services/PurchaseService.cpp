/*
 * Records purchases sent to the host and turns its answers into currency. buy() stores a record
 * before it calls the host; ShopResult and OwedPurchases match what comes back to the records, and
 * a paid one goes through credit(), which raises the balance, removes the record and remembers its
 * id in one transaction. Records from earlier runs sit in waiting_, those added in this run in
 * pending_ and the ids already paid out in credited_. load() has to fill these lists before they
 * are used. The host is told of a credit after the store has saved it.
 */
#include "game/services/PurchaseService.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/time/Timer.h"
#include "game/audio/Cues.h"
#include "game/core/Analytics.h"
#include "game/core/Keys.h"
#include "game/core/StaticMes.h"
#include "game/rules/RechargeRules.h"

namespace game {

namespace proto = hostproto;

namespace {

constexpr const char* kRetryRootName = "PurchaseAckRetry";
constexpr double kRetrySeconds = 1.0;

std::string describe(const PurchaseRecord& r) {
  std::string id = r.purchaseId.empty() ? std::string("without an id") : r.purchaseId;
  return r.productId + " " + id + " (" + std::to_string(r.amount) + " " + r.currency + ")";
}

// What the host is told when the purchase is credited: its id, or for a purchase stored
// before ids, its product.
std::string ackArgOf(const PurchaseRecord& r) { return r.purchaseId.empty() ? r.productId : r.purchaseId; }

// A purchase the game has no record of, as the host kept it: its amount is what the tier
// credits in the currency, 0 when the answer does not name a product, currency and tier.
PurchaseRecord recordOf(const hostproto::PurchaseAnswer& a, PurchaseState state) {
  // Without both names the amount is 0, which marks the record as one that cannot be credited.
  // Callers test for that before they store it.
  bool named = !a.productId.empty() && !a.currency.empty();
  return {a.purchaseId, a.productId, a.currency, a.tier, named ? tierCredit(a.tier, a.currency) : 0, state};
}

// Checks every second whether the store writes again, while acknowledgements wait for it.
// It sits on an object of the persistent scene, so screen changes do not stop it.
class PurchaseAckRetry : public engine::Component {
 public:
  const char* typeName() const override { return "PurchaseAckRetry"; }
  void watch() { retry_.start(kRetrySeconds, kRetrySeconds); }

 private:
  // Stops its own timer once no acknowledgement is held; credit() starts it again when the next
  // one has to wait.
  void retry() {
    auto& service = PurchaseService::of(engine());
    service.retryAcknowledgements();
    if (service.heldAcknowledgements().empty()) retry_.cancel();
  }
  engine::Timer retry_{*this, [this] { retry(); }};
};

}  // namespace

// The receivers capture this service, so they must be gone before it is. Without install() there
// is no engine and nothing to remove.
PurchaseService::~PurchaseService() {
  if (!engine_) return;
  engine_->bridge().stopReceiving(proto::kUiManager, proto::kShopResult);
  engine_->bridge().stopReceiving(proto::kUiManager, proto::kOwedPurchases);
}

PurchaseService& PurchaseService::of(engine::Engine& engine) { return engine.service<PurchaseService>(); }

// Must run before the other methods, which use engine_ without testing it.
void PurchaseService::install(engine::Engine& engine) {
  engine_ = &engine;
  engine.bridge().receive(proto::kUiManager, proto::kShopResult, [this](const std::string& a) { ShopResult(a); });
  engine.bridge().receive(proto::kUiManager, proto::kOwedPurchases, [this](const std::string& a) { OwedPurchases(a); });
}

void PurchaseService::announce(PurchaseOutcome outcome, const std::string& currency) { outcomes_.tell(outcome, currency); }

// ---- the stored lists -----------------------------------------------------------------------

void PurchaseService::load() {
  // Set before reading, so a damaged list is handled and reported once per run. From then on the
  // lists in memory are what counts, and save() writes the store from them.
  if (loaded_) return;
  loaded_ = true;
  auto& prefs = engine_->prefs();
  if (auto ids = parsePurchaseIds(prefs.getString(key::kCreditedPurchases))) {
    credited_ = std::move(*ids);
  } else {
    engine_->log().error(std::string("the stored \"") + key::kCreditedPurchases +
                         "\" is not a list of purchase ids; purchases the host lists again may be credited again");
  }
  std::string text = prefs.getString(key::kPendingPurchases);
  std::string why;
  auto records = parsePurchases(text, &why);
  if (!records) {
    // The damaged text is copied before a later save() replaces it. Text kept from an earlier time
    // stays in front, on its own line, so a second damage does not erase the first.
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

// Writes waiting_ and pending_ as one list, which the next run reads back into waiting_ as a
// whole. The open purchases and the credited ids change in one transaction, so a purchase moving
// from one to the other cannot be saved in neither or in both.
void PurchaseService::save() {
  std::vector<PurchaseRecord> all = waiting_;
  all.insert(all.end(), pending_.begin(), pending_.end());
  auto& prefs = engine_->prefs();
  prefs.transaction([&] {
    prefs.setString(key::kPendingPurchases, formatPurchases(all));
    prefs.setString(key::kCreditedPurchases, formatPurchaseIds(credited_));
  });
}

// An empty id finds nothing: several records stored before ids may have none, and a match would
// pick one of them at random. The returned position holds only until something is erased from that
// list.
PurchaseService::Found PurchaseService::find(const std::string& purchaseId) {
  if (purchaseId.empty()) return {};
  for (auto* list : {&waiting_, &pending_})
    for (std::size_t i = 0; i < list->size(); ++i)
      if ((*list)[i].purchaseId == purchaseId) return {list, i};
  return {};
}

bool PurchaseService::isCredited(const std::string& purchaseId) const {
  return std::find(credited_.begin(), credited_.end(), purchaseId) != credited_.end();
}

bool PurchaseService::isHeld(const std::string& ackArg) const {
  return std::find(heldAcks_.begin(), heldAcks_.end(), ackArg) != heldAcks_.end();
}

// Counts records in any state, since each may still reach the balance. The sum is built in 64 bits
// and cut to the 32-bit maximum; with a balance of 0 or more, that is still enough for buy() to
// refuse any positive amount.
std::int32_t PurchaseService::openAmount(const std::string& currency) {
  std::int64_t sum = 0;
  for (const auto* list : {&waiting_, &pending_})
    for (const auto& r : *list)
      if (r.currency == currency) sum += r.amount;
  return std::int32_t(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

// An empty kMyName counts as no profile, and paid purchases then wait in their lists.
bool PurchaseService::profileExists() { return !engine_->prefs().getString(key::kMyName).empty(); }

// ---- buying ---------------------------------------------------------------------------------

PurchaseService::Bought PurchaseService::buy(const std::string& productId, const std::string& currency, int tier,
                                             std::int32_t amount) {
  load();
  // Refused before a record exists. Nothing is announced here, so the caller learns of it from the
  // return value alone.
  if (productId.empty() || productId.find(proto::kOwedSeparator) != std::string::npos) {
    engine_->log().warn("purchase of \"" + productId + "\" refused: a product id must be non-empty and hold no '" +
                        std::string(1, proto::kOwedSeparator) + "' (see ProductIds in UiScene)");
    return Bought::NotSent;
  }
  // Purchases still open are counted as if already credited. A balance of 2147483000 with 500 open
  // and 200 asked would reach 2147483700, above the limit of 2147483647, so the sale is refused
  // although the balance alone has room.
  std::int64_t after =
      std::int64_t(engine_->prefs().getInt(currency)) + std::int64_t(openAmount(currency)) + std::int64_t(amount);
  if (after > std::numeric_limits<std::int32_t>::max()) {
    engine_->log().info("purchase of " + productId + " (" + std::to_string(amount) + " " + currency +
                        ") refused before the sale: the balance could not hold it");
    announce(PurchaseOutcome::WouldNotFit, currency);
    return Bought::WouldNotFit;
  }
  // Minted again while an open or credited purchase has the same id. A shared id would settle the
  // wrong record, or make a new sale look credited already.
  std::string id;
  do id = mintPurchaseId();
  while (find(id).list || isCredited(id));
  // Stored before the call: a sale the host records is never without its record here. When
  // the store cannot save it, the host's record (id, currency, tier) is what survives.
  pending_.push_back({id, productId, currency, tier, amount, PurchaseState::Asked});
  save();
  if (StaticMes::CallSdk(proto::kSendPurchase, {productId, id, currency, std::to_string(tier)})) return Bought::Asked;
  // No answer will come for a call that was not made. Left in the list, the record would keep
  // counting in openAmount() and could be settled by an answer without an id.
  pending_.pop_back();
  save();
  return Bought::NotSent;
}

// ---- answers --------------------------------------------------------------------------------

void PurchaseService::ShopResult(const std::string& isOne) {
  engine_->log().info(kShopResultLogLine);
  // The host may speak before anything was bought in this run, so the stored records must be there
  // to be matched.
  load();
  proto::ShopAnswer answer = proto::parseShopAnswer(isOne);
  switch (answer.form) {
    case proto::ShopAnswer::Form::Answer: settle(answer.answer); break;
    case proto::ShopAnswer::Form::FirstPaid: settleOldest(true); break;
    case proto::ShopAnswer::Form::FirstFailed: settleOldest(false); break;
    case proto::ShopAnswer::Form::Unreadable:
      engine_->log().warn(std::string(proto::kShopResult) + " from the host cannot be read (" + answer.why +
                          "); no purchase is settled by it");
      break;
  }
  creditHeld();
}

// Settles one purchase by its id. The order of the paid cases matters: an open record is credited,
// an id credited before is acknowledged without a second credit, and only then is an unknown
// purchase rebuilt from the host's own fields.
void PurchaseService::settle(const proto::PurchaseAnswer& answer) {
  Found at = find(answer.purchaseId);
  if (answer.state == proto::kPaid) {
    if (at.list) return paid(at);
    if (isCredited(answer.purchaseId)) {
      engine_->log().info("purchase " + answer.purchaseId + " was credited before: acknowledged again");
      // A held id belongs to a credit the store has not saved yet. Telling the host now would end
      // its debt while a stop could still lose the credit.
      if (!isHeld(answer.purchaseId)) acknowledge(answer.purchaseId);
      return;
    }
    PurchaseRecord unrecorded = recordOf(answer, PurchaseState::Asked);
    if (unrecorded.amount <= 0) {
      engine_->log().warn("purchase " + answer.purchaseId +
                          " paid, but the game has no record of it and the answer names no product, currency and "
                          "tier: it stays owed and is credited when the host lists it");
      return;
    }
    engine_->log().info("purchase " + describe(unrecorded) + " paid without a record here: credited as the host kept it");
    // Stored first, because paid() works on a record in a list and may have to leave it there
    // until a profile exists.
    pending_.push_back(unrecorded);
    return paid({&pending_, pending_.size() - 1});
  }
  if (answer.state == proto::kPending) {
    if (!at.list) {
      PurchaseRecord record = recordOf(answer, PurchaseState::Pending);
      if (record.amount <= 0) {
        engine_->log().warn("purchase " + answer.purchaseId + " pending, with no record here and no tier: left to the host");
        return;
      }
      pending_.push_back(record);
      at = {&pending_, pending_.size() - 1};
    }
    PurchaseRecord& record = (*at.list)[at.index];
    record.state = PurchaseState::Pending;
    save();
    engine_->log().info("purchase " + describe(record) + " is pending: credited when the payment completes");
    return announce(PurchaseOutcome::Pending, record.currency);
  }
  // Declined.
  if (!at.list) {
    engine_->log().info("purchase " + answer.purchaseId + " declined, with no record here: nothing to settle");
    return;
  }
  if (!answer.reason.empty()) engine_->log().info("purchase " + answer.purchaseId + " declined: " + answer.reason);
  declined(at);
}

// For answers that carry no id. Takes the first record of pending_ still in the Asked state, which
// is the oldest since new ones go to the end; with Pending, Asked, Asked it settles the second.
// Records in waiting_ are left to the host's owed list.
void PurchaseService::settleOldest(bool paidAnswer) {
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].state != PurchaseState::Asked) continue;
    engine_->log().info(std::string(proto::kShopResult) + " without a purchase id settles the oldest purchase of this run, " +
                        describe(pending_[i]) + ", as " + (paidAnswer ? "paid" : "declined"));
    return paidAnswer ? paid({&pending_, i}) : declined({&pending_, i});
  }
  if (paidAnswer) engine_->log().warn("ShopResult \"1\" with no purchase pending: nothing is credited");
  StaticMes::TalvoCallSendEvent(ev::kChargeFailure, ev::kOne);
  announce(PurchaseOutcome::Failed, "");
}

void PurchaseService::declined(Found at) {
  // Copied out, since the erase destroys the record and the announcement still needs its currency.
  std::string currency = (*at.list)[at.index].currency;
  at.list->erase(at.list->begin() + std::ptrdiff_t(at.index));
  save();
  StaticMes::TalvoCallSendEvent(ev::kChargeFailure, ev::kOne);
  announce(PurchaseOutcome::Failed, currency);
}

void PurchaseService::paid(Found at) {
  PurchaseRecord& record = (*at.list)[at.index];
  if (!profileExists()) {
    // The first-run values would be written over the credit: it waits for the profile.
    record.state = PurchaseState::Paid;
    // Paid is the state creditHeld() looks for, so the stored record is picked up when a profile
    // starts, in this run or a later one.
    save();
    engine_->log().info("purchase " + describe(record) +
                        " paid while there is no player profile: credited when the profile starts");
    return;
  }
  credit(record, at);
}

// Takes the record by value: the listed one is erased halfway through, while the sound, the event
// and the acknowledgement that follow still need its fields.
void PurchaseService::credit(PurchaseRecord record, Found at) {
  auto& prefs = engine_->prefs();
  // One transaction: a kill leaves the purchase either credited, settled and remembered as
  // credited, or still open (and still owed by the host, which has not been acknowledged).
  prefs.transaction([&] {
    std::int32_t balance = prefs.getInt(record.currency);
    std::int32_t credited = creditedBalance(balance, record.amount);
    // Compared in 64 bits because the plain sum could overflow. The two differ when the balance is
    // too full: 2147483600 plus 100 is 53 more than fits, and those 53 are reported in the log.
    if (std::int64_t(balance) + record.amount != credited)
      engine_->log().warn("purchase " + describe(record) + " credited up to the largest balance, " +
                          std::to_string(credited) + ": the rest does not fit");
    prefs.setInt(record.currency, credited);
    if (at.list) at.list->erase(at.list->begin() + std::ptrdiff_t(at.index));
    if (!record.purchaseId.empty()) credited_.push_back(record.purchaseId);
    save();
  });
  StaticMes::SoundShow(cue::kGift);
  StaticMes::TalvoCallSendEvent(ev::kChargeSuccess, record.currency + "_" + std::to_string(record.amount));
  // One more attempt to save before deciding. Acknowledging an unsaved credit would leave the
  // purchase neither owed by the host nor in the store after a stop.
  if (prefs.health().notSaving) prefs.flush();
  if (!prefs.health().notSaving) {
    acknowledge(ackArgOf(record));
    return announce(PurchaseOutcome::Credited, record.currency);
  }
  engine_->log().warn("purchase " + describe(record) +
                      " credited, but the store cannot save it now: the host is told once it is saved");
  heldAcks_.push_back(ackArgOf(record));
  // The first held acknowledgement starts the timer, and later ones join the list it already
  // watches. The root object and its component are looked up first, so a second spell of failed
  // saving reuses them.
  if (heldAcks_.size() == 1) {
    engine::Object* root = engine_->persistentScene().find(kRetryRootName);
    if (!root) root = &engine_->persistentScene().createRoot(kRetryRootName);
    auto* retry = root->get<PurchaseAckRetry>();
    (retry ? *retry : root->add<PurchaseAckRetry>()).watch();
  }
  announce(PurchaseOutcome::CreditedNotSaved, record.currency);
}

// Sends nothing unless the flush leaves the store saving. One successful flush covers all the held
// credits, so they go out together.
void PurchaseService::retryAcknowledgements() {
  if (heldAcks_.empty()) return;
  auto& prefs = engine_->prefs();
  prefs.flush();
  if (prefs.health().notSaving) return;
  engine_->log().info("the store saves again: " + std::to_string(heldAcks_.size()) +
                      " credited purchase(s) are acknowledged now");
  // Moved out first, so heldAcks_ is empty and isHeld() is false for these ids by the time the
  // host is called.
  auto acks = std::move(heldAcks_);
  heldAcks_.clear();
  for (const auto& ack : acks) acknowledge(ack);
}

void PurchaseService::acknowledge(const std::string& ackArg) { StaticMes::CallSdk(proto::kSendPurchaseAck, {ackArg}); }

// ---- the host's owed list -------------------------------------------------------------------

void PurchaseService::OwedPurchases(const std::string& list) {
  load();
  proto::OwedList owed = proto::parseOwedList(list);
  if (owed.dropped)
    engine_->log().warn(std::string(proto::kOwedPurchases) + ": " + std::to_string(owed.dropped) +
                        " entries are not read" + (owed.why.empty() ? std::string() : " (" + owed.why + ")"));
  // An unknown list is not an empty one: an empty list would make reconcile() drop all the waiting
  // purchases as unpaid.
  if (!owed.known) {
    engine_->log().warn("the host cannot say which purchases it owes (" + owed.why +
                        "): every waiting purchase is kept, none is settled as unpaid");
  } else if (owed.firstForm) {
    if (firstFormListSeen_) {
      engine_->log().warn(std::string(proto::kOwedPurchases) + " \"" + list +
                          "\" ignored: the host sends its list once, at its start");
    } else {
      firstFormListSeen_ = true;
      reconcileFirstForm(owed.productIds);
    }
  } else {
    reconcile(owed);
  }
  creditHeld();
}

// Compares the host's list with the records in a fixed order: mark and add, then remove, then
// save, and only then acknowledge. A waiting_ record the list lacks is dropped, but a pending_ one
// is kept, because it may have been asked for after the host made the list.
void PurchaseService::reconcile(const proto::OwedList& owed) {
  std::vector<std::string> listed;
  std::vector<PurchaseRecord> toCredit;
  std::vector<std::string> ackOnly;
  for (const auto& entry : owed.purchases) {
    listed.push_back(entry.purchaseId);
    Found at = find(entry.purchaseId);
    if (!at.list && !isCredited(entry.purchaseId)) {
      // A purchase stored before ids carries only its product: the host's entry of that
      // product settles the oldest one.
      for (std::size_t i = 0; i < waiting_.size() && !at.list; ++i)
        if (waiting_[i].purchaseId.empty() && waiting_[i].productId == entry.productId) {
          // With the id filled in, this record survives the removal below and is not matched again
          // by a second entry of the same product, so two entries settle two records.
          waiting_[i].purchaseId = entry.purchaseId;
          at = {&waiting_, i};
        }
    }
    if (entry.state == proto::kPending) {
      if (at.list) {
        (*at.list)[at.index].state = PurchaseState::Pending;
      } else if (!isCredited(entry.purchaseId)) {
        PurchaseRecord record = recordOf(entry, PurchaseState::Pending);
        if (record.amount > 0) pending_.push_back(record);
      }
      continue;
    }
    if (at.list) {
      (*at.list)[at.index].state = PurchaseState::Paid;
      continue;
    }
    if (isCredited(entry.purchaseId)) {
      // Only collected here; the host is told after the save at the end.
      ackOnly.push_back(entry.purchaseId);
      continue;
    }
    PurchaseRecord record = recordOf(entry, PurchaseState::Paid);
    // Neither stored nor acknowledged, so nothing here tells the host that it was settled.
    if (record.amount <= 0) continue;
    engine_->log().info("the host owes " + describe(record) + ", which the game has no record of: credited as the host kept it");
    // From here on find() sees the record, so an id listed twice still adds one purchase.
    pending_.push_back(record);
  }
  // From before this run and not listed: never paid.
  std::erase_if(waiting_, [&](const PurchaseRecord& r) {
    // A record that still has no id was taken over by no entry, so it counts as not listed.
    bool named = !r.purchaseId.empty() && std::find(listed.begin(), listed.end(), r.purchaseId) != listed.end();
    if (!named) engine_->log().info("purchase of " + describe(r) + " was not paid (the host does not owe it): dropped");
    return !named;
  });
  // Credited and no longer owed: the host has the acknowledgement.
  std::erase_if(credited_, [&](const std::string& id) {
    // A held id stays remembered even when it is not listed, because its acknowledgement has not
    // been sent yet.
    return std::find(listed.begin(), listed.end(), id) == listed.end() &&
           !isHeld(id);
  });
  save();
  for (const auto& id : ackOnly) {
    engine_->log().info("the host owed " + id + ", credited before the last stop: acknowledged");
    if (!isHeld(id)) acknowledge(id);
  }
  // Every listed purchase that is paid now waits as paid: credited by creditHeld.
}

// Matches by product and number, as this form of the list has no ids. With two waiting records of
// one product and a single entry for it, the first becomes Paid and the second is dropped; taken
// keeps one record from answering two entries.
void PurchaseService::reconcileFirstForm(const std::vector<std::string>& productIds) {
  std::vector<bool> taken(waiting_.size(), false);
  std::vector<std::string> ackOnly;
  for (const auto& id : productIds) {
    bool found = false;
    for (std::size_t i = 0; i < waiting_.size() && !found; ++i)
      if (!taken[i] && waiting_[i].productId == id) {
        taken[i] = found = true;
        waiting_[i].state = PurchaseState::Paid;
      }
    if (!found) ackOnly.push_back(id);
  }
  std::vector<PurchaseRecord> kept;
  for (std::size_t i = 0; i < waiting_.size(); ++i) {
    if (taken[i]) kept.push_back(waiting_[i]);
    else engine_->log().info("purchase of " + describe(waiting_[i]) + " was not paid (the host does not owe it): dropped");
  }
  waiting_ = std::move(kept);
  // The first protocol's acknowledgement names the product: the paid ones are told so.
  for (auto& r : waiting_) r.purchaseId.clear();
  save();
  for (const auto& id : ackOnly) {
    engine_->log().info("the host owed " + id + ", credited before the last stop: acknowledged");
    acknowledge(id);
  }
}

void PurchaseService::creditHeld() {
  if (!profileExists()) return;
  for (auto* list : {&waiting_, &pending_}) {
    // credit() erases entry i and the next record moves into its place, so the index advances only
    // past records that are not paid. With Paid, Asked, Paid it credits at 0, steps over the Asked
    // one now at 0, and credits at 1.
    for (std::size_t i = 0; i < list->size();) {
      if ((*list)[i].state != PurchaseState::Paid) {
        ++i;
        continue;
      }
      PurchaseRecord record = (*list)[i];
      engine_->log().info("purchase of " + describe(record) + " paid: credited now");
      credit(record, {list, i});
    }
  }
}

// Call this after the first-run values are written, since they would overwrite a balance credited
// earlier.
void PurchaseService::profileStarted() {
  load();
  creditHeld();
}

// Runs wipe() without losing purchases. load() has to come first, because after the wipe the lists
// exist only in memory. The wipe and the rewrite share a transaction, so a stop between them
// cannot leave the store without the records. When the three lists are empty nothing is written
// back.
void PurchaseService::keepThrough(const std::function<void()>& wipe) {
  load();
  auto& prefs = engine_->prefs();
  prefs.transaction([&] {
    wipe();
    if (!waiting_.empty() || !pending_.empty() || !credited_.empty()) save();
  });
}

}  // namespace game
