/*
 * Treats a stored player name as the sign that a profile exists, and otherwise writes the starting
 * values. The profile writer does not store a name itself, so until one is stored each creation of
 * this component puts levels, coins, heroes and bag back to their defaults.
 */
#include "game/core/GamePrefers.h"

#include "engine/core/Engine.h"
#include "game/core/Analytics.h"
#include "game/core/Keys.h"
#include "game/core/StaticMes.h"

namespace game {

namespace {
inline constexpr const char* kOwnedRecord = "1_1_1_1_1_1";
inline constexpr const char* kLockedRecord = "1_1_1_1_1_0";
inline constexpr int kStartCoins = 1000;
inline constexpr int kOwnedAtStart = 3;
}  // namespace

void writeFirstRunProfile() {
  auto& p = engine::Engine::current()->prefs();
  p.transaction([&] {
    for (int n = 1; n <= kLevelCount; ++n) p.setInt(numbered(key::kLevel, n), n == 1 ? 1 : 0);
    p.setInt(key::kCoin, kStartCoins);
    p.setInt(key::kDiamond, 0);
    // Slot n gets hero n, so heroes 1 to 3, the same ones given kOwnedRecord below; keep
    // kFighterSlots no larger than kOwnedAtStart.
    for (int n = 1; n <= kFighterSlots; ++n) p.setInt(numbered(key::kFighter, n), n);
    for (int n = 1; n <= kCourseCount; ++n) p.setInt(numbered(key::kTrain, n), n == 1 ? 1 : 0);
    for (int n = 1; n <= kHeroCount; ++n)
      p.setString(numbered(key::kHero, n), n <= kOwnedAtStart ? kOwnedRecord : kLockedRecord);
    for (int n = 1; n <= kBagItems; ++n) p.setInt(numbered(key::kBag, n), 0);
  });
}

void GamePrefers::onCreate() {
  StaticMes::TalvoCallSendEvent(ev::kTalvoStart, ev::kOne);
  std::string name = engine().prefs().getString(key::kMyName);
  if (!name.empty()) {
    engine().log().info(name);
    return;
  }
  writeFirstRunProfile();
}

}  // namespace game
