#pragma once
// A game world with the hub overlay over stand-ins of the main screens. Each stand-in is an
// empty screen with an event hub that loads "UiScene" when created, as every main screen
// but the battle does, so these tests depend only on the overlay itself. "OtherScreen" is
// a screen the navigation does not know.
#include <string>

#include "engine/core/Engine.h"
#include "game/core/EEEvent.h"
#include "game/screens/hub/ManagerUi.h"
#include "protocol/HostProtocol.h"
#include "start/CuePlays.h"
#include "support/GameWorld.h"

namespace testing_support {

class LoadsHub : public engine::Component {
 protected:
  void onCreate() override { engine().loadScene("UiScene", engine::LoadMode::Additive); }
};

inline const char* const kMainScreens[] = {"TrainScene", "WildScene", "AdvScene", "HeroScene", "BagScene"};
inline constexpr const char* kOtherScreen = "OtherScreen";

namespace hubpath {
inline const std::string kName = "UiCanvas/TopBar/PlayerName";
inline const std::string kCoin = "UiCanvas/TopBar/CoinText";
inline const std::string kDia = "UiCanvas/TopBar/DiaText";
inline const std::string kCoinCharge = "UiCanvas/TopBar/CoinChargeBtn";
inline const std::string kDiaCharge = "UiCanvas/TopBar/DiaChargeBtn";
inline const std::string kMusic = "UiCanvas/TopBar/MusicSwitchBtn";
inline const std::string kMusicLabel = "UiCanvas/TopBar/MusicSwitchBtn/Label";
inline const std::string kEffect = "UiCanvas/TopBar/EffectSwitchBtn";
inline const std::string kEffectLabel = "UiCanvas/TopBar/EffectSwitchBtn/Label";
inline const std::string kNav = "UiCanvas/NavBar/";
inline const std::string kNavMarker = "UiCanvas/NavBar/NavMarker";
inline const std::string kBackdrop = "UiCanvas/RechargePanel";
inline const std::string kCoinShop = "UiCanvas/CoinRechargePanel";
inline const std::string kDiaShop = "UiCanvas/DiaRechargePanel";
inline const std::string kTip = "UiCanvas/TipPanel";
inline const std::string kTipText = "UiCanvas/TipPanel/TipText";
inline const std::string kTipBack = "UiCanvas/TipPanel/TipBackBtn";
inline const std::string kLock = "UiCanvas/LockPanelRoot";
inline std::string coinTier(int k) { return kCoinShop + "/CoinTier" + std::to_string(k); }
inline std::string diaTier(int k) { return kDiaShop + "/DiaTier" + std::to_string(k); }
}  // namespace hubpath

struct HubWorld : GameWorld {
  // `startAudio`: start the audio manager first, as the start screen does in a real run.
  explicit HubWorld(bool startAudio = true) {
    auto standIn = [](engine::Scene& s) {
      auto& root = s.createRoot("Screen");
      root.add<game::EEEvent>();
      root.add<LoadsHub>();
      return true;
    };
    for (const char* name : kMainScreens) engine.registerScene(name, standIn);
    engine.registerScene(kOtherScreen, standIn);
    if (startAudio) game::MusicOfMy::Init();
    prefs().setString("myName", "Harry");
    prefs().setInt("Coin", 1000);
    prefs().setInt("Diamond", 0);
  }
  game::ManagerUi* hub() { return engine.findComponent<game::ManagerUi>(); }
  int plays(const std::string& cue) { return cuePlays(engine, cue); }
  std::string pos(const std::string& path) { return h.property(path, "pos").value_or("(none)"); }
  void shopResult(const std::string& arg) { answer("UiManager", "ShopResult", arg); }
  std::vector<std::string> purchases() {
    std::vector<std::string> ids;
    for (auto& c : host->callsOf("SendPurchase"))
      ids.push_back(c.args.size() == 4 && hostproto::isPurchaseId(c.args[1]) ? c.args[0] : "(bad arguments)");
    return ids;
  }
  // The purchase ids the game sent, in order.
  std::vector<std::string> purchaseIds() {
    std::vector<std::string> ids;
    for (auto& c : host->callsOf("SendPurchase")) ids.push_back(c.args.size() == 4 ? c.args[1] : "");
    return ids;
  }
};

}  // namespace testing_support
