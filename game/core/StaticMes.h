#pragma once
// The class-wide shared operations of the game.
//
// Host calls: every call goes to the host activity by method name with string arguments; a
// failure of any kind is written to the log as "callSdk error:" followed by its message and
// the game goes on (no retry, nothing shown, no answer will come).
// PingNetAddress reads the reachability afresh and logs what it found (never contacts
// anything). Limit keeps a field to ASCII letters and digits. LoadHeroImage gives the twelve
// hero pictures (m == 1: followed by the coin box and the diamond box). InWhichLevel is the
// adventure level chosen last (1 at program start). SoundShow plays a sound cue.
// State (InWhichLevel) lives in the engine context.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/HostProtocol.h"
#include "engine/core/Resources.h"

namespace engine {
class InputField;
}

namespace game {

namespace host {
// The host protocol's names (protocol/HostProtocol.h has the whole table).
namespace proto = hostproto;
inline constexpr const char* kSendEvent = proto::kSendEvent;
inline constexpr const char* kSendLogin = proto::kSendLogin;
inline constexpr const char* kSendReg = proto::kSendReg;
inline constexpr const char* kSendThirdLogin = proto::kSendThirdLogin;
inline constexpr const char* kSendDelUser = proto::kSendDelUser;
inline constexpr const char* kSendPurchase = proto::kSendPurchase;
// Callbacks and the objects that receive them.
inline constexpr const char* kRegResult = proto::kRegResult;
inline constexpr const char* kLoginResult = proto::kLoginResult;
inline constexpr const char* kThirdLoginResult = proto::kThirdLoginResult;
inline constexpr const char* kShopResult = proto::kShopResult;
inline constexpr const char* kStartReceiver = proto::kStartManager;  // carries ManagerStart
inline constexpr const char* kUiReceiver = proto::kUiManager;        // carries ManagerUi
inline constexpr const char* kSuccess = proto::kSuccess;
// Every method the host may call back (the table's callbacks); the bridge drops a message for any other.
inline const std::vector<std::string> kCallbacks = [] {
  std::vector<std::string> names;
  for (const auto& c : proto::kHostCallbacks) names.push_back(c.name);
  return names;
}();
}  // namespace host

namespace netlog {
inline constexpr const char* kNone = "当前没有网络！";
inline constexpr const char* kLan = "当前网络是WiFi或是有线网络";
inline constexpr const char* kCarrier = "当前网络是流量数据";
}  // namespace netlog

namespace picture {
inline constexpr const char* kHeroPrefix = "Image/hero/hero_";
inline constexpr const char* kCoinBox = "Image/ui/coin_box";
inline constexpr const char* kDiamondBox = "Image/ui/diamond_box";
}  // namespace picture

class StaticMes {
 public:
  // Host bridge.
  static void TalvoCallSendEvent(const std::string& event_Name, const std::string& event_value);
  static void TalvoCallSendLogin(const std::string& login_name, const std::string& pw);
  static void TalvoCallSendReg(const std::string& user_name, const std::string& pw);
  static void TalvoCallSendThirdLogin();
  static void TalvoCallSendDelUser();
  // Any host call with the common failure handling; true when the call went through.
  static bool CallSdk(const std::string& method, const std::vector<std::string>& args);
  static bool PingNetAddress();

  // Shared helpers.
  static void Limit(engine::InputField* ipt);
  static std::vector<engine::Picture> LoadHeroImage(int m);
  static std::int32_t InWhichLevel();
  static void SetInWhichLevel(std::int32_t level);

  // Sound cues.
  static void SoundShow(const std::string& str);
};

// The text the filter leaves: cut back from the end until it is empty or made only of
// ASCII letters and digits (so: everything before the first other character).
std::string limitFilter(const std::string& text);

struct SharedState {
  std::int32_t InWhichLevel = 1;
};

}  // namespace game
