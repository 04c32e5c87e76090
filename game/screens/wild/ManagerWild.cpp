#include "game/screens/wild/ManagerWild.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/audio/Cues.h"
#include "game/core/Analytics.h"
#include "game/core/BtnHan.h"
#include "game/core/EEEvent.h"
#include "game/core/Keys.h"
#include "game/core/StaticMes.h"
#include "game/screens/bag/BagCounter.h"
#include "game/screens/hub/ManagerUi.h"
#include "game/screens/hub/ScreenNames.h"
#include "game/screens/wild/WildNames.h"
#include "game/screens/wild/WildReward.h"

namespace game {

using namespace wildscreen;

const ManagerWild::Route ManagerWild::kRoutes[] = {
    {btn::kSearchBtn, &ManagerWild::Search},
    {btn::kConfirmBtn, &ManagerWild::Confirm},
};

void ManagerWild::describe(engine::Fields<ManagerWild>& f) {
  f.ref("RewardsPanel", &ManagerWild::RewardsPanel);
  f.ref("Icon", &ManagerWild::Icon);
  f.ref("NumText", &ManagerWild::NumText);
}

void ManagerWild::onCreate() {
  engine().loadScene(screen::kUi, engine::LoadMode::Additive);
  auto list = StaticMes::LoadHeroImage(1);
  pics.insert(pics.end(), list.begin(), list.end());
}

void ManagerWild::onStart() { maUi = engine().findComponent<ManagerUi>(); }

void ManagerWild::onEnable() { subscribeButtons<&ManagerWild::ParkSceneBtn>(this, eventName::kBtnHandler); }
void ManagerWild::onDisable() { unsubscribeButtons<&ManagerWild::ParkSceneBtn>(this, eventName::kBtnHandler); }

void ManagerWild::ParkSceneBtn(engine::Object* buttonObj, const std::string& buttonName) {
  for (const auto& r : kRoutes)
    if (buttonName == r.name) return (this->*r.handle)(buttonObj);
}

void ManagerWild::Search(engine::Object*) {
  StaticMes::TalvoCallSendEvent(ev::kSearchWildBtnClick, ev::kOne);
  auto& prefs = engine().prefs();
  std::int32_t today = engine().calendar().todayNumber();
  if (!wildSearchOpen(today, prefs.getInt(key::kLoginTime))) {
    StaticMes::SoundShow(cue::kClick);
    if (maUi) maUi->ShowTip(tip::kSearchTomorrow);
    return;
  }
  StaticMes::SoundShow(cue::kGift);
  WildReward r = wildReward(drawWildItem(engine().random()));
  engine().log().info(kIndexLog + std::to_string(r.item));
  // The item and the day of the search are one write: a search paid is a search used.
  prefs.transaction([&] {
    addToCounter(prefs, engine().log(), numbered(key::kBag, r.item), r.amount, "wild search");
    prefs.setInt(key::kLoginTime, today);
  });
  if (Icon && std::size_t(r.item) <= pics.size()) Icon->picture = pics[r.item - 1];
  if (NumText) NumText->setText(r.label);
  if (RewardsPanel) RewardsPanel->setVisible(true);
}

void ManagerWild::Confirm(engine::Object*) {
  StaticMes::TalvoCallSendEvent(ev::kReceiveWildSearchReward, ev::kOne);
  StaticMes::SoundShow(cue::kClick);
  if (RewardsPanel) RewardsPanel->setVisible(false);
}

}  // namespace game
