#pragma once
// The texts of the training screen: labels, log lines, resource paths and button names,
// each said once here. Formats use "{0}", "{1}" for their values (fill(), TextFill.h).
#include <string>
#include <string_view>

#include "game/core/ProgressMark.h"
#include "game/core/TextFill.h"

namespace game::train {

namespace text {
inline constexpr const char* kForce = "Force:{0}";                  // the power label
inline constexpr const char* kGameStart = "Game Start!";            // the countdown's last text
inline constexpr const char* kTarget = "Target:{0}";                // the next target, beside the power
inline constexpr const char* kPassed = "Target {0} passed!";         // the flash at a check met
inline constexpr const char* kMissed = "Target {0} missed!";         // the flash at a check missed
inline constexpr const char* kShortfall = "Target {0} missed by {1}";  // the lose panel
inline constexpr const char* kMarkLocked = "Win course {0} first";  // a locked course button
inline constexpr const char* kMarkLockedAlone = "Locked";         // one no win opens
inline constexpr const char* kMarkWon = mark::kWon;                // a won course button
inline constexpr const char* kVideoPath = "Texture/TrainVideo{0}";  // course video, 1..3
// The lose panel's text when the course video cannot be played (Replay is off then).
inline constexpr const char* kCannotPlay = "This course cannot be played: its video is missing or damaged.";
// Log lines.
inline constexpr const char* kSitu = "Train{0} Situ:{1}";
inline constexpr const char* kCheck = "Now PlayerPower:{0},TrainTarget:{1}";
inline constexpr const char* kIsLose = "isLose:{0}";
inline constexpr const char* kWin = "Win";
inline constexpr const char* kLose = "Lose";
}  // namespace text

// Button names handled by the training screen.
namespace btn {
inline constexpr const char* kTrain = "Train";
inline constexpr const char* kRoadChooseBtn = "RoadChooseBtn";
inline constexpr const char* kReplay = "Replay";
inline constexpr const char* kTrainQuit = "TrainQuit";
}  // namespace btn

// Object names: a course button is this five-character prefix and the course number; the
// left road button's name begins with kLeftPrefix.
inline constexpr std::string_view kCourseButtonPrefix = "Train";
inline constexpr std::string_view kLeftPrefix = "Left";

using game::fill;

// Log texts show a boolean as True or False.
inline std::string boolText(bool b) { return b ? "True" : "False"; }

}  // namespace game::train
