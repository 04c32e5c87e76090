/*
 * Runs the bag screen: it lists the sound counters of at least 1, shows the detail of a pressed
 * slot and carries out the use of that item. UpdateNum builds TrueOrder, which maps display slots
 * to item numbers; OpenBox turns a slot into BoxIndex through it, and Use works from BoxIndex
 * alone. The decision comes from planBagUse, while the store writes, sounds, tips and events
 * happen here. The hub overlay's ManagerUi shows tips and money, and the screen still works when
 * it is not found.
 */
#include "game/screens/bag/ManagerBag.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/audio/Cues.h"
#include "game/core/Analytics.h"
#include "game/core/BtnHan.h"
#include "game/core/EEEvent.h"
#include "game/core/Feedback.h"
#include "game/core/Keys.h"
#include "game/core/Show.h"
#include "game/core/StaticMes.h"
#include "game/screens/bag/BagCounter.h"
#include "game/screens/bag/BagNames.h"
#include "game/screens/bag/BagUse.h"
#include "game/screens/bag/BoxRates.h"
#include "game/screens/heroes/HeroNames.h"
#include "game/rules/HeroRecord.h"
#include "game/screens/hub/ManagerUi.h"
#include "game/screens/hub/ScreenNames.h"

namespace game {

using namespace bagscreen;

namespace {
// Entry n - 1 of a picture list; an empty picture when n is not 1..size.
engine::Picture pictureOf(const std::vector<engine::Picture>& list, int n) {
  return n >= 1 && std::size_t(n) <= list.size() ? list[n - 1] : engine::Picture{};
}
const char* introOf(int item) {
  if (item < kCoinBox) return label::kIntroHero;
  return item == kCoinBox ? label::kIntroCoinBox : label::kIntroDiamondBox;
}
}  // namespace

const ButtonRoute<ManagerBag> ManagerBag::kRoutes[] = {
    {btn::kBoxBtn, &ManagerBag::OpenBox},
    {btn::kBagDetailCloseBtn, &ManagerBag::CloseDetail},
    {btn::kUseBtn, &ManagerBag::Use},
};

void ManagerBag::describe(engine::Fields<ManagerBag>& f) {
  f.records("Boxs", &ManagerBag::Boxs, BoxsContent::describe);
  f.ref("BagDetail", &ManagerBag::BagDetail);
  f.ref("PropImage", &ManagerBag::PropImage);
  f.ref("OwnText", &ManagerBag::OwnText);
  f.ref("Intro", &ManagerBag::Intro);
  f.ref("PropName", &ManagerBag::PropName);
  f.ref("EmptyText", &ManagerBag::EmptyText);
}

void ManagerBag::onCreate() {
  engine().loadScene(screen::kUi, engine::LoadMode::Additive);
  auto pics = StaticMes::LoadHeroImage(1);
  PropPic.insert(PropPic.end(), pics.begin(), pics.end());
  // Comes after the pictures are loaded, because the slots take theirs from PropPic.
  UpdateNum();
}

void ManagerBag::onStart() { MaUi = engine().findComponent<ManagerUi>(); }

void ManagerBag::onEnable() { subscribeButtons<&ManagerBag::BagSceneBtn>(this, eventName::kBtnHandler); }
void ManagerBag::onDisable() { unsubscribeButtons<&ManagerBag::BagSceneBtn>(this, eventName::kBtnHandler); }

std::int32_t ManagerBag::Held(int item, bool* sound) {
  BagCount c = readBagCounter(engine().prefs(), item);
  // Counters are read again after each use, so a bad one would otherwise log the same line many
  // times.
  if (!c.sound()) reportOnce(c.problem);
  if (sound) *sound = c.sound();
  return c.count;
}

void ManagerBag::UpdateNum() {
  TrueOrder.clear();
  std::vector<std::int32_t> counts;
  for (int n = 1; n <= kScannedItems; ++n) {
    bool sound = true;
    std::int32_t c = Held(n, &sound);
    // A count under an item number past 14 has no picture and no use: it is not listed.
    if (sound && c >= 1) {
      // TrueOrder and counts grow together and share an index. With Bag2 at 60, Bag5 at 0 and
      // Bag13 at 1, TrueOrder is 2, 13 and the second slot shows item 13.
      TrueOrder.push_back(n);
      counts.push_back(c);
    }
  }
  for (std::size_t i = 0; i < Boxs.size(); ++i) {
    BoxsContent& slot = Boxs[i];
    bool open = i < TrueOrder.size();
    slot.initBox(open);
    if (!open) continue;
    if (slot.IconSprite) slot.IconSprite->picture = pictureOf(PropPic, TrueOrder[i]);
    if (slot.NumsText) slot.NumsText->setText(std::to_string(counts[i]));
    setLabel(slot.NameText, itemName(TrueOrder[i]));
  }
  show(EmptyText, TrueOrder.empty());
}

// Here order is an item number, not a slot position; the count is read afresh from the store.
void ManagerBag::SetDetail(int order) {
  if (PropImage) PropImage->picture = pictureOf(PropPic, order);
  if (OwnText) OwnText->setText(label::kOwnOpen + std::to_string(Held(order)) + label::kOwnClose);
  if (Intro) Intro->setText(introOf(order));
  setLabel(PropName, itemName(order));
}

int ManagerBag::ProbabilityRandomRumber(std::span<const int> rate) { return drawRate(rate, engine().random()); }

void ManagerBag::BagSceneBtn(engine::Object* buttonObj, const std::string& buttonName) {
  routeButton(*this, kRoutes, buttonObj, buttonName);
}

void ManagerBag::OpenBox(engine::Object* button) {
  StaticMes::SoundShow(cue::kClick);
  auto k = button ? slotNumber(button->name()) : std::nullopt;
  if (!k || *k < 1 || std::size_t(*k) > TrueOrder.size()) {
    // Only open slots are pressable, so this is a layout fault.
    engine().log().warn(std::string(btn::kBoxBtn) + " \"" + (button ? button->path() : std::string("?")) +
                        "\" is not an open slot: name the slot buttons Box1 to Box20 in display order");
    return;
  }
  // Keeping the item number rather than the slot matters: when an item runs out, later items move
  // up a slot, but BoxIndex still names the same item.
  BoxIndex = TrueOrder[*k - 1];
  SetDetail(BoxIndex);
  show(BagDetail, true);
  StaticMes::TalvoCallSendEvent(ev::kOpenBagItem, ev::val::kBagPrefix + std::to_string(BoxIndex));
}

void ManagerBag::CloseDetail(engine::Object*) {
  StaticMes::SoundShow(cue::kClick);
  show(BagDetail, false);
}

void ManagerBag::Consume(std::int32_t held, std::int32_t m) {
  StaticMes::SoundShow(cue::kGift);
  // Must be written before the two refreshes below, which read the store again. The plan only
  // consumes what is held, so 60 pieces less 50 leaves 10 and the result never falls below 0.
  engine().prefs().setInt(numbered(key::kBag, BoxIndex), held - m);
  SetDetail(BoxIndex);
  UpdateNum();
}

void ManagerBag::Use(engine::Object*) {
  if (BoxIndex < 1 || BoxIndex > kBagItems) {
    // The use button sits on the detail panel, so nothing chosen means nothing to use.
    StaticMes::SoundShow(cue::kClick);
    return;
  }
  auto& prefs = engine().prefs();
  std::int32_t held = Held(BoxIndex);
  std::optional<HeroRecord> record;
  if (isHeroPiece(BoxIndex)) record = HeroRecord::load(prefs, BoxIndex, engine().log());
  BagUsePlan plan = planBagUse(BoxIndex, held, record ? &*record : nullptr);

  // Taken before Consume, which already rewrites OwnText; the toast needs the values from before
  // the change.
  ValueWatch before = watchValues({OwnText, MaUi ? MaUi->CoinText : nullptr, MaUi ? MaUi->DiaText : nullptr});
  // The item taken, the hero changed and the box's pay are one action in the store.
  engine::PrefStore::Transaction action(prefs);
  // Consume plays its own sound, so a press gives either the gift sound or the click, not both.
  if (plan.consume > 0) Consume(held, plan.consume);
  else StaticMes::SoundShow(cue::kClick);

  std::string tipText = plan.tip;
  if (!plan.record.empty()) prefs.setString(numbered(key::kHero, BoxIndex), plan.record);
  if (plan.box) {
    std::int32_t amount = boxPay(*plan.box, ProbabilityRandomRumber(kBoxRates));
    std::int64_t balance = prefs.getInt(plan.box->currencyKey);
    // The tip states the difference in the store, not the draw: a balance of 2147483000 with a pay
    // of 2000 is stored as 2147483647, so 647 is credited. The old balance must therefore be read
    // first.
    std::int64_t credited = addToCounter(prefs, engine().log(), plan.box->currencyKey, amount, "bag box") - balance;
    tipText = plan.box->tipBefore + std::to_string(credited) + plan.box->tipAfter;
  }
  action.commit();
  // A level-up needs no OK over the count it changed: it is a toast, the count counts down.
  if (plan.use == BagUseCase::UpgradeHero && MaUi) MaUi->ShowToast(tipText, before);
  else tip(tipText);
  if (plan.box && MaUi) MaUi->UpdateMoney();
  StaticMes::TalvoCallSendEvent(numbered(ev::kUseBagItem, BoxIndex), plan.eventValue);
}

void ManagerBag::tip(const std::string& text) {
  if (MaUi) MaUi->ShowTip(text);
}

void ManagerBag::reportOnce(const std::string& line) {
  // The insert succeeds only for a line not seen before. The line includes the stored value, so a
  // counter that changes to another bad value is reported again.
  if (reported_.insert(line).second) engine().log().error(line);
}

}  // namespace game
