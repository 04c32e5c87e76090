/*
 * Keeps a ledger of purchases and holds the game's calls against it. asked adds an entry, answer
 * and restart move its state, credited queues a value, and acknowledged takes the front of that
 * queue and compares it with the credit the entry expects. A credit therefore has to come before
 * its acknowledgement, and settled reports one left in the queue once a batch of calls is read.
 */
#include "PurchaseModel.h"

#include "game/rules/RechargeRules.h"
#include "protocol/HostProtocol.h"

namespace monkey {

namespace {
// "Coin_400" for a tier button of the coin shop, "" when the button is not known.
std::string creditOfTap(int tier, const std::string& tapped) {
  // The panel in the path decides the currency; the tier is the caller's.
  if (tapped.find("/CoinRechargePanel/") != std::string::npos)
    return "Coin_" + std::to_string(game::tierCredit(tier, "Coin"));
  if (tapped.find("/DiaRechargePanel/") != std::string::npos)
    return "Diamond_" + std::to_string(game::tierCredit(tier, "Diamond"));
  return "";
}
}  // namespace

// The pointer leads into the vector, so it must not be kept across the push_back in asked.
PurchaseModel::Purchase* PurchaseModel::find(const std::string& id) {
  for (auto& p : purchases_)
    if (p.id == id) return &p;
  return nullptr;
}

std::string PurchaseModel::asked(const std::vector<std::string>& args, const std::string& tapped) {
  if (args.size() != 4) return "SendPurchase with " + std::to_string(args.size()) + " arguments";
  // The call gives the product first and the id second, while the struct starts with the id, hence
  // args[1] before args[0].
  Purchase p{args[1], args[0], args[2], game::rechargeTier(args[3]), {}, State::Asked, false};
  if (!hostproto::isPurchaseId(p.id)) return "SendPurchase with the purchase id \"" + p.id + "\"";
  if (find(p.id)) return "the purchase id " + p.id + " was used twice";
  // The product id and the tier text must name the same tier, and tier 0 is refused.
  if (p.tier == 0 || game::rechargeTier(p.productId) != p.tier)
    return "SendPurchase of " + p.productId + " as tier \"" + args[3] + "\"";
  p.credit = p.currency + "_" + std::to_string(game::tierCredit(p.tier, p.currency));
  std::string pressed = creditOfTap(p.tier, tapped);
  // An empty string means the tap is unknown, as after a random point, and then there is nothing
  // to compare.
  if (!pressed.empty() && pressed != p.credit)
    return "the tap on " + tapped + " asked for " + p.credit + " instead of " + pressed;
  // Stored only after every check, so a rejected request is never answered or owed.
  purchases_.push_back(std::move(p));
  return "";
}

std::string PurchaseModel::credited(const std::string& value) {
  credits_.push_back(value);
  return "";
}

std::string PurchaseModel::acknowledged(const std::string& purchaseId) {
  Purchase* sale = find(purchaseId);
  if (!sale) return "the game acknowledged " + purchaseId + ", which the store never sold";
  if (sale->state != State::Paid) return "the game acknowledged " + purchaseId + ", which is not paid";
  // Must come before the queue is looked at: a repeated acknowledgement would otherwise use up the
  // credit of another purchase.
  if (sale->acked) return "";  // answered paid again: acknowledged again, not credited again
  sale->acked = true;
  if (credits_.empty()) {
    if (sale->creditUnseen) return "";
    return "the game acknowledged the paid purchase " + purchaseId + " without crediting it";
  }
  // Credits are matched in the order they came. With Coin_400 at the front, acknowledging a
  // diamond purchase is an error even if its own credit is next.
  std::string credit = credits_.front();
  credits_.pop_front();
  if (credit != sale->credit) return "the purchase " + purchaseId + " (" + sale->credit + ") was credited as " + credit;
  return "";
}

std::string PurchaseModel::settled() const {
  if (!credits_.empty()) return "the game credited " + credits_.front() + " and did not acknowledge a purchase for it";
  return "";
}

void PurchaseModel::hostRefused() {
  // Acknowledged purchases are left out because their credit has already been accounted for.
  for (auto& p : purchases_)
    if (p.state == State::Paid && !p.acked) p.creditUnseen = true;
}

// True even when all purchases were declined; answer then returns "" and the caller has to cope
// with that.
bool PurchaseModel::unanswered() const { return !purchases_.empty(); }

std::string PurchaseModel::answer(std::string& what) {
  std::vector<Purchase*> open, paid;
  for (auto& p : purchases_) {
    if (p.state == State::Asked || p.state == State::Pending) open.push_back(&p);
    if (p.state == State::Paid) paid.push_back(&p);
  }
  hostproto::PurchaseAnswer a;
  // With nothing open a paid purchase is answered again; with both kinds present this happens
  // about one time in six.
  if (open.empty() || (!paid.empty() && rng_() % 6 == 0)) {
    // The comma sets the trace text and returns "".
    if (paid.empty()) return what = "nothing", "";
    Purchase& p = *paid[rng_() % paid.size()];
    a = {p.id, hostproto::kPaid, {}, {}, 0, {}};
    what = "paid again " + p.id;
    return hostproto::formatPurchaseAnswer(a);
  }
  Purchase& p = *open[rng_() % open.size()];  // any of them: stores answer out of order
  unsigned roll = unsigned(rng_() % 10);
  // A new purchase goes pending on 0 and 1, is paid on 2 to 5 and declined on 6 to 9. One already
  // pending skips this branch, so it is paid on 0 to 5 and never answered pending twice.
  if (p.state == State::Asked && roll < 2) {
    p.state = State::Pending;
  } else {
    p.state = roll < 6 ? State::Paid : State::Declined;
  }
  const char* state = p.state == State::Pending ? hostproto::kPending
                      : p.state == State::Paid  ? hostproto::kPaid
                                                : hostproto::kDeclined;
  a = {p.id, state, p.productId, p.currency, p.tier, {}};
  what = std::string(state) + " " + p.id;
  return hostproto::formatPurchaseAnswer(a);
}

void PurchaseModel::restart() {
  for (auto& p : purchases_) {
    // Pending purchases stay pending over a restart.
    if (p.state != State::Asked) continue;
    unsigned roll = unsigned(rng_() % 3);
    p.state = roll == 0 ? State::Paid : roll == 1 ? State::Declined : State::Pending;
  }
}

std::string PurchaseModel::owedList() const {
  std::vector<hostproto::PurchaseAnswer> owed;
  for (const auto& p : purchases_) {
    // One declined during a restart is not listed, and answer does not pick it either, so the game
    // hears no more of it.
    if ((p.state == State::Paid && !p.acked) || p.state == State::Pending)
      owed.push_back({p.id, p.state == State::Paid ? hostproto::kPaid : hostproto::kPending, p.productId, p.currency,
                      p.tier, {}});
  }
  return hostproto::formatOwedList(owed);
}

}  // namespace monkey
