#pragma once
// The adventure level map controller ("AdvScene"): ten level icons, a marker over the chosen
// level, a preview of the chosen level and the challenge button. The map only reads the
// level states; the battle end writes them.
//
// When created: loads the hub overlay "UiScene" additively, then InitPingPos(). While
// enabled AdvSceneBtn is subscribed to "BtnHandler".
//
// InitPingPos: for levels 1..10 in order, a locked level's icon button is made not
// interactable and its mark shows LockMark; a won one's image takes WonColor (pure green:
// the dark number reads on it at about 10:1) and its mark shows WonMark; an open one is left as the
// layout made it, its mark hidden. Then the marker goes to the highest-numbered open level
// (SetPingPos). With no open level the marker stays where the layout put it and the chosen
// level keeps its value. Either way the preview then shows the chosen level.
//
// SetPingPos(n): the marker stands 75 units above icon n's anchored position, n becomes
// the chosen level (StaticMes::InWhichLevel), and the preview shows level n
// (PreviewPanel.h, LevelPreview.h): its enemy strength against the team's, read once when
// the map opens (the team cannot change on this screen), and what a win pays.
//
// Buttons: "LevelBtn" (every icon; the level number is the icon's object name from its
// sixth character on, "Level7" -> 7) plays "Click", chooses that level and sends
// "Change_Choose_Level" with "To_Level_<n>". "ChallengeBtn" plays "Click" and, with a
// network, sends "Battle_Start" with "Level<chosen>" and loads "BattleScene"; without one
// it loads "StartScene" and sends nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/ButtonRouter.h"
#include "game/screens/adventure/LevelPreview.h"
#include "game/screens/adventure/PreviewPanel.h"

namespace engine {
class Image;
}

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
  std::vector<engine::Image*> LevelMarks;   // level n's mark at n - 1, on its icon's corner
  engine::Picture LockMark;                 // the mark of a locked level
  engine::Picture WonMark;                  // the mark of a won level
  engine::Color WonColor = engine::Color::white();  // a won level's icon colour
  PreviewPanel Preview;

  void InitPingPos();
  void SetPingPos(int level);
  void AdvSceneBtn(engine::Object* buttonObj, const std::string& buttonName);

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Object* icon(int level) const;
  void showMark(int level, const engine::Picture* mark);
  void showPreview(int level);
  void chooseLevel(engine::Object* buttonObj);
  void challenge();

  std::optional<Team> team_;  // read when the preview is first shown

  static const ButtonRoute<ManagerAdv> kRoutes[];
};

}  // namespace game
