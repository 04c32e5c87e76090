#pragma once
// The hero screen's controller ("HeroScene"): the roster of owned heroes, the hero detail
// panel with the two level-up buttons, the equipment panel with its two rank-up buttons, and
// the team-set panel with the three fighter slots.
//
// Lifecycle:
//   onCreate   plays "NormalMusic", loads the hub overlay "UiScene" additively, and takes
//              the twelve hero pictures (StaticMes::LoadHeroImage(0)) into HeroPics.
//   onStart    builds the roster once (owned heroes in ascending number fill the first
//              boxes; the rest are not pressable and show no picture, but a hero whose
//              pieces in the bag would win it says "Ready in Bag" and its box leads to
//              the bag, as the hub's Bag button does), then looks up the
//              hub's ManagerUi, used for tips and UpdateMoney (absent hub: no tips).
//   onEnable / onDisable  subscribe / unsubscribe PetSceneBtn to "BtnHandler".
//
// Every button reaches PetSceneBtn (button object, button name); the object name from its
// fourth character on tells the roster box (1..12), the piece of equipment (1..4) and the
// fighter slot (1..3) apart. The six upgrade buttons and "BattleBtn" act on the hero opened
// last on this visit; before one has been opened they only play "Click" (nothing written,
// no event). Upgrades follow UpgradeOffer (price, refusal, 32-bit top), fighter changes
// FighterTeam. Every change goes to the store at once, the currency before the record.
// An upgrade that cannot be had now (too dear, or at the 32-bit top) looks unavailable
// (Button::unavailable; a price the balance does not reach in kShortPriceColor) whenever the panels show a hero or a piece of equipment, and again
// after every upgrade and every purchase credited while the screen is open; its press still
// refuses with the tip and event, and a shortage opens the hub's shop of the missing
// currency under the tip, where it can be bought.
// A refusal shows its tip; a level-up or rank-up that went through shows its words as the
// hub's toast (ManagerUi::ShowToast), with the detail panel's, the equipment panel's and the
// currency labels that changed counting to their new values; a level-up rewrites the level
// on the hero's roster card too.
//
// Damaged stored values (a record that is not sound, a bad fighter slot) are logged once per
// visit, shown as HeroRecord / FighterTeam read them, and never overwritten by an upgrade.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "game/core/ButtonRouter.h"
#include "game/screens/heroes/EquipDetail.h"
#include "game/screens/heroes/HeroBox.h"
#include "game/screens/heroes/HeroDetail.h"
#include "game/rules/HeroRecord.h"
#include "game/screens/heroes/TeamDetail.h"

namespace engine {
class Button;
}

namespace game {

class ManagerUi;
struct UpgradeOffer;

// A price the balance does not reach: pale red on the button's muted face (4.5:1 and more).
inline constexpr engine::Color kShortPriceColor = engine::rgb(0xffd4cc);

class ManagerNinja : public engine::Component {
 public:
  const char* typeName() const override { return "ManagerNinja"; }
  static void describe(engine::Fields<ManagerNinja>& f);

  // From the scene file.
  TeamDetail TeamSet;
  HeroDetail heroDetails;
  HeroBox BoxsSetting;
  EquipDetail equipDetais;
  std::vector<engine::Picture> EquipPics;  // equipment slot s at entry s - 1
  // Filled by the controller.
  std::vector<engine::Picture> HeroPics;   // hero n at entry n - 1
  ManagerUi* managerUi = nullptr;
  std::vector<int> TrueOrder;              // owned heroes, ascending; box k shows entry k - 1
  std::vector<int> readyBoxes_;            // boxes (1..12) of heroes the bag's pieces would win
  std::optional<HeroRecord> Mes;           // the current record, unset until a box is opened
  int HeroIndex = 0;                       // the opened hero; 0 until a box is opened
  int EquipIndex = 0;                      // the opened piece of equipment; 0 until one is

  // Stores the current record with `field` (0 level, 1..4 ranks) raised by 1
  // under "Hero" + HeroIndex; false, writing nothing, when there is no current record or the
  // raise is refused (HeroRecord::raised). Mes is not changed: callers reload it.
  bool WriteInHeroMes(int field);
  // The screen's button handler.
  void PetSceneBtn(engine::Object* buttonObj, const std::string& buttonName);

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void BuildRoster();
  void LoadCurrentRecord();
  void ShowFighters();
  void OpenBox(engine::Object* button);
  void CloseDetail(engine::Object*);
  void OpenEquip(engine::Object* button);
  void CloseEquip(engine::Object*);
  void OpenTeam(engine::Object*);
  void PlaceFighter(engine::Object* button);
  void CloseTeam(engine::Object*);
  void Upgrade(const UpgradeOffer& offer);
  // Every upgrade button in the look of what its press would do now.
  void ShowAffordable();
  void findUpgradeButtons(engine::Object& o);
  // The labels an upgrade can change, the hub's currency labels among them.
  std::vector<engine::Text*> upgradeValues() const;

  // The slot number of a pressed button within 1..count, or nullopt (logged: a layout fault).
  std::optional<int> slotOf(engine::Object* button, int count);
  void tip(const std::string& text);
  // Writes `line` to the log as an error unless it was written already on this visit.
  void reportOnce(const std::string& line);

  std::set<std::string> reported_;
  // The upgrade buttons of the detail and equipment panels (found by the button names they
  // raise, in onStart): their offers, and their price labels ("Cost") in their own colour.
  struct UpgradeButton {
    const UpgradeOffer* offer;
    engine::Button* button;
    engine::Text* price;  // may be missing
    engine::Color priceColor;
  };
  std::vector<UpgradeButton> upgradeButtons_;

  static const ButtonRoute<ManagerNinja> kRoutes[];
};

}  // namespace game
