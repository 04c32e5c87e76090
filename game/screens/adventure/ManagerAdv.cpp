/*
 * Drives the level map: it turns the stored level states into icon looks, keeps one chosen level
 * and starts the battle for it. Creation paints the icons and then places the marker; a press on
 * an icon goes through the same SetPingPos, so marker, chosen level and preview move together. The
 * chosen level lives in StaticMes rather than in the component, and challenge reads it back from
 * there. Button events reach the handlers through kRoutes while the component is enabled.
 */
#include "game/screens/adventure/ManagerAdv.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/audio/Cues.h"
#include "game/core/Analytics.h"
#include "game/core/BtnHan.h"
#include "game/core/EEEvent.h"
#include "game/core/Keys.h"
#include "game/core/Show.h"
#include "game/core/StaticMes.h"
#include "game/screens/adventure/LevelState.h"
#include "game/rules/HeroRecord.h"
#include "game/screens/hub/ScreenNames.h"

namespace game {

const ButtonRoute<ManagerAdv> ManagerAdv::kRoutes[] = {
    {advbtn::kLevelBtn, &ManagerAdv::chooseLevel},
    {advbtn::kChallengeBtn, &ManagerAdv::challenge},
};

void ManagerAdv::describe(engine::Fields<ManagerAdv>& f) {
  f.ref("LevelPing", &ManagerAdv::LevelPing);
  f.refs("LevelIcons", &ManagerAdv::LevelIcons);
  f.refs("LevelMarks", &ManagerAdv::LevelMarks);
  f.picture("LockMark", &ManagerAdv::LockMark);
  f.picture("WonMark", &ManagerAdv::WonMark);
  f.value("WonColor", &ManagerAdv::WonColor);
  f.record("Preview", &ManagerAdv::Preview, PreviewPanel::describe);
}

void ManagerAdv::onCreate() {
  engine().loadScene(screen::kUi, engine::LoadMode::Additive);
  InitPingPos();
}

void ManagerAdv::onEnable() { subscribeButtons<&ManagerAdv::AdvSceneBtn>(this, eventName::kBtnHandler); }
void ManagerAdv::onDisable() { unsubscribeButtons<&ManagerAdv::AdvSceneBtn>(this, eventName::kBtnHandler); }

engine::Object* ManagerAdv::icon(int level) const {
  if (level >= 1 && level <= int(LevelIcons.size()) && LevelIcons[level - 1]) return LevelIcons[level - 1];
  engine().log().error("ManagerAdv on \"" + object().path() + "\": no level icon for level " + std::to_string(level) +
                       " (LevelIcons needs " + std::to_string(kLevelCount) + " icons in level order in AdvScene.json)");
  return nullptr;
}

void ManagerAdv::InitPingPos() {
  // The loop runs upwards and a later open level overwrites an earlier one, so states 2, 1, 1, 0
  // with the rest locked end with 3. It stays -1 when no level is open.
  int openLevel = -1;
  auto& prefs = engine().prefs();
  for (int n = 1; n <= kLevelCount; ++n) {
    std::int32_t s = prefs.getInt(numbered(key::kLevel, n));
    if (levelstate::isOpen(s)) {
      openLevel = n;
      showMark(n, nullptr);
      continue;
    }
    engine::Object* o = icon(n);
    if (!o) continue;
    if (levelstate::isLocked(s)) {
      if (auto* b = o->get<engine::Button>()) b->interactable = false;
      showMark(n, &LockMark);
    } else {
      if (auto* img = o->get<engine::Image>()) img->color = WonColor;
      showMark(n, &WonMark);
    }
  }
  if (openLevel >= 1) SetPingPos(openLevel);
  else showPreview(StaticMes::InWhichLevel());
}

void ManagerAdv::showMark(int level, const engine::Picture* mark) {
  // Only the upper bound is checked, so level must be at least 1. A short list or an empty entry
  // leaves that level without a mark.
  engine::Image* m = level - 1 < int(LevelMarks.size()) ? LevelMarks[level - 1] : nullptr;
  if (!m) return;
  if (mark) m->picture = *mark;
  show(&m->object(), mark != nullptr);
}

void ManagerAdv::SetPingPos(int level) {
  engine::Object* o = icon(level);
  // Leaving before the first change keeps marker, chosen level and preview in agreement when the
  // icon is missing; icon() has already logged it.
  if (!o) return;
  engine::Vec2 p = o->rect().anchoredPosition();
  // An icon anchored at (120, -40) puts the marker at (120, 35).
  if (LevelPing) LevelPing->rect().setAnchoredPosition({p.x, p.y + kMarkerRise});
  StaticMes::SetInWhichLevel(level);
  showPreview(level);
}

void ManagerAdv::showPreview(int level) {
  if (level < 1 || level > kLevelCount) {
    show(Preview.Root, false);
    return;
  }
  // The preview is rebuilt on each choice, but the team is read from the store just the first time
  // a valid level is shown.
  if (!team_) team_ = readTeam(engine().prefs(), engine().log());
  Preview.Show(previewLevel(engine().prefs(), level, *team_), *team_);
}

void ManagerAdv::AdvSceneBtn(engine::Object* buttonObj, const std::string& buttonName) {
  routeButton(*this, kRoutes, buttonObj, buttonName);
}

void ManagerAdv::chooseLevel(engine::Object* buttonObj) {
  StaticMes::SoundShow(cue::kClick);
  std::string name = buttonObj ? buttonObj->name() : std::string();
  auto n = slotNumber(name, kIconPrefix);
  if (!n || *n < 1 || *n > kLevelCount) {
    engine().log().error("level icon \"" + name + "\" carries no level number 1.." + std::to_string(kLevelCount) +
                         " after its five-character prefix; name the icons Level1..Level10");
    return;
  }
  SetPingPos(*n);
  StaticMes::TalvoCallSendEvent(ev::kChangeChooseLevel, numbered(ev::val::kToLevelPrefix, *n));
}

void ManagerAdv::challenge() {
  StaticMes::SoundShow(cue::kClick);
  // The check comes before the event, so a press without a network is not counted as a battle
  // start.
  if (!StaticMes::PingNetAddress()) {
    engine().loadScene(screen::kStart);
    return;
  }
  StaticMes::TalvoCallSendEvent(ev::kBattleStart, numbered(ev::val::kLevelPrefix, StaticMes::InWhichLevel()));
  engine().loadScene(screen::kBattle);
}

}  // namespace game
