#pragma once
// The adventure level map controller ("AdvScene"): ten level icons, a marker over the chosen
// level and the challenge button. The map only reads the level states; the battle end
// writes them.
//
// When created: loads the hub overlay "UiScene" additively, then InitPingPos(). While
// enabled AdvSceneBtn is subscribed to "BtnHandler".
//
// InitPingPos: for levels 1..10 in order, a locked level's icon button is made not
// interactable, a won one's image is tinted pure green, an open one is left as the layout
// made it; then the marker goes to the highest-numbered open level (SetPingPos). With no
// open level the marker stays where the layout put it and the chosen level keeps its value.
//
// SetPingPos(n): the marker stands 75 units above icon n's anchored position, and n
// becomes the chosen level (StaticMes::InWhichLevel).
//
// Buttons: "LevelBtn" (every icon; the level number is the icon's object name from its
// sixth character on, "Level7" -> 7) plays "Click", chooses that level and sends
// "Change_Choose_Level" with "To_Level_<n>". "ChallengeBtn" plays "Click" and, with a
// network, sends "Battle_Start" with "Level<chosen>" and loads "BattleScene"; without one
// it loads "StartScene" and sends nothing.
#include <string>
#include <vector>

#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/ButtonRouter.h"

namespace game {

namespace advbtn {
inline constexpr const char* kLevelBtn = "LevelBtn";
inline constexpr const char* kChallengeBtn = "ChallengeBtn";
}  // namespace advbtn

class ManagerAdv : public engine::Component {
 public:
  static constexpr float kMarkerRise = 75;
  static constexpr std::size_t kIconPrefix = 5;  // "Level" before the number

  const char* typeName() const override { return "ManagerAdv"; }
  static void describe(engine::Fields<ManagerAdv>& f);

  engine::Object* LevelPing = nullptr;
  std::vector<engine::Object*> LevelIcons;  // level n at n - 1; each has a Button and an Image

  void InitPingPos();
  void SetPingPos(int Index);
  void AdvSceneBtn(engine::Object* buttonObj, const std::string& buttonName);

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Object* icon(int level) const;
  void chooseLevel(engine::Object* buttonObj);
  void challenge();

  static const ButtonRoute<ManagerAdv> kRoutes[];
};

}  // namespace game
