/*
 * Builds the question asked before a charge and supplies two ways to answer it: the game's panel,
 * which replies through a callback, or a queue of prepared answers.
 */
#include "host/PurchaseConfirm.h"

#include "engine/bridge/HostQuestions.h"
#include "host/HostTexts.h"

namespace host {

PurchaseQuestion purchaseQuestion(const Product& product, std::string_view currency, int tier) {
  std::string what = text::saleName(currency, tier);
  // The question points to `product` instead of copying it, so the product must outlive it, as the
  // catalogue's entries do.
  return {&product, text::kConfirmTitle, text::confirmQuestion(what.empty() ? product.title : what, product.price),
          text::kConfirmBuy, text::kConfirmCancel};
}

PurchaseConfirm askInGame(engine::Engine& engine) {
  return [&engine](const PurchaseQuestion& q, ConfirmAnswered answered) {
    engine::HostQuestions::of(engine).ask({q.title, q.text, q.buy, q.cancel},
                                          [answered = std::move(answered)](engine::HostAnswer a) {
                                            // Whatever is neither Yes nor No becomes NotAsked,
                                            // which keeps a question without a reply apart from a
                                            // refusal.
                                            answered(a == engine::HostAnswer::Yes  ? ConfirmAnswer::Buy
                                                     : a == engine::HostAnswer::No ? ConfirmAnswer::Cancel
                                                                                   : ConfirmAnswer::NotAsked);
                                          });
  };
}

ConfirmAnswer ConfirmQueue::answer() {
  if (queued_.empty()) return ConfirmAnswer::Buy;
  ConfirmAnswer a = queued_.front();
  queued_.pop_front();
  return a;
}

}  // namespace host
