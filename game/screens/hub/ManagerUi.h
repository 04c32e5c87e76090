#pragma once
// The hub overlay controller ("UiScene"): the name and currency bar, the five navigation
// buttons, the two shops, the sound switches, the tip box and the lock panel. Loaded on top
// of every main screen but the battle; the screen underneath looks it up before its first
// frame (engine.findComponent<ManagerUi>()) and uses ShowTip, UpdateMoney and LockUi.
// Its display object is named "UiManager": the host addresses ShopResult to it.
//
// When created: the currency labels, then UiPos (the player name; every navigation button
// at y 150, the one of the screen underneath at 175) and the sound switch labels.
// While enabled, UiSceneBtn handles "BtnHandlerInUI" presses: it plays "Click" for every
// name, then acts on the names of HubNames.h (others do nothing more).
// Navigation checks the network: reachable, it sends the button's event and loads the
// target (also the screen already shown); unreachable, it loads "StartScene" and sends
// nothing.
//
// The shop: "CoinChargeBtn" / "DiaChargeBtn" open a shop and set isCoinOrDia (1 / -1);
// "CloseRecharge" hides both shops and the backdrop (isCoinOrDia stays). A "RechargeBtn"
// whose object name ends in tier k (1..9, with a product id) sets ReChargeNum to amount k
// (x4 in the coin shop), asks the host to buy ProductIds[k-1], records the purchase as
// pending (RechargeRules.h) and sends "Charge_Btn_Click". ShopResult("1") credits the
// oldest pending purchase in its own currency and shows "Purchase Succeed"; any other
// answer, or one with nothing pending, shows "Purchase Failed" (a failure settles the
// oldest pending purchase too).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class ManagerUi : public engine::Component {
 public:
  ManagerUi();
  const char* typeName() const override { return "ManagerUi"; }
  static void describe(engine::Fields<ManagerUi>& f);

  // Layout references.
  engine::Text* PlayerName = nullptr;
  engine::Text* CoinText = nullptr;
  engine::Text* DiaText = nullptr;
  engine::Object* TipPanel = nullptr;
  engine::Text* TipText = nullptr;
  std::vector<engine::Object*> SceneBtns;  // training, wild, adventure, hero, bag
  engine::Object* RechargePanel = nullptr;
  engine::Object* DiaRechargePanel = nullptr;
  engine::Object* CoinRechargePanel = nullptr;
  std::vector<std::string> ProductIds;
  engine::Object* LockPanelRoot = nullptr;
  engine::Text* MusicSwitchText = nullptr;   // label of "MusicSwitchBtn"
  engine::Text* EffectSwitchText = nullptr;  // label of "EffectSwitchBtn"
  // Shop state.
  std::vector<std::int32_t> RechargeNumList;
  std::int32_t isCoinOrDia = 0;
  std::int32_t ReChargeNum = 0;

  // For the screen underneath.
  void ShowTip(const std::string& TipStr);
  void UpdateMoney();
  void LockUi(bool isActive);

  void PlayerMesUpdate();
  void UiPos();
  void CloseTip();
  void UiSceneBtn(engine::Object* buttonObj, const std::string& buttonName);
  // True when the call reached the host (only then will an answer come).
  bool TalvoCallSendPurchase(const std::string& pdId);
  void ShopResult(const std::string& isOne);

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  struct ButtonStep {
    const char* name;
    void (ManagerUi::*step)(engine::Object* buttonObj);
  };
  static const ButtonStep kButtons[];

  void tipBack(engine::Object*);
  void openCoinShop(engine::Object*);
  void openDiaShop(engine::Object*);
  void closeShops(engine::Object*);
  void recharge(engine::Object* buttonObj);
  void switchMusic(engine::Object*);
  void switchEffect(engine::Object*);
  void showSwitchLabels();
};

}  // namespace game
