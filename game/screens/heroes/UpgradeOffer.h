#pragma once
// The four upgrades of the hero screen, as data: raising the hero's level or the rank of the
// open piece of equipment, for coins or for diamonds. planUpgrade decides what a press does;
// ManagerNinja only carries the decision out.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class HeroRecord;

enum class UpgradeTarget { Level, Equipment };

struct UpgradeOffer {
  const char* button;        // the button name
  UpgradeTarget target;
  const char* currencyKey;   // "Coin" or "Diamond"
  bool coins;                // priced in coins (otherwise diamonds)
  const char* shortageTip;
  const char* failureEvent;  // sent with failureValue on a shortage
  const char* failureValue;
  const char* successEvent;  // sent with "1"
  const char* successTip;
  const char* topTip;        // the raise would break the 32-bit rule
};

extern const UpgradeOffer kUpgradeOffers[4];
// The offer of a button name; null for any other name.
const UpgradeOffer* findUpgradeOffer(std::string_view button);

enum class UpgradeOutcome {
  Nothing,   // no hero opened, or no piece of equipment: nothing happens
  Done,      // store `balanceAfter`, then the record with the field raised
  Short,     // the balance is below the price: the shortage tip and event
  AtTop,     // the raise would break the 32-bit rule: the top tip, no event
  Damaged,   // the record cannot be read: refused so that nothing overwrites it
};

struct UpgradePlan {
  UpgradeOutcome outcome = UpgradeOutcome::Nothing;
  std::int32_t price = 0;
  std::int32_t balanceAfter = 0;
};

// What a press of `offer` does for `record` (null: no hero opened yet): `field` is 0 for the
// level, the equipment slot 1..4 for the equipment (0: none opened yet); `balance` is the
// stored count of the offer's currency. A balance equal to the price is enough. Checks in
// this order: nothing to act on, damaged, top, shortage.
UpgradePlan planUpgrade(const UpgradeOffer& offer, const HeroRecord* record, int field, std::int32_t balance);

}  // namespace game
