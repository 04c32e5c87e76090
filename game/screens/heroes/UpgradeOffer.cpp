/*
 * Decides what an upgrade press would do, without storing anything. A button name leads to an
 * offer in a fixed table, and planUpgrade weighs that offer against a record and a balance. The
 * caller carries out the plan.
 */
#include "game/screens/heroes/UpgradeOffer.h"

#include "game/core/Analytics.h"
#include "game/core/Keys.h"
#include "game/rules/HeroRecord.h"
#include "game/screens/heroes/HeroScreenNames.h"

namespace game {

namespace hs = heroscreen;

// Entries are positional, so their order must match the members of UpgradeOffer. The bool picks
// the coin price or the diamond price and has to agree with the currency key beside it.
const UpgradeOffer kUpgradeOffers[4] = {
    {hs::btn::kHeroCoinLevelUpBtn, UpgradeTarget::Level, key::kCoin, true, hs::tip::kNoCoin,
     ev::kLevelUpRoleCoinFailure, ev::val::kNoEnoughCoin, ev::kLevelUpRoleCoinSuccess, hs::tip::kLevelUp,
     hs::tip::kTopLevel},
    {hs::btn::kHeroDiaLevelUpBtn, UpgradeTarget::Level, key::kDiamond, false, hs::tip::kNoDiamond,
     ev::kLevelUpRoleDiamondFailure, ev::val::kNoEnoughDia, ev::kLevelUpRoleDiamondSuccess, hs::tip::kLevelUp,
     hs::tip::kTopLevel},
    {hs::btn::kEquipCoinLevelUpBtn, UpgradeTarget::Equipment, key::kCoin, true, hs::tip::kNoCoin,
     ev::kLevelUpEquipCoinFailure, ev::val::kNoEnoughCoin, ev::kLevelUpEquipCoinSuccess, hs::tip::kEquipLevelUp,
     hs::tip::kTopRank},
    {hs::btn::kEquipDiaLevelUpBtn, UpgradeTarget::Equipment, key::kDiamond, false, hs::tip::kNoDiamond,
     ev::kLevelUpEquipDiamondFailure, ev::val::kNoEnoughDia, ev::kLevelUpEquipDiamondSuccess, hs::tip::kEquipLevelUp,
     hs::tip::kTopRank},
};

const UpgradeOffer* findUpgradeOffer(std::string_view button) {
  for (const auto& o : kUpgradeOffers)
    if (button == o.button) return &o;
  return nullptr;
}

// Checks run from unusable selection to damaged record, top value and finally price, so a record
// at its top is never reported as a shortage.
UpgradePlan planUpgrade(const UpgradeOffer& offer, const HeroRecord* rec, int field, std::int32_t balance) {
  UpgradePlan plan;
  bool fieldFits = offer.target == UpgradeTarget::Level ? field == kLevelField : field >= 1 && field <= kEquipSlots;
  if (!rec || !fieldFits) return plan;
  const HeroRecord& record = *rec;
  if (record.damaged()) {
    plan.outcome = UpgradeOutcome::Damaged;
    return plan;
  }
  if (!record.raised(field)) {
    plan.outcome = UpgradeOutcome::AtTop;
    return plan;
  }
  // A sound record's prices fit 32 bits (HeroRecord.h).
  if (offer.target == UpgradeTarget::Level) {
    HeroStats s = record.stats().value_or(HeroStats{});
    plan.price = offer.coins ? s.coinPrice : s.diamondPrice;
  } else {
    plan.price = offer.coins ? record.equipCoinCost(field) : record.equipDiamondCost(field);
  }
  // A balance equal to the price is enough: level 3 costs 600 coins, so 600 leaves 0 and 599 is
  // Short.
  if (balance < plan.price) {
    plan.outcome = UpgradeOutcome::Short;
    return plan;
  }
  plan.outcome = UpgradeOutcome::Done;
  plan.balanceAfter = balance - plan.price;
  return plan;
}

}  // namespace game
