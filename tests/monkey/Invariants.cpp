/*
 * Reads the saved game state straight from the preference store and turns each broken rule into a
 * sentence. checkStore goes through money, fighter slots, hero records, level and course states,
 * bag counts and pending purchases, and collects what it finds instead of stopping at the first
 * problem. It writes nothing, so it can run between any two events.
 */
#include "Invariants.h"

#include <set>

#include "game/core/Keys.h"
#include "game/rules/HeroRecord.h"
#include "game/rules/PurchaseRecords.h"

namespace monkey {

std::vector<std::string> checkStore(engine::PrefStore& p) {
  std::vector<std::string> bad;
  // A fresh store (no profile yet) has nothing to check.
  if (!p.hasKey(game::key::kCoin)) return bad;
  for (const char* k : {game::key::kCoin, game::key::kDiamond})
    if (p.getInt(k) < 0) bad.push_back(std::string(k) + " is negative: " + std::to_string(p.getInt(k)));
  // Takes only heroes in range. Slots holding 1, 0 and 3 leave {1, 3}, so a bad slot is reported
  // twice: once for its value and once below for the count.
  std::set<int> fighters;
  for (int s = 1; s <= game::kFighterSlots; ++s) {
    int h = p.getInt(game::numbered(game::key::kFighter, s));
    // Checked before the number is used to build a hero key, so the ownership test asks only about
    // heroes that exist.
    if (h < 1 || h > game::kHeroCount) {
      bad.push_back("Fighter" + std::to_string(s) + " holds " + std::to_string(h));
      continue;
    }
    fighters.insert(h);
    if (!game::isOwnedRecord(p.getString(game::numbered(game::key::kHero, h))))
      bad.push_back("Fighter" + std::to_string(s) + " is hero " + std::to_string(h) + ", who is not owned");
  }
  if (fighters.size() != std::size_t(game::kFighterSlots)) bad.push_back("the three fighters are not three different heroes");
  for (int n = 1; n <= game::kHeroCount; ++n) {
    std::string key = game::numbered(game::key::kHero, n);
    std::string why;
    if (!game::HeroRecord::parse(p.getString(key), &why)) bad.push_back(key + " \"" + p.getString(key) + "\": " + why);
  }
  // Levels and courses share one rule: the stored state is 0, 1 or 2.
  auto states = [&](const char* prefix, int count) {
    for (int n = 1; n <= count; ++n) {
      int v = p.getInt(game::numbered(prefix, n));
      if (v < 0 || v > 2) bad.push_back(game::numbered(prefix, n) + " holds " + std::to_string(v));
    }
  };
  states(game::key::kLevel, game::kLevelCount);
  states(game::key::kTrain, game::kCourseCount);
  for (int n = 1; n <= game::kBagItems; ++n)
    if (p.getInt(game::numbered(game::key::kBag, n)) < 0) bad.push_back(game::numbered(game::key::kBag, n) + " is negative");
  std::string why;
  if (!game::parsePurchases(p.getString(game::key::kPendingPurchases), &why))
    bad.push_back(std::string(game::key::kPendingPurchases) + " cannot be read: " + why);
  return bad;
}

}  // namespace monkey
