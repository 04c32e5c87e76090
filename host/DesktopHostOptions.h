#pragma once
// How the desktop host behaves: the command line's choices and what tests replace.
#include <chrono>
#include <functional>
#include <string>

#include "host/PurchaseConfirm.h"

namespace host {

// The wall clock. The desktop host calls it on the game thread and on its worker thread,
// so a replacement must be safe to call from both.
using HostClock = std::function<std::chrono::system_clock::time_point()>;

// The desktop user's name: $USER when it is set and not empty, else "player".
std::string defaultDesktopUser();

struct DesktopHostOptions {
  // `--store decline`: every purchase is answered "Purchase declined", without a question.
  bool declinePurchases = false;
  // `--store pending`: every confirmed purchase is recorded and answered as pending, as a
  // phone store does for cash or a parent's approval; completePending() completes it later
  // (also in a later run: the sale stays pending in the ledger).
  bool pendingPurchases = false;
  // Asked before each purchase of a known product is charged (PurchaseConfirm.h); anything
  // but Buy is answered "Purchase declined" and nothing is recorded. Empty: Buy at once.
  PurchaseConfirm confirmPurchase;
  // Real seconds between a request and its answer, as a phone's host takes a moment.
  double answerDelay = 0.3;
  // The account the host's own login (SendThirdLogin) logs in as.
  std::string desktopUser = defaultDesktopUser();
  // Times of failed logins, purchases and analytics events.
  HostClock clock = [] { return std::chrono::system_clock::now(); };
};

}  // namespace host
