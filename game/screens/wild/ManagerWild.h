#pragma once
// The wild screen's controller ("WildScene"): one search a calendar day, paid into the bag
// at once and shown in a reward box until the player confirms.
//
// Lifecycle:
//   onCreate   loads the hub overlay "UiScene" additively and takes the fourteen item
//              pictures (StaticMes::LoadHeroImage(1)) into pics. Plays no music.
//   onStart    looks up the hub's ManagerUi (absent hub: no tip).
//   onEnable / onDisable  subscribe / unsubscribe ParkSceneBtn to "BtnHandler".
//
// "SearchBtn" sends "Event:Search_Wild_Btn_Click"; when the search is open (WildReward.h)
// it plays "Gift", draws n, logs "index:" + n, adds the reward to "Bag" + n, shows the item
// picture, what it is (ItemName: itemName(n), "Akane pieces" or "Coin box") and the amount
// label ("×20") in the reward box, shows the box and stores today's number
// in "LoginTime"; when it is closed it plays "Click" and shows the hub tip "Please search
// again tomorrow." and changes nothing. The search does not check the network.
// "ConfirmBtn" sends "Event:Receive_Wild_Search_Reward", plays "Click" and hides the box;
// the reward is already in the bag. Other names are ignored.
//
// Presentation only (the rules above are done at the press): the box opens at once with
// the magnifier searching for kSearchSeconds of game time, then shows the item, its name and
// its amount; OK works throughout. While the day's search is used, NextSearch says how long
// until the next one opens at local midnight ("Next search in 13 h 53 min"), updated each second.
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/core/ButtonRouter.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ManagerUi;

class ManagerWild : public engine::Component {
 public:
  const char* typeName() const override { return "ManagerWild"; }
  static void describe(engine::Fields<ManagerWild>& f);

  // From the scene file.
  engine::Object* RewardsPanel = nullptr;
  engine::Image* Icon = nullptr;
  engine::Text* NumText = nullptr;         // the amount only: "×20", "×5"
  engine::Text* ItemName = nullptr;        // what was found, above the amount
  engine::Text* Title = nullptr;           // the box's title: searching, then found
  engine::Object* Searching = nullptr;     // the searching magnifier, in the box
  engine::Text* NextSearch = nullptr;      // "Next search in 13 h 53 min" under the button
  // Filled by the controller.
  std::vector<engine::Picture> pics;  // item n at entry n - 1
  ManagerUi* maUi = nullptr;

  // The screen's button handler.
  void ParkSceneBtn(engine::Object* buttonObj, const std::string& buttonName);

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void Search(engine::Object*);
  void Confirm(engine::Object*);
  engine::Routine Reveal(unsigned search);
  engine::Routine NextSearchClock();
  void showNextSearch();
  void showFound(bool found);

  unsigned searches_ = 0;  // bumped by each search and each OK, so an old reveal stops

  static const ButtonRoute<ManagerWild> kRoutes[];
};

}  // namespace game
