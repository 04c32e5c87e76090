#pragma once
// The wild screen's button names (BtnName in the scene file), its tip, the reward box's
// titles and its log line.
namespace game::wildscreen {

namespace btn {
inline constexpr const char* kSearchBtn = "SearchBtn";
inline constexpr const char* kConfirmBtn = "ConfirmBtn";
}  // namespace btn

namespace tip {
inline constexpr const char* kSearchTomorrow = "Please search again tomorrow.";
}  // namespace tip

namespace text {
inline constexpr const char* kSearching = "Searching\u2026";
inline constexpr const char* kFound = "You found";
}  // namespace text

inline constexpr const char* kIndexLog = "index:";  // + the drawn item number

}  // namespace game::wildscreen
