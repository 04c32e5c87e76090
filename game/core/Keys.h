#pragma once
// The preference keys of the game: every key is named here and nowhere else.
// Numbered families ("Level7", "Hero12") are made by numbered().
#include <string>
#include <string_view>

namespace game {

namespace key {
inline constexpr const char* kMyName = "myName";        // string: the player's name
inline constexpr const char* kPlayerNum = "PlayerNum";  // int: successful logins on this device
inline constexpr const char* kLoginTime = "LoginTime";  // int yyyyMMdd: day of the last wild search
inline constexpr const char* kCoin = "Coin";            // int: coins
inline constexpr const char* kDiamond = "Diamond";      // int: diamonds
inline constexpr const char* kMusicMute = "music_mute";    // int: 1 muted
inline constexpr const char* kEffectMute = "effect_mute";  // int: 1 muted
// string: the purchases asked of the host and not yet settled (JSON, PurchaseRecords.h)
inline constexpr const char* kPendingPurchases = "PendingPurchases";
// string: earlier "PendingPurchases" values that could not be read, kept for a look
inline constexpr const char* kPendingPurchasesDamaged = "PendingPurchasesDamaged";
// string: the ids of purchases credited whose host may still list them as owed (JSON array)
inline constexpr const char* kCreditedPurchases = "CreditedPurchases";
// Families: prefix + number.
inline constexpr const char* kLevel = "Level";      // Level1..Level10: 0 locked, 1 open, 2 won
inline constexpr const char* kTrain = "Train";      // Train1..Train3: 0 locked, 1 open, 2 won
inline constexpr const char* kFighter = "Fighter";  // Fighter1..Fighter3: hero number 1..12
inline constexpr const char* kHero = "Hero";        // Hero1..Hero12: hero record
inline constexpr const char* kBag = "Bag";          // Bag1..Bag14: bag counters
}  // namespace key

inline constexpr int kHeroCount = 12;
inline constexpr int kLevelCount = 10;
inline constexpr int kCourseCount = 3;
inline constexpr int kFighterSlots = 3;
inline constexpr int kBagItems = 14;

// prefix followed by n in decimal, no separator, no leading zeros: ("Level", 7) -> "Level7".
inline std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace game
