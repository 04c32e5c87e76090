/*
 * Runs the battle screen on top of BattleSim: the simulation decides, this controller shows.
 * onCreate loads the pictures, settles level and fighters, sets up both sides and restarts the
 * simulation. Each fixed tick then advances it by one step, and showTick turns the result into
 * body moves, damage numbers and vanishing fighters. The step that ends the battle leads through
 * End to the win or loss path, where a win is paid before its panel appears. Button presses go
 * through BattleSceneBtn and kRoutes, to switch the speed or to leave.
 */
#include "game/screens/battle/ManagerBattle.h"
#include "game/screens/heroes/HeroNames.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/audio/Cues.h"
#include "game/audio/MusicOfMy.h"
#include "game/core/Analytics.h"
#include "game/core/BtnHan.h"
#include "game/core/EEEvent.h"
#include "game/core/Keys.h"
#include "game/core/Show.h"
#include "game/core/StaticMes.h"
#include "game/pool/Pools.h"
#include "game/screens/battle/BattleLevel.h"
#include "game/screens/battle/BattleRewards.h"
#include "game/screens/battle/FighterSlots.h"
#include "game/rules/HeroRecord.h"
#include "game/screens/hub/ScreenNames.h"

namespace game {

const ButtonRoute<ManagerBattle> ManagerBattle::kRoutes[] = {
    {battlebtn::kTimeBtn, &ManagerBattle::switchSpeed},
    {battlebtn::kGameOver, &ManagerBattle::leave},
};

void ManagerBattle::describe(engine::Fields<ManagerBattle>& f) {
  f.records("HeroList", &ManagerBattle::HeroList, RolePp::describe);
  f.records("EnemyList", &ManagerBattle::EnemyList, RolePp::describe);
  f.ref("DamText", &ManagerBattle::DamText);
  f.ref("WinPanel", &ManagerBattle::WinPanel);
  f.ref("WinCoin", &ManagerBattle::WinCoin);
  f.ref("WinDia", &ManagerBattle::WinDia);
  f.ref("WinPropPic", &ManagerBattle::WinPropPic);
  f.ref("WinPropNum", &ManagerBattle::WinPropNum);
  f.ref("WinPropName", &ManagerBattle::WinPropName);
  f.ref("LosePanel", &ManagerBattle::LosePanel);
  f.ref("TimeBtnText", &ManagerBattle::TimeBtnText);
  f.ref("DamPool", &ManagerBattle::DamPool);
  f.ref("LevelTitle", &ManagerBattle::LevelTitle);
  f.ref("FightCue", &ManagerBattle::FightCue);
}

// ---- set-up ---------------------------------------------------------------------------------

void ManagerBattle::onCreate() {
  StaticMes::SoundShow(cue::kBattle);
  auto pics = StaticMes::LoadHeroImage(1);
  HeroPics.insert(HeroPics.end(), pics.begin(), pics.end());
  fillSides();
  auto& log = engine().log();
  // EnemyInit needs level_ and HeroInit needs fighters_, so both are settled before the loop;
  // fillSides has already given the lists the length that the loop indexes.
  level_ = battleLevel(StaticMes::InWhichLevel(), log);
  fighters_ = readFighters(engine().prefs(), log);
  for (int i = 1; i <= kSideSize; ++i) {
    HeroInit(i);
    EnemyInit(i);
  }
  sim_.restart();
  showSpeed();
  setLabel(LevelTitle, "Level " + std::to_string(level_));
}

void ManagerBattle::onStart() { startRoutine(ShowFightCue()); }

// The cue runs beside the fight: onFixedTick does not wait for it, so fighters can already walk
// while it is visible.
engine::Routine ManagerBattle::ShowFightCue() {
  if (!FightCue) co_return;
  FightCue->setVisible(true);
  co_await engine::wait(kFightCueSeconds);
  FightCue->setVisible(false);
}

void ManagerBattle::fillSides() {
  // A wrong list does not stop the battle: resizing pads a short one with default entries and
  // drops the surplus of a long one.
  for (auto* side : {&HeroList, &EnemyList}) {
    if (side->size() == std::size_t(kSideSize)) continue;
    engine().log().error("ManagerBattle on \"" + object().path() + "\": " + (side == &HeroList ? "HeroList" : "EnemyList") +
                         " has " + std::to_string(side->size()) + " entries, the battle needs " +
                         std::to_string(kSideSize) + " (fix the list in BattleScene.json)");
    // Binding is finished by now, so resizing cannot leave a reference dangling.
    side->resize(kSideSize);
  }
}

void ManagerBattle::HeroInit(int i) {
  if (i < 1 || i > kSideSize) return;
  int hero = fighters_[i - 1];
  auto& log = engine().log();
  HeroRecord record = HeroRecord::load(engine().prefs(), hero, log);
  auto stats = record.stats();
  if (!stats) {
    log.error("hero record " + numbered(key::kHero, hero) + " \"" + record.text() +
              "\" has stats beyond 32 bits; hero " + std::to_string(hero) + " fights with level 1 stats");
    stats = heroStats(1, 1, 1, 1, 1);
  }
  HeroList[i - 1].Init(sim_.HeroList[i - 1], stats->hp, stats->attack, heroPicture(hero - 1));
}

void ManagerBattle::EnemyInit(int i) {
  if (i < 1 || i > kSideSize) return;
  // The look is drawn separately from the strength: the enemies share the level's stats, and two
  // of them may get the same picture.
  int look = engine().random().range(kHeroCount);
  EnemyStats stats = enemyStats(level_);
  EnemyList[i - 1].Init(sim_.EnemyList[i - 1], stats.hp, stats.atk, heroPicture(look));
}

engine::Picture ManagerBattle::heroPicture(int index) const {
  // An index outside the loaded pictures gives an empty picture instead of a read past the list.
  return index >= 0 && index < int(HeroPics.size()) ? HeroPics[index] : engine::Picture{};
}

void ManagerBattle::onEnable() { subscribeButtons<&ManagerBattle::BattleSceneBtn>(this, eventName::kBtnHandler); }
void ManagerBattle::onDisable() { unsubscribeButtons<&ManagerBattle::BattleSceneBtn>(this, eventName::kBtnHandler); }

// ---- the fight --------------------------------------------------------------------------------

void ManagerBattle::onFixedTick() {
  // Once the battle is over, step() returns with acted false, so later ticks show nothing and End
  // is not run again.
  BattleSim::Tick t = sim_.step();
  if (t.acted) showTick(t);
}

void ManagerBattle::showTick(const BattleSim::Tick& t) {
  if (t.attacker >= 0) list(t.side)[t.attacker].placeBody(t.body);
  if (t.strike) {
    // The sides are 1 and -1, so the negated side is the struck one. Target stays set after this
    // tick because DamTextShow and ShowResult read it.
    Target = &list(-t.side)[t.strike->target];
    // step() has already applied the damage, so struck holds the HP left after the strike; the
    // widget entry only has to follow it.
    const Combatant& struck = sim_.side(-t.side)[t.strike->target];
    if (Target->MeInjured(struck)) startRoutine(Vanish(Target));
    if (struck.isDeath && Target->Me) engine().log().info(Target->Me->name() + " beaten");
    startRoutine(DamTextShow(t.strike->damage));
  }
  // The end is reported when the last striker is back home, which can be many ticks after its
  // blow. Target still points to the fighter it killed.
  if (t.over != BattleSim::kRunning) {
    engine().log().info(t.over == BattleSim::kWon ? "win" : "loss");
    End();
  }
}

// The fighter is passed in rather than read from Target, which a later strike may have moved to
// someone else before the wait ends.
engine::Routine ManagerBattle::Vanish(RolePp* beaten) {
  co_await engine::wait(beaten->defeatSeconds());
  beaten->SetDeath();
}

engine::Routine ManagerBattle::DamTextShow(std::int32_t damage) {
  if (!DamText) co_return;
  engine::Object& shared = DamText->object();
  engine::Vec2 at = Target ? Target->bodyPosition() : engine::Vec2{};
  engine::Vec2 spot{at.x, at.y + kDamageRise};
  engine::Object* label =
      DamPool ? DamPool->RequestCacheGameObejct(&shared, shared.parent(), {0, 0, 0, 1}, {spot.x, spot.y, 0}) : nullptr;
  // Remembers where the label came from: a pooled one must go back to DamPool, while the shared
  // DamText object, used when there is no pool or it gives none, is only hidden.
  bool pooled = label != nullptr;
  if (!pooled) {
    label = &shared;
    label->rect().setWorldPosition(spot);
    label->rect().setDepth(0);
  }
  if (auto* text = label->get<engine::Text>()) text->setText("-" + std::to_string(damage));
  label->setVisible(true);
  co_await engine::wait(kDamageShowSeconds);
  if (pooled) DamPool->ReturnCacheGameObejct(label);
  else label->setVisible(false);
}

// ---- the end ----------------------------------------------------------------------------------

void ManagerBattle::End() {
  // The music stops here, before ShowResult gets to play the result sound.
  MusicOfMy::StopAllMusic();
  if (sim_.IsFightOver == BattleSim::kLost) showLoss();
  else if (sim_.IsFightOver == BattleSim::kWon) showWin();
}

void ManagerBattle::showLoss() {
  StaticMes::TalvoCallSendEvent(ev::kLoseLevel, numbered(ev::val::kLevelPrefix, level_));
  startRoutine(ShowResult(LosePanel, cue::kLose));
}

engine::Routine ManagerBattle::ShowResult(engine::Object* panel, const char* sound) {
  // The killing blow lands last: its number and the beaten fighter's fall are seen before
  // the result covers them.
  if (double fall = Target ? Target->defeatSeconds() : 0; fall > 0) co_await engine::wait(fall);
  StaticMes::SoundShow(sound);
  show(panel, true);
}

void ManagerBattle::showWin() {
  int draw = engine().random().range(kRewardDraws);
  // The pay is in the store before ShowResult begins to wait, so it does not depend on the panel
  // ever being seen.
  WinReward r = payWin(engine().prefs(), engine().log(), level_, draw);
  setLabel(WinCoin, std::to_string(r.coins));
  setLabel(WinDia, std::to_string(r.diamonds));
  // Items count from 1 and pictures from 0: item 13, the coin box, uses entry 12, right after the
  // twelve heroes.
  if (WinPropPic) WinPropPic->picture = heroPicture(r.item - 1);
  setLabel(WinPropNum, std::to_string(r.count));
  setLabel(WinPropName, itemName(r.item));
  startRoutine(ShowResult(WinPanel, cue::kWin));
  StaticMes::TalvoCallSendEvent(ev::kPassLevel, numbered(ev::val::kLevelPrefix, level_));
}

// ---- buttons ----------------------------------------------------------------------------------

void ManagerBattle::BattleSceneBtn(engine::Object* buttonObj, const std::string& buttonName) {
  routeButton(*this, kRoutes, buttonObj, buttonName);
}

void ManagerBattle::showSpeed() {
  setLabel(TimeBtnText, engine().timeScale() == kNormalSpeed ? speedlabel::kNormal : speedlabel::kDouble);
}

void ManagerBattle::switchSpeed() {
  StaticMes::TalvoCallSendEvent(ev::kChangeBattleSpeed, ev::kOne);
  StaticMes::SoundShow(cue::kClick);
  // Any scale other than kNormalSpeed counts as double, so the next press returns to normal.
  engine().setTimeScale(engine().timeScale() == kNormalSpeed ? kDoubleSpeed : kNormalSpeed);
  showSpeed();
}

void ManagerBattle::leave() {
  // Effects are stopped first so that the click started below is not cut off with them.
  MusicOfMy::StopAllEffect();
  StaticMes::SoundShow(cue::kNormalMusic);
  StaticMes::SoundShow(cue::kClick);
  // The time scale belongs to the engine, not to this screen, so a battle left at double speed
  // could otherwise carry it into the next scene.
  engine().setTimeScale(kNormalSpeed);
  // A failed ping leads to the start screen, and the return skips both the finished event and the
  // adventure screen.
  if (!StaticMes::PingNetAddress()) {
    engine().loadScene(screen::kStart);
    return;
  }
  StaticMes::TalvoCallSendEvent(ev::kBattleFinished, ev::val::kGoToSceneAdv);
  engine().loadScene(screen::kAdv);
}

}  // namespace game
