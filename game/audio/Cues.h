#pragma once
// The sound cues: screens ask for sounds by cue name; the table decides the path and kind.
#include <string_view>

namespace game {

enum class CueKind { Effect, Music };

struct Cue {
  const char* name;
  const char* path;
  CueKind kind;
};

namespace cue {
inline constexpr const char* kClick = "Click";
inline constexpr const char* kGift = "Gift";
inline constexpr const char* kDice = "Dice";
inline constexpr const char* kWin = "Win";
inline constexpr const char* kLose = "Lose";
inline constexpr const char* kHit = "Hit";
inline constexpr const char* kCd = "Cd";
inline constexpr const char* kBattleStart = "BattleStart";
inline constexpr const char* kNormalMusic = "NormalMusic";
inline constexpr const char* kBattle = "Battle";
inline constexpr const char* kTrain = "Train";
}  // namespace cue

inline constexpr Cue kCues[] = {
    {cue::kClick, "MyS/Click", CueKind::Effect},
    {cue::kGift, "MyS/Gift", CueKind::Effect},
    {cue::kDice, "MyS/Dice", CueKind::Effect},
    {cue::kWin, "MyS/Win", CueKind::Effect},
    {cue::kLose, "MyS/Lose", CueKind::Effect},
    {cue::kHit, "MyS/Hit", CueKind::Effect},
    {cue::kCd, "MyS/CountDown", CueKind::Effect},
    {cue::kBattleStart, "MyS/BattleStart", CueKind::Effect},
    {cue::kNormalMusic, "MyS/NormalMusic", CueKind::Music},
    {cue::kBattle, "MyS/Battle", CueKind::Music},
    {cue::kTrain, "MyS/Train", CueKind::Music},
};

// Exact, case-sensitive lookup; null when the name is not a cue.
inline const Cue* findCue(std::string_view name) {
  for (const auto& c : kCues)
    if (name == c.name) return &c;
  return nullptr;
}

}  // namespace game
