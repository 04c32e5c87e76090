#pragma once
// The desktop host's question before it charges, as a phone's store shows its own sheet with
// the product and its price before it takes the money: Buy or Cancel. Cancel is a declined
// purchase. Who answers is replaceable (DesktopHostOptions::confirmPurchase): a window run
// shows a message box of the desktop, a headless run answers from a ConfirmQueue.
#include <deque>
#include <functional>
#include <string>

#include "host/ProductCatalogue.h"

namespace host {

enum class ConfirmAnswer {
  Buy,
  Cancel,
  NotAsked,  // the question could not be shown (no display, a failing toolkit): nothing is charged
};

struct PurchaseQuestion {
  const Product* product = nullptr;
  std::string title;  // the box's title
  std::string text;   // the product and its price
  std::string buy;    // the word of the button that buys (Enter)
  std::string cancel; // the word of the button that does not (Escape, and closing the box)
};

// The question for `product`, in the host's own words (HostTexts.h).
PurchaseQuestion purchaseQuestion(const Product& product);

// Asks the player; may block until they answer. Called on the game thread, inside the
// SendPurchase call, once per purchase of a known product, before anything is recorded.
using PurchaseConfirm = std::function<ConfirmAnswer(const PurchaseQuestion&)>;

// The answers of a script, given before the purchase they answer: each question takes the
// oldest queued answer; with none queued the answer is Buy, at once, as headless runs have
// always been answered. Game thread only; must outlive the host it answers for.
class ConfirmQueue {
 public:
  void push(ConfirmAnswer answer) { queued_.push_back(answer); }
  std::size_t queued() const { return queued_.size(); }
  ConfirmAnswer answer();
  // A PurchaseConfirm that answers from this queue.
  PurchaseConfirm confirm() {
    return [this](const PurchaseQuestion&) { return answer(); };
  }

 private:
  std::deque<ConfirmAnswer> queued_;
};

}  // namespace host
