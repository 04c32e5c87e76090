/*
 * Runs the daily search. A button press reaches ParkSceneBtn, which routes it by name to Search or
 * Confirm. Search pays the reward and uses up the day in the store before the show starts, so the
 * Reveal routine and the countdown routine change widgets and nothing else. searches_ links the
 * presses to the reveal: a routine whose number is no longer current leaves its loop.
 */
#include "game/screens/wild/ManagerWild.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/audio/Cues.h"
#include "game/core/Analytics.h"
#include "game/core/BtnHan.h"
#include "game/core/EEEvent.h"
#include "game/core/Keys.h"
#include "game/core/Show.h"
#include "game/core/StaticMes.h"
#include "game/screens/bag/BagCounter.h"
#include "game/screens/heroes/HeroNames.h"
#include "game/screens/hub/ManagerUi.h"
#include "game/screens/hub/ScreenNames.h"
#include "game/screens/wild/WildNames.h"
#include "game/screens/wild/WildReward.h"

namespace game {

using namespace wildscreen;

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kSearchSeconds = 1.2;  // the magnifier's search before the find shows
constexpr int kSearchSteps = 36;        // 30 moves a second
// Keep kSearchSteps a multiple of this, or the magnifier stops partway round a circle.
constexpr int kStepsPerTurn = 18;       // two small circles
constexpr double kSearchRadius = 22;    // canvas units
}  // namespace

const ButtonRoute<ManagerWild> ManagerWild::kRoutes[] = {
    {btn::kSearchBtn, &ManagerWild::Search},
    {btn::kConfirmBtn, &ManagerWild::Confirm},
};

void ManagerWild::describe(engine::Fields<ManagerWild>& f) {
  f.ref("RewardsPanel", &ManagerWild::RewardsPanel);
  f.ref("Icon", &ManagerWild::Icon);
  f.ref("NumText", &ManagerWild::NumText);
  f.ref("ItemName", &ManagerWild::ItemName);
  f.ref("Title", &ManagerWild::Title);
  f.ref("Searching", &ManagerWild::Searching);
  f.ref("NextSearch", &ManagerWild::NextSearch);
}

void ManagerWild::onCreate() {
  engine().loadScene(screen::kUi, engine::LoadMode::Additive);
  auto list = StaticMes::LoadHeroImage(1);
  // Appending puts item n at entry n - 1 because pics is still empty here; anything added before
  // would shift the pictures.
  pics.insert(pics.end(), list.begin(), list.end());
}

void ManagerWild::onStart() { maUi = engine().findComponent<ManagerUi>(); }

void ManagerWild::onEnable() {
  subscribeButtons<&ManagerWild::ParkSceneBtn>(this, eventName::kBtnHandler);
  startRoutine(NextSearchClock());
}
void ManagerWild::onDisable() { unsubscribeButtons<&ManagerWild::ParkSceneBtn>(this, eventName::kBtnHandler); }

void ManagerWild::ParkSceneBtn(engine::Object* buttonObj, const std::string& buttonName) {
  routeButton(*this, kRoutes, buttonObj, buttonName);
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
  // Drawn once: the log, the payment and the box all use this r, so the player sees what was paid.
  WildReward r = wildReward(drawWildItem(engine().random()));
  engine().log().info(kIndexLog + std::to_string(r.item));
  // The item and the day of the search are one write: a search paid is a search used.
  prefs.transaction([&] {
    addToCounter(prefs, engine().log(), numbered(key::kBag, r.item), r.amount, "wild search");
    prefs.setInt(key::kLoginTime, today);
  });
  // wildReward() keeps the item at 1 or more, so item - 1 cannot wrap. With too few pictures the
  // icon keeps the one it had.
  if (Icon && std::size_t(r.item) <= pics.size()) Icon->picture = pics[r.item - 1];
  setLabel(ItemName, itemName(r.item));
  if (NumText) NumText->setText(r.label);
  show(RewardsPanel, true);
  showNextSearch();
  // The increment comes first, so the routine gets the number that is current now.
  startRoutine(Reveal(++searches_));
}

void ManagerWild::Confirm(engine::Object*) {
  StaticMes::TalvoCallSendEvent(ev::kReceiveWildSearchReward, ev::kOne);
  StaticMes::SoundShow(cue::kClick);
  // Makes a running reveal stale, so it stops circling at its next wake-up instead of playing on
  // in a hidden box.
  ++searches_;
  show(RewardsPanel, false);
}

// Circles the magnifier around its resting place, then shows the find. Step 0 lies 22 units from
// home along x, step 9 lies 22 units on the other side, and step 18 begins the second circle.
engine::Routine ManagerWild::Reveal(unsigned search) {
  showFound(false);
  engine::Vec2 home = Searching ? Searching->rect().anchoredPosition() : engine::Vec2{};
  for (int step = 0; step < kSearchSteps; ++step) {
    if (Searching) {
      double a = 2 * kPi * step / kStepsPerTurn;
      Searching->rect().setAnchoredPosition(
          home + engine::Vec2{float(kSearchRadius * std::cos(a)), float(kSearchRadius * std::sin(a))});
    }
    co_await engine::wait(kSearchSeconds / kSearchSteps);
    // Tested after the wait because a press can come while the routine is suspended. It breaks
    // rather than returns, so the magnifier is still put back home and the box is left in its
    // found state.
    if (search != searches_) break;
  }
  if (Searching) Searching->rect().setAnchoredPosition(home);
  showFound(true);
}

// The box while searching shows the magnifier under "Searching…"; once found, the item's
// picture frame, name and amount under "You found".
void ManagerWild::showFound(bool found) {
  if (Searching) Searching->setVisible(!found);
  if (Icon && Icon->object().parent()) Icon->object().parent()->setVisible(found);
  if (NumText) NumText->object().setVisible(found);
  if (ItemName) ItemName->object().setVisible(found);
  if (Title) Title->setText(found ? text::kFound : text::kSearching);
}

// Updates before the first wait, so the text is right at once. Reading the store and the clock on
// each pass also removes the countdown when midnight goes by on this screen.
engine::Routine ManagerWild::NextSearchClock() {
  for (;;) {
    showNextSearch();
    co_await engine::wait(1.0);
  }
}

void ManagerWild::showNextSearch() {
  if (!NextSearch) return;
  // Only a search used today opens at the next midnight; a stored day ahead of the clock
  // (the clock set back) keeps it closed for longer, and no countdown would be true then.
  const auto& calendar = engine().calendar();
  bool usedToday = engine().prefs().getInt(key::kLoginTime) == calendar.todayNumber();
  NextSearch->object().setVisible(usedToday);
  if (usedToday) NextSearch->setText(nextSearchText(calendar.localNow()));
}

}  // namespace game
