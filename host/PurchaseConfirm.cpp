#include "host/PurchaseConfirm.h"

#include "host/HostTexts.h"

namespace host {

PurchaseQuestion purchaseQuestion(const Product& product) {
  return {&product, text::kConfirmTitle, text::confirmQuestion(product.title, product.price), text::kConfirmBuy,
          text::kConfirmCancel};
}

ConfirmAnswer ConfirmQueue::answer() {
  if (queued_.empty()) return ConfirmAnswer::Buy;
  ConfirmAnswer a = queued_.front();
  queued_.pop_front();
  return a;
}

}  // namespace host
