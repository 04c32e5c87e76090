#pragma once
// A store as the monkey's host: it keeps every purchase the game asks for, answers them in
// order (paid or refused), keeps each paid one owed until the game acknowledges it and
// lists the owed ones at every start. Fed with the game's host calls, it checks that every
// acknowledged paid purchase is credited exactly once, with the currency and amount of the
// tier that was tapped.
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
  // A "SendPurchase" reached the host; `tapped` is the path of the button tapped ("" unknown).
  std::string asked(const std::string& productId, const std::string& tapped);
  // A "Charge_Success" event with its value ("Coin_400").
  std::string credited(const std::string& value);
  // A "SendPurchaseAck".
  std::string acknowledged(const std::string& productId);
  // After each event: every credit has been acknowledged.
  std::string settled() const;
  // The game's store was emptied (the player deleted the user): the purchases it held may
  // be forgotten, and the store is then only acknowledged for them.
  void storeEmptied();

  bool unanswered() const { return !asked_.empty(); }
  // The store answers the oldest unanswered purchase: "1" is paid, anything else refused.
  void answer(const std::string& arg);
  // The game stopped: each unanswered purchase was paid or not, by chance.
  void restart();
  // OwedPurchases: the paid, unacknowledged purchases, oldest first.
  std::string owedList() const;

 private:
  struct Purchase {
    std::string productId;
    std::string credit;  // the Charge_Success value it must credit; "" when not known
    bool acked = false;
    bool forgettable = false;  // asked before the game's store was emptied
  };
  void pay(Purchase p) { paid_.push_back(std::move(p)); }

  std::mt19937_64 rng_;
  std::deque<Purchase> asked_;      // unanswered, oldest first
  std::vector<Purchase> paid_;      // oldest first
  std::deque<std::string> credits_;  // credits not yet acknowledged
};

}  // namespace monkey
