/*
 * Turns button presses on the hero screen into panel changes and stored upgrades. PetSceneBtn
 * sends a press either to Upgrade or through kRoutes to a handler. HeroIndex, EquipIndex and Mes
 * carry the selection from one press to the next: OpenBox sets the hero and loads its record,
 * OpenEquip picks a piece of that record, and Upgrade and PlaceFighter act on what was picked.
 * Changes are written to the store first and then read back, so the labels follow stored values.
 * ShowAffordable and Upgrade both ask planUpgrade, which keeps a button's look in line with its
 * press.
 */
#include "game/screens/heroes/ManagerNinja.h"
#include "game/screens/heroes/HeroNames.h"

#include <algorithm>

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
#include "game/screens/heroes/FighterTeam.h"
#include "game/screens/heroes/HeroScreenNames.h"
#include "game/screens/heroes/UpgradeOffer.h"
#include "game/screens/hub/HubNames.h"
#include "game/screens/hub/ManagerUi.h"
#include "game/services/PurchaseService.h"

namespace game {

namespace btn = heroscreen::btn;

namespace {
// Entry n - 1 of a picture list; an empty picture when the list is short or n is not 1..size.
engine::Picture pictureOf(const std::vector<engine::Picture>& list, int n) {
  // The test n >= 1 comes first, so 0 or a negative number never reaches the unsigned cast or the
  // index n - 1.
  return n >= 1 && std::size_t(n) <= list.size() ? list[n - 1] : engine::Picture{};
}
}  // namespace

// The upgrade buttons are absent here because PetSceneBtn looks them up among the offers before it
// tries these routes.
const ButtonRoute<ManagerNinja> ManagerNinja::kRoutes[] = {
    {btn::kBoxBtn, &ManagerNinja::OpenBox},
    {btn::kDetailCloseBtn, &ManagerNinja::CloseDetail},
    {btn::kEquipBtn, &ManagerNinja::OpenEquip},
    {btn::kEquipCloseBtn, &ManagerNinja::CloseEquip},
    {btn::kTeamSetBtn, &ManagerNinja::OpenTeam},
    {btn::kBattleBtn, &ManagerNinja::PlaceFighter},
    {btn::kBattlePanelCloseBtn, &ManagerNinja::CloseTeam},
};

// The quoted names are the keys looked for in the scene file, so renaming one means changing the
// scene file with it.
void ManagerNinja::describe(engine::Fields<ManagerNinja>& f) {
  f.record("TeamSet", &ManagerNinja::TeamSet, TeamDetail::describe);
  f.record("heroDetails", &ManagerNinja::heroDetails, HeroDetail::describe);
  f.record("BoxsSetting", &ManagerNinja::BoxsSetting, HeroBox::describe);
  f.record("equipDetais", &ManagerNinja::equipDetais, EquipDetail::describe);
  // Read here rather than with Fields::pictures, which does not compile for a member list
  // yet; the same format: a list of picture paths, a missing one kept as an empty entry.
  f.custom("EquipPics", [](ManagerNinja& m, const engine::Json& v, engine::BindContext& ctx) {
    if (!v.is_array()) return ctx.error("expected a list of picture paths");
    // Position carries the meaning: slot s reads entry s - 1. With a path, a null and a path, slot
    // 3 still finds its picture at entry 2; dropping the null would shift it to slot 2.
    for (auto& p : v)
      m.EquipPics.push_back(p.is_string() ? ctx.resources().picture(p.get<std::string>()) : engine::Picture{});
  });
}

// HeroPics has to be filled here, because BuildRoster takes the box pictures from it in onStart.
void ManagerNinja::onCreate() {
  StaticMes::SoundShow(cue::kNormalMusic);
  engine().loadScene(heroscreen::kHubScene, engine::LoadMode::Additive);
  auto pics = StaticMes::LoadHeroImage(0);
  HeroPics.insert(HeroPics.end(), pics.begin(), pics.end());
}

void ManagerNinja::onStart() {
  BuildRoster();
  managerUi = engine().findComponent<ManagerUi>();
  for (engine::Object* panel : {heroDetails.HeroDetailPanel, equipDetais.EquipPanel})
    if (panel) findUpgradeButtons(*panel);
}

// Walks the whole subtree and records objects that have both a BtnHan and a Button and whose
// BtnName belongs to an offer. The price label's colour is saved now, before ShowAffordable can
// repaint it; saved later, the shortage colour could be kept as the label's own.
void ManagerNinja::findUpgradeButtons(engine::Object& o) {
  auto* han = o.get<BtnHan>();
  auto* button = o.get<engine::Button>();
  if (const UpgradeOffer* offer = han && button ? findUpgradeOffer(han->BtnName) : nullptr) {
    engine::Object* priceObj = o.find(heroscreen::kUpgradePriceLabel);
    auto* price = priceObj ? priceObj->get<engine::Text>() : nullptr;
    upgradeButtons_.push_back({offer, button, price, price ? price->color : engine::Color::white()});
  }
  for (const auto& child : o.children()) findUpgradeButtons(*child);
}

void ManagerNinja::onEnable() {
  subscribeButtons<&ManagerNinja::PetSceneBtn>(this, eventName::kBtnHandler);
  // A purchase made in the hub's shop over this screen can make an upgrade affordable.
  PurchaseService::of(engine()).listen(this, [this](PurchaseOutcome, const std::string&) { ShowAffordable(); });
}
// Undoes both registrations of onEnable. The purchase listener captures this, so it must not
// outlive the component.
void ManagerNinja::onDisable() {
  unsubscribeButtons<&ManagerNinja::PetSceneBtn>(this, eventName::kBtnHandler);
  PurchaseService::of(engine()).stopListening(this);
}

// Fills the boxes with owned heroes first, then the others, both ascending. With heroes 2 and 5
// owned, boxes 1 and 2 show 2 and 5, box 3 shows hero 1 and box 4 hero 3. TrueOrder and
// readyBoxes_ are appended to, not cleared, so a second call would list heroes twice.
void ManagerNinja::BuildRoster() {
  auto& prefs = engine().prefs();
  for (int n = 1; n <= kHeroCount; ++n)
    if (isOwnedRecord(prefs.getString(numbered(key::kHero, n)))) TrueOrder.push_back(n);
  for (int n : TrueOrder) engine().log().info(std::to_string(n));
  std::vector<int> toWin;  // the heroes not owned, in order: the locked boxes show them
  for (int n = 1; n <= kHeroCount; ++n)
    if (std::find(TrueOrder.begin(), TrueOrder.end(), n) == TrueOrder.end()) toWin.push_back(n);
  for (int i = 0; i < kHeroCount; ++i) {
    bool open = std::size_t(i) < TrueOrder.size();
    BoxsSetting.SetActive(i, open);
    if (open && std::size_t(i) < BoxsSetting.IconsImg.size() && BoxsSetting.IconsImg[i])
      BoxsSetting.IconsImg[i]->picture = pictureOf(HeroPics, TrueOrder[i]);
    if (open) {
      HeroRecord record = HeroRecord::read(prefs, TrueOrder[i]);
      BoxsSetting.ShowOwned(i, TrueOrder[i], record.damaged() ? std::string("?") : std::to_string(record.level()));
    } else if (std::size_t(i - TrueOrder.size()) < toWin.size()) {
      // This branch has i at or above TrueOrder.size(), so the unsigned subtraction cannot wrap.
      // With two owned heroes, i = 2 gives toWin[0].
      int hero = toWin[std::size_t(i) - TrueOrder.size()];
      if (BoxsSetting.ShowToWin(i, hero, pictureOf(HeroPics, hero), prefs.getInt(numbered(key::kBag, hero))))
        readyBoxes_.push_back(i + 1);
    }
  }
}

// Needs HeroIndex set beforehand. Refreshes Mes, the detail panel and the button looks together,
// so it serves both opening a hero and showing the result of an upgrade.
void ManagerNinja::LoadCurrentRecord() {
  HeroRecord record = HeroRecord::read(engine().prefs(), HeroIndex);
  // The message is taken before the record is moved into Mes, since a moved-from record can no
  // longer be relied on.
  if (record.damaged()) reportOnce(record.damageMessage());
  Mes = std::move(record);
  heroDetails.HeroInit(*Mes);
  ShowAffordable();
}

// Takes no payment: Upgrade deducts the price in the same transaction. The raised text is built
// from Mes but stored under HeroIndex, so the two must belong to the same hero, as
// LoadCurrentRecord leaves them.
bool ManagerNinja::WriteInHeroMes(int field) {
  if (!Mes || HeroIndex < 1) return false;
  std::optional<std::string> text = Mes->raised(field);
  if (!text) return false;
  engine().prefs().setString(numbered(key::kHero, HeroIndex), *text);
  return true;
}

void ManagerNinja::PetSceneBtn(engine::Object* buttonObj, const std::string& buttonName) {
  if (const UpgradeOffer* offer = findUpgradeOffer(buttonName)) return Upgrade(*offer);
  routeButton(*this, kRoutes, buttonObj, buttonName);
}

void ManagerNinja::OpenBox(engine::Object* button) {
  // A hero whose pieces are all in the bag is won there: its box leads to the bag.
  if (std::optional<int> box = slotOf(button, kHeroCount);
      box && std::find(readyBoxes_.begin(), readyBoxes_.end(), *box) != readyBoxes_.end() && managerUi) {
    // The hub's own handler is called with no button object, only the name of its bag button.
    managerUi->UiSceneBtn(nullptr, hubbtn::kBagBtn);
    return;
  }
  StaticMes::SoundShow(cue::kClick);
  // The count is now the number of owned heroes, so a locked box that is not ready yields nullopt
  // and opens nothing. With 5 owned, "Box7" stops here.
  std::optional<int> k = slotOf(button, int(TrueOrder.size()));
  if (!k) return;
  HeroIndex = TrueOrder[*k - 1];
  LoadCurrentRecord();
  heroDetails.setHeroPic(pictureOf(HeroPics, HeroIndex));
  setLabel(heroDetails.Name, heroName(HeroIndex));
  show(heroDetails.HeroDetailPanel, true);
  StaticMes::TalvoCallSendEvent(numbered(ev::kOpenRoleBox, HeroIndex), ev::kOne);
}

void ManagerNinja::CloseDetail(engine::Object*) {
  StaticMes::SoundShow(cue::kClick);
  show(heroDetails.HeroDetailPanel, false);
}

void ManagerNinja::OpenEquip(engine::Object* button) {
  StaticMes::SoundShow(cue::kClick);
  if (!Mes) return;
  std::optional<int> slot = slotOf(button, kEquipSlots);
  if (!slot) return;
  // EquipIndex must be set before ShowAffordable, which prices the equipment buttons for the piece
  // it names.
  EquipIndex = *slot;
  equipDetais.InitEquipPanel(EquipIndex, *Mes, pictureOf(EquipPics, EquipIndex));
  ShowAffordable();
  show(equipDetais.EquipPanel, true);
  StaticMes::TalvoCallSendEvent(numbered(ev::kOpenEquipBox, EquipIndex), ev::kOne);
}

void ManagerNinja::CloseEquip(engine::Object*) {
  StaticMes::SoundShow(cue::kClick);
  show(equipDetais.EquipPanel, false);
}

// Asks planUpgrade for a verdict first; every outcome but Done returns from the switch before
// anything is stored. After that the order matters: note the old label values, store, reload,
// redraw, and show the toast last with the noted values.
void ManagerNinja::Upgrade(const UpgradeOffer& offer) {
  // With no piece opened EquipIndex is 0, which planUpgrade rejects for an equipment offer, so the
  // level field cannot be raised by mistake.
  int field = offer.target == UpgradeTarget::Level ? kLevelField : EquipIndex;
  auto& prefs = engine().prefs();
  UpgradePlan plan = planUpgrade(offer, Mes ? &*Mes : nullptr, field, prefs.getInt(offer.currencyKey));
  switch (plan.outcome) {
    case UpgradeOutcome::Nothing:
      StaticMes::SoundShow(cue::kClick);
      return;
    case UpgradeOutcome::Damaged:
      StaticMes::SoundShow(cue::kClick);
      tip(heroscreen::tip::kDamaged);
      return;
    case UpgradeOutcome::AtTop:
      StaticMes::SoundShow(cue::kClick);
      tip(offer.topTip);
      return;
    case UpgradeOutcome::Short:
      // Where the missing currency is bought, under the tip that says what is missing (the
      // hub's shop button plays the "Click").
      if (managerUi)
        managerUi->UiSceneBtn(nullptr, offer.coins ? hubbtn::kCoinChargeBtn : hubbtn::kDiaChargeBtn);
      else
        StaticMes::SoundShow(cue::kClick);
      tip(offer.shortageTip);
      StaticMes::TalvoCallSendEvent(offer.failureEvent, offer.failureValue);
      return;
    case UpgradeOutcome::Done:
      break;
  }
  StaticMes::SoundShow(cue::kGift);
  // Must precede UpdateMoney and LoadCurrentRecord, which rewrite the labels whose old values are
  // wanted here.
  ValueWatch before = watchValues(upgradeValues());
  prefs.transaction([&] {
    prefs.setInt(offer.currencyKey, plan.balanceAfter);
    WriteInHeroMes(field);
  });
  if (managerUi) managerUi->UpdateMoney();
  // WriteInHeroMes leaves Mes at the old values, so the reload has to come before Mes->level() and
  // InitEquipPanel below.
  LoadCurrentRecord();
  // The roster card behind the panel shows the new level too.
  auto box = std::find(TrueOrder.begin(), TrueOrder.end(), HeroIndex);
  if (offer.target == UpgradeTarget::Level && box != TrueOrder.end())
    BoxsSetting.ShowOwned(int(box - TrueOrder.begin()), HeroIndex, std::to_string(Mes->level()));
  if (offer.target == UpgradeTarget::Equipment)
    equipDetais.InitEquipPanel(EquipIndex, *Mes, pictureOf(EquipPics, EquipIndex));
  if (managerUi) managerUi->ShowToast(offer.successTip, before);
  StaticMes::TalvoCallSendEvent(offer.successEvent, ev::kOne);
}

// Runs the same plan a press would run, but uses only its outcome, so nothing is spent or stored.
void ManagerNinja::ShowAffordable() {
  auto& prefs = engine().prefs();
  for (UpgradeButton& u : upgradeButtons_) {
    int field = u.offer->target == UpgradeTarget::Level ? kLevelField : EquipIndex;
    UpgradeOutcome outcome = planUpgrade(*u.offer, Mes ? &*Mes : nullptr, field, prefs.getInt(u.offer->currencyKey)).outcome;
    // The other refusals, no opened hero or piece and a damaged record, do not mark the button
    // unavailable.
    u.button->unavailable = outcome == UpgradeOutcome::Short || outcome == UpgradeOutcome::AtTop;
    engine::Color price = outcome == UpgradeOutcome::Short ? kShortPriceColor : u.priceColor;
    if (u.price && !(u.price->color == price)) {
      u.price->color = price;
      u.price->touch();
    }
  }
}

// Lists the labels of both panels whichever upgrade is made; the currency labels join only when
// the hub was found.
std::vector<engine::Text*> ManagerNinja::upgradeValues() const {
  const HeroDetail& d = heroDetails;
  const EquipDetail& e = equipDetais;
  std::vector<engine::Text*> v = {d.Level,  d.Attack,    d.HP,      d.Force,      d.CoinCost, d.DiaCost,
                                  e.Rank,   e.Property,  e.Rank2,   e.Property2,  e.CoinCost, e.DiaCost};
  v.insert(v.end(), d.EquipsRank.begin(), d.EquipsRank.end());
  if (managerUi) v.insert(v.end(), {managerUi->CoinText, managerUi->DiaText});
  return v;
}

// Reads the team from the store each time, so after PlaceFighter it shows what was actually saved.
// A hero number without a picture gives an empty one, which SetTeam draws fully transparent.
void ManagerNinja::ShowFighters() {
  FighterTeam team = FighterTeam::read(engine().prefs());
  for (const std::string& p : team.problems()) reportOnce(p);
  TeamSet.SetTeam(pictureOf(HeroPics, team.hero(1)), pictureOf(HeroPics, team.hero(2)),
                  pictureOf(HeroPics, team.hero(3)));
}

void ManagerNinja::OpenTeam(engine::Object*) {
  StaticMes::SoundShow(cue::kClick);
  ShowFighters();
  // HeroIndex survives closing the detail panel, so the hint names the hero opened last even when
  // that panel is hidden.
  setLabel(TeamSet.Hint, HeroIndex < 1 ? std::string(heroscreen::text::kPickHeroFirst)
                                       : heroscreen::text::kPlaceHero + heroName(HeroIndex));
  show(TeamSet.TeamPanel, true);
  StaticMes::TalvoCallSendEvent(ev::kOpenTeamSetPanel, ev::kOne);
}

void ManagerNinja::PlaceFighter(engine::Object* button) {
  // Every press is counted, also one that changes nothing.
  StaticMes::TalvoCallSendEvent(ev::kChangeTeamRole, ev::kOne);
  StaticMes::SoundShow(cue::kClick);
  // Without an opened hero there is nobody to place: the slots keep hero numbers 1 to 12.
  if (HeroIndex < 1) return;
  std::optional<int> slot = slotOf(button, kFighterSlots);
  if (!slot) return;
  auto& prefs = engine().prefs();
  // The new team is worked out from the stored one rather than from the pictures on screen, then
  // applied to the store before ShowFighters reads it again.
  FighterTeam::apply(prefs, FighterTeam::read(prefs).place(HeroIndex, *slot));
  ShowFighters();
}

void ManagerNinja::CloseTeam(engine::Object*) {
  StaticMes::SoundShow(cue::kClick);
  show(TeamSet.TeamPanel, false);
}

// "Box12" gives 12, which passes for a count of 12 but is logged and refused for a count of 5. A
// null button counts as an empty name and is refused too.
std::optional<int> ManagerNinja::slotOf(engine::Object* button, int count) {
  std::string name = button ? button->name() : std::string();
  std::optional<int> n = slotNumber(name);
  if (n && *n >= 1 && *n <= count) return n;
  reportOnce("hero screen: the button \"" + name + "\" carries no number 1 to " + std::to_string(count) +
             " from its fourth character on; name it like \"Box1\", \"Eqp1\" or \"Pos1\" (press ignored)");
  return std::nullopt;
}

void ManagerNinja::tip(const std::string& text) {
  if (managerUi) managerUi->ShowTip(text);
}

// The full text is the key, as insert reports true only for a line not yet in the set; the same
// fault with a different number in it is logged separately.
void ManagerNinja::reportOnce(const std::string& line) {
  if (reported_.insert(line).second) engine().log().error(line);
}

}  // namespace game
