#pragma once
// The desktop host's question before it charges, as a phone's store shows its own sheet with
// what is bought and its price before it takes the money: Buy or Cancel. Cancel is a
// declined purchase. Who answers is replaceable (DesktopHostOptions::confirmPurchase): a
// window run (and the page) asks in the game's own panel (askInGame), a headless run answers
// from a ConfirmQueue.
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "host/ProductCatalogue.h"

namespace engine {
class Engine;
}

namespace host {

enum class ConfirmAnswer {
  Buy,
  Cancel,
  NotAsked,  // the question could not be shown (no panel, another question open): nothing is charged
};

struct PurchaseQuestion {
  const Product* product = nullptr;
  std::string title;  // the panel's title
  std::string text;   // what is bought and its price: "Buy 400 coins for $0.99?"
  std::string buy;    // the word of the button that buys (Enter)
  std::string cancel; // the word of the button that does not (Escape, Back)
};

// The question for a sale of `product` as tier `tier` of `currency`, in the host's own words
// (HostTexts.h); it names the product's title for a sale the protocol's table does not have.
PurchaseQuestion purchaseQuestion(const Product& product, std::string_view currency, int tier);

// Asks the player and answers through `answered`, exactly once, on the game thread: at once
// or later (the player's answer). Called inside the SendPurchase call, once per purchase of
// a known product, before anything is recorded.
using ConfirmAnswered = std::function<void(ConfirmAnswer)>;
using PurchaseConfirm = std::function<void(const PurchaseQuestion&, ConfirmAnswered)>;

// Asks in the game's question panel (engine/bridge/HostQuestions.h): Yes is Buy, No is
// Cancel, a panel that is missing, busy or withdrawn is NotAsked. `engine` must outlive the
// host that asks.
PurchaseConfirm askInGame(engine::Engine& engine);

// The answers of a script, given before the purchase they answer: each question takes the
// oldest queued answer, at once; with none queued the answer is Buy, as headless runs have
// always been answered. Game thread only; must outlive the host it answers for.
class ConfirmQueue {
 public:
  void push(ConfirmAnswer answer) { queued_.push_back(answer); }
  std::size_t queued() const { return queued_.size(); }
  ConfirmAnswer answer();
  // A PurchaseConfirm that answers from this queue.
  PurchaseConfirm confirm() {
    return [this](const PurchaseQuestion&, const ConfirmAnswered& answered) { answered(answer()); };
  }

 private:
  std::deque<ConfirmAnswer> queued_;
};

}  // namespace host
