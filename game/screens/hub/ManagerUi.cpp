/*
 * Drives the hub overlay from stored state and button presses. The layout fills the fields bound
 * in describe, onCreate writes the stored values into them, and the listeners registered in
 * onEnable keep them current until onDisable. A press enters at UiSceneBtn, which tries the
 * navigation table first and then kButtons, whose handlers change panels, start a purchase, answer
 * a host's question or switch sound. The balance labels are read back from the store, and tier
 * labels and purchases share the tier number taken from an object's name, so labels, ids and
 * amounts depend on the same numbering.
 */
#include "game/screens/hub/ManagerUi.h"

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
#include "game/screens/hub/HubNames.h"
#include "game/screens/hub/HubNavigation.h"
#include "game/services/PurchaseService.h"
#include "game/rules/RechargeRules.h"
#include "game/screens/hub/ScreenNames.h"
#include "game/services/ShopPrices.h"

namespace game {

namespace {

void send(const char* name, const std::string& value = ev::kOne) { StaticMes::TalvoCallSendEvent(name, value); }

// The mute state the audio manager has, or will have once started (it reads the store).
bool muted(bool (*isOff)(), const char* key) {
  if (MusicOfMy::IfInited()) return isOff();
  // Only a stored 1 counts as muted; with another number the switch shows the sound as on.
  return engine::Engine::current()->prefs().getInt(key) == 1;
}

}  // namespace

// UiSceneBtn looks here only after findNavTarget found nothing, so a name that is also in
// kNavTargets would never reach its handler.
const ButtonRoute<ManagerUi> ManagerUi::kButtons[] = {
    {hubbtn::kTipBackBtn, &ManagerUi::tipBack},
    {hubbtn::kCoinChargeBtn, &ManagerUi::openCoinShop},
    {hubbtn::kDiaChargeBtn, &ManagerUi::openDiaShop},
    {hubbtn::kCloseRecharge, &ManagerUi::closeShops},
    {hubbtn::kRechargeBtn, &ManagerUi::recharge},
    {hubbtn::kQuestionYesBtn, &ManagerUi::answerYes},
    {hubbtn::kQuestionNoBtn, &ManagerUi::answerNo},
    {hubbtn::kMusicSwitchBtn, &ManagerUi::switchMusic},
    {hubbtn::kEffectSwitchBtn, &ManagerUi::switchEffect},
};

// Copies the rule table into the object. describe binds no field to RechargeNumList, so the layout
// cannot change the amounts.
ManagerUi::ManagerUi() : RechargeNumList(std::begin(kRechargeAmounts), std::end(kRechargeAmounts)) {}

// Binds each name used in the layout to its member; a renamed string needs the same change in the
// layout. The three record entries leave the binding of their inner fields to the describe of
// their own type.
void ManagerUi::describe(engine::Fields<ManagerUi>& f) {
  f.ref("PlayerName", &ManagerUi::PlayerName);
  f.ref("CoinText", &ManagerUi::CoinText);
  f.ref("DiaText", &ManagerUi::DiaText);
  f.ref("TipPanel", &ManagerUi::TipPanel);
  f.ref("TipText", &ManagerUi::TipText);
  f.refs("SceneBtns", &ManagerUi::SceneBtns);
  f.ref("RechargePanel", &ManagerUi::RechargePanel);
  f.ref("DiaRechargePanel", &ManagerUi::DiaRechargePanel);
  f.ref("CoinRechargePanel", &ManagerUi::CoinRechargePanel);
  f.strings("ProductIds", &ManagerUi::ProductIds);
  f.ref("LockPanelRoot", &ManagerUi::LockPanelRoot);
  f.ref("NavMarker", &ManagerUi::NavMarker);
  f.ref("Toast", &ManagerUi::Toast);
  f.record("MusicSwitch", &ManagerUi::MusicSwitch, SoundSwitch::describe);
  f.record("EffectSwitch", &ManagerUi::EffectSwitch, SoundSwitch::describe);
  f.record("Question", &ManagerUi::Question, QuestionBox::describe);
}

// Needs the layout references and ProductIds filled already. The prices are written here once from
// what is known now, and again by the listener of onEnable when the host's list arrives.
void ManagerUi::onCreate() {
  PlayerMesUpdate();
  UiPos();
  showSwitches();
  showAmounts();
  showPrices();
}

// Each registration here has its counterpart in onDisable. The callbacks capture this and the
// question service gets the address of a member, so a registration left behind would outlive the
// overlay it points to.
void ManagerUi::onEnable() {
  subscribeButtons<&ManagerUi::UiSceneBtn>(this, eventName::kBtnHandlerInUI);
  PurchaseService::of(engine()).listen(
      this, [this](PurchaseOutcome outcome, const std::string& currency) { showPurchaseOutcome(outcome, currency); });
  ShopPrices::of(engine()).listen(this, [this] { showPrices(); });
  engine::HostQuestions::of(engine()).setPanel(&Question);
}
void ManagerUi::onDisable() {
  unsubscribeButtons<&ManagerUi::UiSceneBtn>(this, eventName::kBtnHandlerInUI);
  PurchaseService::of(engine()).stopListening(this);
  ShopPrices::of(engine()).stopListening(this);
  engine::HostQuestions::of(engine()).withdrawPanel(&Question);
}

// ---- for the screen underneath --------------------------------------------------------------

void ManagerUi::ShowTip(const std::string& TipStr) {
  if (Toast) Toast->hideToast();
  if (TipText) TipText->setText(TipStr);
  show(TipPanel, true);
}

void ManagerUi::ShowToast(const std::string& TipStr, const ValueWatch& before) {
  if (!Toast) return ShowTip(TipStr);
  CloseTip();
  Toast->report(TipStr, before);
}

// Shows what the store holds, so a caller has to store a new balance before calling this.
void ManagerUi::UpdateMoney() {
  auto& p = engine().prefs();
  if (CoinText) CoinText->setText(std::to_string(p.getInt(key::kCoin)));
  if (DiaText) DiaText->setText(std::to_string(p.getInt(key::kDiamond)));
}

void ManagerUi::LockUi(bool isActive) { show(LockPanelRoot, isActive); }

void ManagerUi::PlayerMesUpdate() { UpdateMoney(); }

// Places the buttons by index, which is why SceneBtns has to keep the order of kNavTargets. Over
// the hero screen raisedNavButton gives 3: that button goes to y 175, the others to 150, and the
// marker to 175 - 30 = 145. Over a screen outside the table it gives -1, which matches no index,
// so all buttons are plain and the marker is hidden.
void ManagerUi::UiPos() {
  if (PlayerName) PlayerName->setText(engine().prefs().getString(key::kMyName));
  int raised = raisedNavButton(engine().activeSceneName());
  engine::Object* current = nullptr;
  for (int i = 0; i < int(SceneBtns.size()); ++i) {
    if (!SceneBtns[i]) continue;
    const NavLook& look = i == raised ? kNavCurrent : kNavPlain;
    auto& rect = SceneBtns[i]->rect();
    // Only the height is set; the horizontal place stays as the layout gave it.
    rect.setAnchoredPosition({rect.anchoredPosition().x, look.y});
    if (auto* face = SceneBtns[i]->get<engine::Image>()) face->color = look.face;
    if (i == raised) current = SceneBtns[i];
  }
  if (!NavMarker) return;
  // current is also null when the raised entry of SceneBtns is empty, and then there is no place
  // for the marker.
  show(NavMarker, current != nullptr);
  if (current) {
    engine::Vec2 at = current->rect().anchoredPosition();
    NavMarker->rect().setAnchoredPosition({at.x, at.y + kNavMarkerDy});
  }
}

void ManagerUi::CloseTip() { show(TipPanel, false); }

// ---- buttons --------------------------------------------------------------------------------

void ManagerUi::UiSceneBtn(engine::Object* buttonObj, const std::string& buttonName) {
  StaticMes::SoundShow(cue::kClick);
  if (const NavTarget* nav = findNavTarget(buttonName)) {
    if (!StaticMes::PingNetAddress()) {
      engine().loadScene(screen::kStart);
      return;
    }
    send(nav->event);
    engine().loadScene(nav->scene);
    return;
  }
  routeButton(*this, kButtons, buttonObj, buttonName);
}

void ManagerUi::tipBack(engine::Object*) {
  engine().log().info(hubtext::kTipClose);
  CloseTip();
}

// One shop at a time: the shop on screen is the one whose tiers are bought.
void ManagerUi::openCoinShop(engine::Object*) {
  // Remembered for shopOf, which falls back on it for a button outside both shop panels.
  isCoinOrDia = kCoinShop;
  show(DiaRechargePanel, false);
  show(RechargePanel, true);
  show(CoinRechargePanel, true);
  send(ev::kShowCoinChargePanel);
}

void ManagerUi::openDiaShop(engine::Object*) {
  isCoinOrDia = kDiaShop;
  show(CoinRechargePanel, false);
  show(RechargePanel, true);
  show(DiaRechargePanel, true);
  send(ev::kShowDiaChargePanel);
}

void ManagerUi::closeShops(engine::Object*) {
  for (engine::Object* o : {RechargePanel, DiaRechargePanel, CoinRechargePanel}) show(o, false);
  send(ev::kCloseChargePanel);
}

// Climbs from the button itself through its parents until it meets one of the shop panels, so the
// panel that holds the button decides and not the shop opened last. A null button goes straight to
// the fallback.
std::int32_t ManagerUi::shopOf(engine::Object* buttonObj) const {
  for (engine::Object* o = buttonObj; o; o = o->parent()) {
    if (o == CoinRechargePanel) return kCoinShop;
    if (o == DiaRechargePanel) return kDiaShop;
  }
  return isCoinOrDia;
}

void ManagerUi::recharge(engine::Object* buttonObj) {
  int tier = buttonObj ? rechargeTier(buttonObj->name()) : 0;
  // Tiers count from 1 and 0 means that the name holds none. Both lists are checked because the
  // tier indexes them below: with 9 product ids, tier 9 reads ProductIds[8] and a tier 10 would
  // read past the end.
  if (tier == 0 || tier > int(ProductIds.size()) || tier > int(RechargeNumList.size())) {
    engine().log().warn("RechargeBtn \"" + (buttonObj ? buttonObj->path() : std::string("?")) +
                        "\": no tier 1..9 with a product id and an amount; the object name must end in the tier");
    return;
  }
  std::int32_t shop = shopOf(buttonObj);
  // Reached by a button outside both panels while neither shop has been opened yet.
  if (shop == kNoShop) {
    engine().log().warn("RechargeBtn pressed with no shop opened on this overlay: nothing is bought");
    return;
  }
  // Computed by the same function as the label in showAmounts, so the player is credited the
  // number shown on the tier.
  ReChargeNum = rechargeAmount(RechargeNumList, tier, shop);
  PurchaseService::of(engine()).buy(ProductIds[tier - 1], shop == kCoinShop ? key::kCoin : key::kDiamond, tier,
                                    ReChargeNum);
  // Counts the press and not a sale: it is sent whatever came of the request to buy.
  send(ev::kChargeBtnClick);
}

// currency matters only for WouldNotFit, where anything but the coin key gets the diamond text.
// The labels are refreshed after each outcome, which changes nothing on screen when the balance
// stayed the same.
void ManagerUi::showPurchaseOutcome(PurchaseOutcome outcome, const std::string& currency) {
  switch (outcome) {
    case PurchaseOutcome::Credited: ShowTip(hubtext::kPurchaseSucceed); break;
    case PurchaseOutcome::CreditedNotSaved: ShowTip(hubtext::kPurchaseNotSaved); break;
    case PurchaseOutcome::Pending: ShowTip(hubtext::kPurchasePending); break;
    case PurchaseOutcome::Failed: ShowTip(hubtext::kPurchaseFailed); break;
    case PurchaseOutcome::WouldNotFit:
      ShowTip(currency == key::kCoin ? hubtext::kPurchaseNoRoomCoins : hubtext::kPurchaseNoRoomDiamonds);
      break;
  }
  UpdateMoney();
}

void ManagerUi::forEachTierLabel(const char* labelPath,
                                 const std::function<void(int tier, std::int32_t shop, engine::Text&)>& fn) {
  // A missing panel is skipped, so a layout with one shop still works. Only direct children of a
  // panel are taken as tiers; a tier object nested deeper would keep its layout texts.
  for (auto [shop, kind] : {std::pair{CoinRechargePanel, kCoinShop}, std::pair{DiaRechargePanel, kDiaShop}}) {
    if (!shop) continue;
    for (const auto& tierObj : shop->children()) {
      int tier = rechargeTier(tierObj->name());
      engine::Object* labelObj = tierObj->find(labelPath);
      auto* label = labelObj ? labelObj->get<engine::Text>() : nullptr;
      // Children without a tier in their name, such as decoration, and tiers without a text at
      // this path are passed over silently.
      if (tier != 0 && label) fn(tier, kind, *label);
    }
  }
}

void ManagerUi::showAmounts() {
  forEachTierLabel(hubtext::kTierAmountLabel, [&](int tier, std::int32_t shop, engine::Text& label) {
    std::int32_t amount = rechargeAmount(RechargeNumList, tier, shop);
    // Without an amount above 0 the label keeps the text it already has.
    if (amount > 0) label.setText(std::to_string(amount));
  });
}

void ManagerUi::showPrices() {
  const ShopPrices& prices = ShopPrices::of(engine());
  forEachTierLabel(hubtext::kTierPriceLabel, [&](int tier, std::int32_t, engine::Text& label) {
    // A tier beyond the product list keeps its present label; the check also protects the index
    // tier - 1 below.
    if (tier > int(ProductIds.size())) return;
    std::string price = prices.price(ProductIds[tier - 1]);
    label.setText(price.empty() ? hubtext::kTierNoPrice : price);
  });
}

// The overlay keeps no state about the open question: the answer goes to the service that was
// handed the panel in onEnable.
void ManagerUi::answerYes(engine::Object*) { engine::HostQuestions::of(engine()).answer(engine::HostAnswer::Yes); }
void ManagerUi::answerNo(engine::Object*) { engine::HostQuestions::of(engine()).answer(engine::HostAnswer::No); }

// ---- sound switches -------------------------------------------------------------------------

void ManagerUi::switchMusic(engine::Object*) {
  // The switch works the same on a screen opened without the start screen before it.
  MusicOfMy::Init();
  MusicOfMy::SwitchMusic();
  // The switches are redrawn from the state the audio manager reports after the change, not from a
  // guess here.
  showSwitches();
}

void ManagerUi::switchEffect(engine::Object*) {
  MusicOfMy::Init();
  MusicOfMy::SwitchEffect();
  showSwitches();
}

// Turns the mute flags round, since the switches show whether sound is on. It works before the
// audio manager has started because muted then reads the store.
void ManagerUi::showSwitches() {
  bool music = !muted(&MusicOfMy::MusicIsOff, key::kMusicMute);
  bool effects = !muted(&MusicOfMy::EffectIsOff, key::kEffectMute);
  MusicSwitch.show(music, music ? hubtext::kMusicOn : hubtext::kMusicOff);
  EffectSwitch.show(effects, effects ? hubtext::kSoundOn : hubtext::kSoundOff);
}

}  // namespace game
