#include "game/screens/hub/ManagerUi.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/core/BtnHan.h"
#include "game/core/EEEvent.h"
#include "game/core/Keys.h"
#include "game/core/StaticMes.h"

namespace game {

ManagerUi::ManagerUi() {
  method("ShopResult", [this](const std::string& a) { ShopResult(a); });
}

void ManagerUi::describe(engine::Fields<ManagerUi>& f) {
  f.ref("PlayerName", &ManagerUi::PlayerName);
  f.ref("CoinText", &ManagerUi::CoinText);
  f.ref("DiaText", &ManagerUi::DiaText);
  f.ref("TipPanel", &ManagerUi::TipPanel);
  f.ref("TipText", &ManagerUi::TipText);
  f.refs("SceneBtns", &ManagerUi::SceneBtns);
  f.ref("RechargePanel", &ManagerUi::RechargePanel);
  f.ref("DiaRechargePanel", &ManagerUi::DiaRechargePanel);
  f.ref("CoinRechargePanel", &ManagerUi::CoinRechargePanel);
  f.strings("ProductIds", &ManagerUi::ProductIds);
  f.ref("LockPanelRoot", &ManagerUi::LockPanelRoot);
}

void ManagerUi::onCreate() {
  PlayerMesUpdate();
  UiPos();
}

void ManagerUi::onEnable() { subscribeButtons<&ManagerUi::UiSceneBtn>(this, eventName::kBtnHandlerInUI); }
void ManagerUi::onDisable() { unsubscribeButtons<&ManagerUi::UiSceneBtn>(this, eventName::kBtnHandlerInUI); }

void ManagerUi::ShowTip(const std::string& TipStr) {
  if (TipText) TipText->setText(TipStr);
  if (TipPanel) TipPanel->setVisible(true);
}

void ManagerUi::UpdateMoney() {
  auto& p = engine().prefs();
  if (CoinText) CoinText->setText(std::to_string(p.getInt(key::kCoin)));
  if (DiaText) DiaText->setText(std::to_string(p.getInt(key::kDiamond)));
}

void ManagerUi::LockUi(bool isActive) {
  if (LockPanelRoot) LockPanelRoot->setVisible(isActive);
}

void ManagerUi::PlayerMesUpdate() { UpdateMoney(); }

void ManagerUi::UiPos() {
  if (PlayerName) PlayerName->setText(engine().prefs().getString(key::kMyName));
  // Navigation buttons: placed by the hub's own scene; finished with the navigation.
}

void ManagerUi::CloseTip() {
  if (TipPanel) TipPanel->setVisible(false);
}

void ManagerUi::UiSceneBtn(engine::Object*, const std::string&) {}
void ManagerUi::TalvoCallSendPurchase(const std::string& pdId) { StaticMes::CallSdk(host::kSendPurchase, {pdId}); }
void ManagerUi::ShopResult(const std::string&) {}

}  // namespace game
