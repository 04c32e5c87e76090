#pragma once
// The battle screen controller ("BattleScene"): three fighters against the three enemies of
// the chosen level, fought automatically by the battle rule (BattleSim), one step per
// fixed tick; the end pays or reports (End) and "GameOver" returns to the level map.
//
// When created (the layout's positions are final then): the cue "Battle"; the extended
// sprite set into HeroPics; for i = 1..3 HeroInit(i) then EnemyInit(i); the rule in its
// starting state (heroes advancing, position 0); the speed label. It does not load the hub
// overlay. While enabled BattleSceneBtn is subscribed to "BtnHandler".
//
// Each fixed tick: one battle step; the attacker's body is placed where the rule moved it;
// a strike shows its effects on the struck combatant (RolePp::MeInjured) and starts
// DamTextShow; a combatant it beats is logged ("Enemy1 beaten": its figure's name) and
// plays its defeat effect, and is hidden when that is over
// (RolePp::defeatSeconds of game time; at once without one). The battle rule does not wait
// for it: the step that ends the battle logs "win" or "loss" and calls End() once.
//
// Buttons: "TimeBtn" switches the engine-wide time scale between 1 and 2 (ticks, timed
// routines and the audio scan all follow it); "GameOver" stops the effects, plays
// "NormalMusic" and "Click", sets the time scale to 1 and returns to the level map
// ("Battle_Finished"), or to the start screen without a network.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/ButtonRouter.h"
#include "game/screens/battle/BattleSim.h"
#include "game/screens/battle/RolePp.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Pools;

namespace battlebtn {
inline constexpr const char* kTimeBtn = "TimeBtn";
inline constexpr const char* kGameOver = "GameOver";
}  // namespace battlebtn

namespace speedlabel {
inline constexpr const char* kNormal = "\u00d71";  // "×1"
inline constexpr const char* kDouble = "\u00d72";  // "×2"
}  // namespace speedlabel

class ManagerBattle : public engine::Component {
 public:
  static constexpr float kNormalSpeed = 1;
  static constexpr float kDoubleSpeed = 2;
  static constexpr double kDamageShowSeconds = 0.7;  // game time
  static constexpr float kDamageRise = 60;           // above the struck body

  const char* typeName() const override { return "ManagerBattle"; }
  static void describe(engine::Fields<ManagerBattle>& f);

  // Layout references.
  std::vector<RolePp> HeroList;   // fighter slots 1..3 at 0..2
  std::vector<RolePp> EnemyList;
  engine::Text* DamText = nullptr;
  engine::Object* WinPanel = nullptr;
  engine::Text* WinCoin = nullptr;
  engine::Text* WinDia = nullptr;
  engine::Image* WinPropPic = nullptr;
  engine::Text* WinPropNum = nullptr;
  engine::Text* WinPropName = nullptr;  // what the item is ("Akane pieces"), beside its count
  engine::Object* LosePanel = nullptr;
  engine::Text* TimeBtnText = nullptr;
  // Presentation only: the level fought in the top bar ("Level N") and the "Fight!" cue
  // shown for kFightCueSeconds of game time as the battle starts (the battle runs meanwhile).
  engine::Text* LevelTitle = nullptr;
  engine::Object* FightCue = nullptr;
  static constexpr double kFightCueSeconds = 1.0;
  // Optional: the pool that hands out copies of DamText, one per strike.
  Pools* DamPool = nullptr;
  // The extended sprite set (hero n at n - 1, coin box 12, diamond box 13), filled when created.
  std::vector<engine::Picture> HeroPics;
  // The combatant struck last (the damage number stands over it).
  RolePp* Target = nullptr;

  void HeroInit(int i);
  void EnemyInit(int i);
  // Shows "-damage" 60 units over the struck body for 0.7 s of game time. With DamPool each
  // strike gets its own copy of DamText from the pool (returned when its time is up), so
  // numbers of strikes less than 0.7 s apart stand side by side for their full time. Without
  // a pool every strike shows the one DamText, and the end of an earlier display hides the
  // number even when a later strike has shown it again.
  engine::Routine DamTextShow(std::int32_t damage);
  // The battle end: stops the music; a loss sends "Event:Lose_Level", plays "Lose" and shows
  // the lose panel; a win pays the rewards into the store (BattleRewards), fills the win
  // panel, sends "Event:Pass_Level", plays "Win" and shows the panel. Everything is stored
  // at once; the panel and its sound wait for the last beaten fighter's defeat effect
  // (RolePp::defeatSeconds of game time), so that the killing blow is seen first.
  void End();
  void BattleSceneBtn(engine::Object* buttonObj, const std::string& buttonName);

  // The battle rule being shown (changeAtkPos, situ, id, IsFightOver).
  const BattleSim& sim() const { return sim_; }
  // The level fought: the chosen level, checked (BattleLevel).
  std::int32_t level() const { return level_; }

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onStart() override;
  void onFixedTick() override;
  bool ticks() const override { return true; }

 private:
  void fillSides();
  void showTick(const BattleSim::Tick& t);
  void showSpeed();
  engine::Routine ShowFightCue();
  // Hides a beaten combatant once its defeat effect has played.
  engine::Routine Vanish(RolePp* beaten);
  void switchSpeed();
  void leave();
  void showWin();
  void showLoss();
  engine::Routine ShowResult(engine::Object* panel, const char* sound);
  engine::Picture heroPicture(int index) const;
  std::vector<RolePp>& list(std::int32_t side) { return side == BattleSim::kHeroesAct ? HeroList : EnemyList; }

  BattleSim sim_;
  std::array<int, kSideSize> fighters_{};
  std::int32_t level_ = 1;

  static const ButtonRoute<ManagerBattle> kRoutes[];
};

}  // namespace game
