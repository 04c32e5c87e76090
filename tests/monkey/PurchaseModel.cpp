#include "PurchaseModel.h"

#include "game/screens/hub/RechargeRules.h"

namespace monkey {

namespace {
// "Coin_400" for a coin-shop tier button, "" when the button or the tier is not known.
std::string creditOf(const std::string& productId, const std::string& tapped) {
  int tier = game::rechargeTier(productId);
  if (tier == 0) return "";
  if (tapped.find("/CoinRechargePanel/") != std::string::npos)
    return "Coin_" + std::to_string(game::kCoinFactor * game::kRechargeAmounts[tier - 1]);
  if (tapped.find("/DiaRechargePanel/") != std::string::npos)
    return "Diamond_" + std::to_string(game::kRechargeAmounts[tier - 1]);
  return "";
}
}  // namespace

std::string PurchaseModel::asked(const std::string& productId, const std::string& tapped) {
  asked_.push_back({productId, creditOf(productId, tapped)});
  return "";
}

std::string PurchaseModel::credited(const std::string& value) {
  credits_.push_back(value);
  return "";
}

std::string PurchaseModel::acknowledged(const std::string& productId) {
  Purchase* sale = nullptr;
  for (auto& p : paid_)
    if (!p.acked && p.productId == productId) {
      sale = &p;
      break;
    }
  if (!sale) return "the game acknowledged a purchase of " + productId + " that the store was not owed";
  sale->acked = true;
  if (credits_.empty()) {
    if (sale->forgettable) return "";  // the store was emptied before it was credited
    return "the game acknowledged a paid purchase of " + productId + " without crediting it";
  }
  std::string credit = credits_.front();
  credits_.pop_front();
  if (!sale->credit.empty() && credit != sale->credit)
    return "the purchase of " + productId + " (" + sale->credit + ") was credited as " + credit;
  return "";
}

std::string PurchaseModel::settled() const {
  if (!credits_.empty()) return "the game credited " + credits_.front() + " and did not acknowledge a purchase for it";
  return "";
}

void PurchaseModel::storeEmptied() {
  for (auto& p : asked_) p.forgettable = true;
  for (auto& p : paid_) p.forgettable = true;
}

void PurchaseModel::answer(const std::string& arg) {
  Purchase p = asked_.front();
  asked_.pop_front();
  if (arg == "1") pay(std::move(p));
}

void PurchaseModel::restart() {
  while (!asked_.empty()) {
    if (rng_() % 2) pay(asked_.front());
    asked_.pop_front();
  }
}

std::string PurchaseModel::owedList() const {
  std::string out;
  for (const auto& p : paid_)
    if (!p.acked) out += (out.empty() ? "" : ",") + p.productId;
  return out;
}

}  // namespace monkey
