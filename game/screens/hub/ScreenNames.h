#pragma once
// The names of the screens (scene files) that the start screen and the hub load by name.
namespace game::screen {
inline constexpr const char* kStart = "StartScene";
inline constexpr const char* kUi = "UiScene";
inline constexpr const char* kAdv = "AdvScene";
inline constexpr const char* kBattle = "BattleScene";
inline constexpr const char* kHero = "HeroScene";
inline constexpr const char* kBag = "BagScene";
inline constexpr const char* kTrain = "TrainScene";
inline constexpr const char* kWild = "WildScene";
}  // namespace game::screen
