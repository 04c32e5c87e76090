#pragma once
// A store as the monkey's host, behaving as phone stores do: it keeps every purchase the game
// asks for under its purchase id, answers them out of order, late, twice, pending first and
// paid or declined later (also after a restart, unasked), keeps each paid one owed until
// the game acknowledges it and lists the paid and pending ones at every start. Fed with the
// game's host calls, it checks that every paid purchase is credited exactly once, with the
// currency and amount of the tier that was tapped.
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace monkey {

class PurchaseModel {
 public:
  explicit PurchaseModel(std::uint64_t seed) : rng_(seed) {}

  // Each returns "" or the rule the game broke.
  // A "SendPurchase" (product, id, currency, tier) reached the host; `tapped` is the path of
  // the button tapped ("" unknown).
  std::string asked(const std::vector<std::string>& args, const std::string& tapped);
  // A "Charge_Success" event with its value ("Coin_400").
  std::string credited(const std::string& value);
  // A "SendPurchaseAck".
  std::string acknowledged(const std::string& purchaseId);
  // After each event: every credit has been acknowledged.
  std::string settled() const;
  // The host refused calls since the last look: a credit made meanwhile was not seen (its
  // "Charge_Success" failed too), so a later acknowledgement of it comes without one.
  void hostRefused();

  // Something to answer: a purchase asked or pending, or a paid one to answer again.
  bool unanswered() const;
  // The store's next answer, a ShopResult argument; `what` says which, for the trace.
  std::string answer(std::string& what);
  // The game stopped: each unanswered purchase was paid, declined or left pending, by chance.
  void restart();
  // OwedPurchases: the paid and unacknowledged, and the pending purchases, oldest first.
  std::string owedList() const;

 private:
  enum class State { Asked, Pending, Paid, Declined };
  struct Purchase {
    std::string id, productId, currency;
    int tier = 0;
    std::string credit;  // the Charge_Success value it must credit
    State state = State::Asked;
    bool acked = false;
    bool creditUnseen = false;
  };
  Purchase* find(const std::string& id);

  std::mt19937_64 rng_;
  std::vector<Purchase> purchases_;  // oldest first
  std::deque<std::string> credits_;  // credits not yet acknowledged
};

}  // namespace monkey
