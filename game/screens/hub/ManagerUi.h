#pragma once
// The hub overlay controller ("UiScene"): the name and currency bar, the five navigation
// buttons, the two shops, the sound switches, the tip box and the lock panel. Loaded on top
// of every main screen but the battle; the screen underneath looks it up before its first
// frame (engine.findComponent<ManagerUi>()) and uses ShowTip, ShowToast, UpdateMoney and
// LockUi.
// Its display object is named "UiManager", the receiver the host addresses its purchase
// answers and prices to; the purchase service and the shop's price list take those
// (PurchaseService.h, ShopPrices.h), whatever screen is loaded.
//
// When created: the currency labels, then UiPos (the player name; every navigation button
// at y 150 in the plain face, the one of the screen underneath at 175 in the current face
// with NavMarker under its word; HubNavigation.h) and the sound switches' words and looks
// (SoundSwitch.h).
// While enabled, UiSceneBtn handles "BtnHandlerInUI" presses: it plays "Click" for every
// name, then acts on the names of HubNames.h (others do nothing more).
// Navigation checks the network: reachable, it sends the button's event and loads the
// target (also the screen already shown); unreachable, it loads "StartScene" and sends
// nothing.
//
// The shop: "CoinChargeBtn" / "DiaChargeBtn" open a shop, close the other one and set
// isCoinOrDia (1 / -1), so the shop on screen is always the one whose tiers are bought;
// "CloseRecharge" hides both shops and the backdrop (isCoinOrDia stays). A "RechargeBtn"
// whose object name ends in tier k (1..9, with a product id) buys in the shop that holds
// the button: ReChargeNum := amount k (x4 in the coin shop), the purchase goes to the
// purchase service (PurchaseService.h: stored as pending, "SendPurchase" with
// ProductIds[k-1]) and "Charge_Btn_Click" is sent; while the same product is still being
// bought in the other shop the tip "Please wait for your last purchase to finish." is shown
// instead and nothing is bought. The service settles the host's answers,
// also while no overlay is loaded; the loaded overlay shows the outcome
// (showPurchaseOutcome: "Purchase Succeed" and the new balance, or "Purchase Failed").
// Each tier's label "Price/Label" shows the price the host gave for its product (ShopPrices.h),
// or "Buy" while there is none: when the overlay is created and whenever a price list comes
// (showPrices).
// A host's question (the desktop host's before it charges) is shown in the panel Question
// (QuestionBox.h) while the overlay is enabled; "QuestionYesBtn" and "QuestionNoBtn" answer
// it. The overlay's going answers an open question as not shown.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/ButtonRouter.h"
#include "game/core/Feedback.h"
#include "game/services/PurchaseService.h"
#include "game/screens/hub/QuestionBox.h"
#include "game/screens/hub/SoundSwitch.h"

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
  engine::Object* NavMarker = nullptr;  // shown on the button of the screen underneath
  Feedback* Toast = nullptr;             // the toast and the counting values (Feedback.h)
  SoundSwitch MusicSwitch;               // "MusicSwitchBtn"
  SoundSwitch EffectSwitch;              // "EffectSwitchBtn"
  QuestionBox Question;                  // a host's questions, while the overlay is enabled
  // Shop state.
  std::vector<std::int32_t> RechargeNumList;
  std::int32_t isCoinOrDia = 0;
  std::int32_t ReChargeNum = 0;

  // For the screen underneath. A tip stays until "TipBackBtn"; it takes the place of a
  // toast. ShowToast answers a change that went through (a level-up): it closes the tip,
  // then Toast->report(TipStr, before) (a toast that goes by itself and the watched labels,
  // the currency labels among them, counting to their new texts); without a Toast in the
  // layout the tip shows TipStr.
  void ShowTip(const std::string& TipStr);
  void ShowToast(const std::string& TipStr, const ValueWatch& before);
  void UpdateMoney();
  void LockUi(bool isActive);

  void PlayerMesUpdate();
  void UiPos();
  void CloseTip();
  void UiSceneBtn(engine::Object* buttonObj, const std::string& buttonName);
  // What the purchase service announced (PurchaseService::listen).
  void showPurchaseOutcome(PurchaseOutcome outcome, const std::string& currency);
  // Called when the host's price list changed: every tier shows its product's price.
  void showPrices();
  // Every tier's "Amount" label shows what it credits (RechargeNumList, x4 in the coin shop:
  // the same numbers the purchase credits), when the overlay is created.
  void showAmounts();

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  static const ButtonRoute<ManagerUi> kButtons[];

  void tipBack(engine::Object*);
  void openCoinShop(engine::Object*);
  void openDiaShop(engine::Object*);
  void closeShops(engine::Object*);
  void recharge(engine::Object* buttonObj);
  // The shop whose panel holds the button; isCoinOrDia for a button outside both.
  std::int32_t shopOf(engine::Object* buttonObj) const;
  // Calls `fn` with each recharge tier's label at `labelPath` (from the tier's object), its
  // tier and its shop (kCoinShop or kDiaShop).
  void forEachTierLabel(const char* labelPath, const std::function<void(int tier, std::int32_t shop, engine::Text&)>& fn);
  void answerYes(engine::Object*);
  void answerNo(engine::Object*);
  void switchMusic(engine::Object*);
  void switchEffect(engine::Object*);
  void showSwitches();
};

}  // namespace game
