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
// picture and the amount label in the reward box, shows the box and stores today's number
// in "LoginTime"; when it is closed it plays "Click" and shows the hub tip "Please search
// again tomorrow." and changes nothing. The search does not check the network.
// "ConfirmBtn" sends "Event:Receive_Wild_Search_Reward", plays "Click" and hides the box;
// the reward is already in the bag. Other names are ignored.
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"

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
  engine::Text* NumText = nullptr;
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

  struct Route {
    const char* name;
    void (ManagerWild::*handle)(engine::Object*);
  };
  static const Route kRoutes[];
};

}  // namespace game
