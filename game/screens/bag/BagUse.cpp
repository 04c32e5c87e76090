/*
 * Decides what using a bag item does without touching the store, the screen or the sound.
 * planBagUse splits hero pieces from boxes, and each path returns a complete plan with case, cost,
 * tip and event value. A plan that refuses has a cost of 0 and no record, so the caller can carry
 * out any plan the same way.
 */
#include "game/screens/bag/BagUse.h"

#include "game/core/Analytics.h"
#include "game/screens/bag/BagNames.h"
#include "game/screens/bag/BoxRates.h"
#include "game/rules/HeroRecord.h"
#include "game/screens/heroes/HeroScreenNames.h"

namespace game {

namespace {

using namespace bagscreen;

BagUsePlan plan(BagUseCase use, std::int32_t consume, const char* tip, const char* eventValue) {
  BagUsePlan p;
  p.use = use;
  p.consume = consume;
  p.tip = tip;
  p.eventValue = eventValue;
  return p;
}

// A gain or upgrade whose new record could not be made.
BagUsePlan refused(const HeroRecord& record) {
  // Damage is tested first; what remains is a record that could not be raised within its limits.
  if (record.damaged()) return plan(BagUseCase::Unreadable, 0, heroscreen::tip::kDamaged, ev::val::kRoleRecordUnreadable);
  return plan(BagUseCase::AtTop, 0, heroscreen::tip::kTopLevel, ev::val::kRoleAtTopLevel);
}

BagUsePlan planHeroPiece(std::int32_t held, const HeroRecord& record) {
  if (!record.owned()) {
    // The count is tested before the record is changed, so 49 pieces give TooFewToGain even when
    // the record is damaged.
    if (held < kGainPieces) return plan(BagUseCase::TooFewToGain, 0, tip::kTooFewToGain, ev::val::kNotEnoughtPiece);
    auto gained = record.withOwnedFlag();
    if (!gained) return refused(record);
    BagUsePlan p = plan(BagUseCase::GainHero, kGainPieces, tip::kGained, ev::val::kUnlockRole);
    p.record = *gained;
    return p;
  }
  if (held < kUpgradePieces)
    return plan(BagUseCase::TooFewToUpgrade, 0, tip::kTooFewToUpgrade, ev::val::kNotEnoughPieces);
  auto raised = record.raised(kLevelField);
  if (!raised) return refused(record);
  BagUsePlan p = plan(BagUseCase::UpgradeHero, kUpgradePieces, tip::kUpgraded, ev::val::kUpgradeRole);
  p.record = *raised;
  return p;
}

}  // namespace

BagUsePlan planBagUse(int item, std::int32_t held, const HeroRecord* record) {
  if (isHeroPiece(item)) {
    if (!record) return plan(BagUseCase::Unreadable, 0, heroscreen::tip::kDamaged, ev::val::kRoleRecordUnreadable);
    return planHeroPiece(held, *record);
  }
  const BoxKind* box = findBoxKind(item);
  // Also covers item numbers that are no box, and negative counts.
  if (!box || held < 1) return plan(BagUseCase::NoBox, 0, tip::kNoProp, ev::val::kNotEnoughPieces);
  BagUsePlan p = plan(BagUseCase::OpenBox, 1, "", box->eventValue);
  p.box = box;
  return p;
}

}  // namespace game
