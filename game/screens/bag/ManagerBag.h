#pragma once
// The bag screen's controller ("BagScene"): twenty item slots listing the held items in
// ascending item number, and a detail panel that shows one item and uses it.
//
// Lifecycle:
//   onCreate   loads the hub overlay "UiScene" additively, takes the fourteen item pictures
//              (StaticMes::LoadHeroImage(1): heroes 1..12, coin box, diamond box) into
//              PropPic, then UpdateNum. Plays no music: what plays goes on.
//   onStart    looks up the hub's ManagerUi (absent hub: no tips, no currency refresh).
//   onEnable / onDisable  subscribe / unsubscribe BagSceneBtn to "BtnHandler".
//
// Each open slot shows the item's picture, its name (itemName, HeroNames.h: "Akane pieces",
// "Coin box") and the held count; the detail panel's title names the item too.
//
// Buttons (BagNames.h): "BoxBtn" opens the detail panel for the item of the pressed slot
// (the object name from its fourth character on is the slot number 1..20) and sends
// "Event:Open_Bag_Item" with "Bag_" + item; "BagDetailCloseBtn" hides it; "UseBtn" uses the
// item shown, as BagUse.h decides. A use reads the held count from the store, writes every
// change at once (the counter first, then the record or the currency), refreshes the
// detail panel and the slots, shows the tip, refreshes the hub's currencies after a box and
// sends "Use_Bag_Item" + item. A hero raised by its pieces is told by the hub's toast instead
// of a tip (ManagerUi::ShowToast), with the "Own:" count counting down. With no item chosen yet (BoxIndex -1) "UseBtn" only plays
// "Click". Other names are ignored. EmptyText ("Your bag is empty", with where items come
// from) shows while no slot holds anything.
//
// Damaged stored values (a counter below 0, text in a counter, a count for an item past 14,
// a hero record that is not sound) are logged once per visit, never shown as items and never
// overwritten.
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/ButtonRouter.h"
#include "game/screens/bag/BoxsContent.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ManagerUi;

class ManagerBag : public engine::Component {
 public:
  const char* typeName() const override { return "ManagerBag"; }
  static void describe(engine::Fields<ManagerBag>& f);

  // From the scene file.
  std::vector<BoxsContent> Boxs;  // the twenty slots in display order
  engine::Object* BagDetail = nullptr;
  engine::Image* PropImage = nullptr;
  engine::Text* OwnText = nullptr;
  engine::Text* Intro = nullptr;
  engine::Text* PropName = nullptr;      // the detail panel's title: what the item is
  engine::Object* EmptyText = nullptr;   // shown while the bag holds nothing
  // Filled by the controller.
  std::vector<engine::Picture> PropPic;  // item n at entry n - 1
  ManagerUi* MaUi = nullptr;
  std::vector<int> TrueOrder;            // held items, ascending; slot i shows entry i
  int BoxIndex = -1;                     // the item of the detail panel; -1 until one is opened

  // Rebuilds TrueOrder and the slots from the store.
  void UpdateNum();
  // Fills the detail panel for item `order` (1..14).
  void SetDetail(int order);
  // One weighted draw from the engine's random numbers (BoxRates.h).
  int ProbabilityRandomRumber(std::span<const int> rate);
  // The screen's button handler.
  void BagSceneBtn(engine::Object* buttonObj, const std::string& buttonName);

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void OpenBox(engine::Object* button);
  void CloseDetail(engine::Object*);
  void Use(engine::Object*);
  // Takes `m` from the held count of BoxIndex and refreshes the panel and the slots.
  void Consume(std::int32_t held, std::int32_t m);

  // The held count of `item`, logging a damaged counter once per visit.
  std::int32_t Held(int item, bool* sound = nullptr);
  void tip(const std::string& text);
  void reportOnce(const std::string& line);

  std::set<std::string> reported_;

  static const ButtonRoute<ManagerBag> kRoutes[];
};

}  // namespace game
