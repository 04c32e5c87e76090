#pragma once
// The hub overlay controller ("UiScene"): the name and currency bar, the five navigation
// buttons, the two shops, the tip box and the lock panel. Loaded on top of every main screen
// but the battle; the screen underneath looks it up before its first frame
// (engine.findComponent<ManagerUi>()) and uses ShowTip, UpdateMoney and LockUi.
// Its display object is named "UiManager": the host addresses ShopResult to it.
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
  void TalvoCallSendPurchase(const std::string& pdId);
  void ShopResult(const std::string& isOne);

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
