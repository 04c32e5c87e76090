#include "game/audit/UiAuditStates.h"

#include <string>

#include "protocol/HostProtocol.h"
#include "engine/bridge/ScriptedHost.h"
#include "engine/core/Engine.h"
#include "engine/storage/StoreFaults.h"
#include "game/GameSetup.h"
#include "game/services/ShopPrices.h"

namespace game {

namespace {

constexpr int kAuditDate = 20270315;

// The stored profile of each kind of player, as script lines run after the first-run
// profile exists (the start screen writes it).
std::string profile(const char* kind) {
  std::string s = "load StartScene\n";
  auto pref = [&](const std::string& key, const std::string& value) { s += "set-pref " + key + " " + value + "\n"; };
  auto text = [&](const std::string& key, const std::string& value) {
    s += "set-pref-string " + key + " \"" + value + "\"\n";
  };
  std::string k = kind;
  if (k == "mid") {
    pref("Coin", "23450");
    pref("Diamond", "860");
    pref("PlayerNum", "1");
    text("myName", "Aria");
    const char* heroes[] = {"12_3_2_4_1_1", "8_2_2_2_2_1", "5_1_1_1_1_1", "3_1_1_1_1_1", "1_1_1_1_1_0",
                            "1_1_1_1_1_0", "1_1_1_1_1_0", "1_1_1_1_1_0", "1_1_1_1_1_0", "1_1_1_1_1_0",
                            "1_1_1_1_1_0", "1_1_1_1_1_0"};
    for (int i = 0; i < 12; ++i) text("Hero" + std::to_string(i + 1), heroes[i]);
    for (int i = 1; i <= 10; ++i) pref("Level" + std::to_string(i), i < 4 ? "2" : i == 4 ? "1" : "0");
    pref("Train1", "2");
    pref("Train2", "1");
    pref("Bag2", "30");
    pref("Bag5", "12");
    pref("Bag13", "2");
    pref("Bag14", "1");
  } else if (k == "stress") {
    pref("Coin", "2147483647");
    pref("Diamond", "2147483647");
    pref("PlayerNum", "1");
    text("myName", "WWWWWWWWWWWWWWWW");
    for (int i = 1; i <= 12; ++i) text("Hero" + std::to_string(i), "2147483_1_1_1_1_1");
    for (int i = 1; i <= 10; ++i) pref("Level" + std::to_string(i), "2");
    for (int i = 1; i <= 3; ++i) pref("Train" + std::to_string(i), "2");
    for (int i = 1; i <= 14; ++i) pref("Bag" + std::to_string(i), "99999");
  } else if (k == "top-equipment") {
    // The dearest piece of equipment the 32-bit rule allows, with the largest balances.
    pref("Coin", "2147483647");
    pref("Diamond", "2147483647");
    pref("PlayerNum", "1");
    text("myName", "WWWWWWWWWWWWWWWW");
    text("Hero1", "1_10737413_1_1_1_1");
  }
  return s;
}

// The host's price list as a script line: mid prices as a store gives them, or at stress the
// longest price a tier shows (ShopPrices::kMaxPriceLength) in wide letters.
std::string prices(const char* kind) {
  const char* mid[] = {"$0.99", "$2.99", "$4.99", "$9.99", "$14.99", "$19.99", "$29.99", "$49.99", "$99.99"};
  std::vector<hostproto::ProductPrice> list;
  for (int tier = 1; tier <= 9; ++tier)
    list.push_back({"twelveheroes.recharge." + std::to_string(tier),
                    std::string(kind) == "stress" ? std::string(ShopPrices::kMaxPriceLength, 'W') : mid[tier - 1]});
  std::string arg;
  for (char c : hostproto::formatPriceList(list)) arg += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  return "host UiManager ProductPrices \"" + arg + "\"\n";
}

// The script line that puts the desktop host's question `text` in the hub's panel.
std::string purchaseQuestion(const std::string& text) {
  return "ask \"Confirm your purchase\" \"" + text + "\" Buy Cancel\nexpect UiCanvas/ConfirmPanel active true\n";
}

const std::vector<std::string> kHubValues = {"UiCanvas/TopBar/CoinText", "UiCanvas/TopBar/DiaText"};
const std::string kHubTip = "UiCanvas/TipPanel";
// A change that went through is told by the toast; its values count for a moment first, so
// each toast state is looked at half-way through the count, once it has ended and just
// before the toast goes.
const std::string kHubToast = "UiCanvas/Toast";
const char* const kToastWaits[][2] = {{"counting", "wait 0.3\nexpect UiCanvas/Toast active true\n"},
                                      {"counted", "wait 0.7\nexpect UiCanvas/Toast active true\n"},
                                      {"leaving", "wait 1.6\nexpect UiCanvas/Toast active true\n"}};

// A failure text from the host as long as a store or a server may send: 98 and 280 characters.
std::string hostFailure(std::size_t length) {
  std::string words = "The account or the password is wrong, please check both and try again later ";
  std::string s;
  while (s.size() < length) s += words;
  s.resize(length);
  if (s.back() == ' ') s.back() = '.';
  return s;
}

// A training run of course 1 taking `roads` at the road choices, the last one waited out.
std::string trainingRun(const std::string& roads) {
  std::string s = "load TrainScene\ntap Canvas/Courses/Train1\nwait 14.5\n";
  for (char road : roads)
    s += std::string("tap Canvas/TrainVideoRoot/RoadChooseBtnRoot/") + (road == 'L' ? "LeftRoad" : "RightRoad") +
         "\nwait 30\n";
  return s;
}

std::vector<engine::AuditState> buildStates() {
  std::vector<engine::AuditState> s;
  auto add = [&](const char* screen, const char* state, std::string script,
                 std::vector<std::pair<std::string, std::vector<std::string>>> tips = {}) {
    s.push_back({screen, state, std::move(script), std::move(tips)});
  };

  // ---- start screen ------------------------------------------------------------------------
  add("start", "first-run", "load StartScene\n");
  add("start", "register", "load StartScene\ntap Canvas/ChooseLoginPanel/RegisterBtn\n");
  add("start", "register-stress",
      "load StartScene\ntap Canvas/ChooseLoginPanel/RegisterBtn\n"
      "type Canvas/RegisterForm/Account WWWWWWWWWWWWWWWWWWWW\n"
      "type Canvas/RegisterForm/Password WWWWWWWWWWWWWWWWWWWW\n");
  add("start", "register-wait",
      "load StartScene\ntap Canvas/ChooseLoginPanel/RegisterBtn\n"
      "type Canvas/RegisterForm/Account hero01\ntype Canvas/RegisterForm/Password secret1\n"
      "type Canvas/RegisterForm/PasswordAgain secret1\ntap Canvas/RegisterForm/ConfirmBtn\n");
  add("start", "login", "load StartScene\ntap Canvas/ChooseLoginPanel/LoginBtn\n");
  std::string loggedIn =
      "load StartScene\ntap Canvas/ChooseLoginPanel/LoginBtn\ntype Canvas/LoginForm/Account hero01\n"
      "type Canvas/LoginForm/Password secret1\ntap Canvas/LoginForm/ConfirmBtn\nhost StartManager LoginResult 1\n";
  add("start", "login-tip", loggedIn);
  add("start", "login-refused",
      "load StartScene\ntap Canvas/ChooseLoginPanel/LoginBtn\ntype Canvas/LoginForm/Account hero01\n"
      "type Canvas/LoginForm/Password secret1\ntap Canvas/LoginForm/ConfirmBtn\n"
      "host StartManager LoginResult \"The account or the password is wrong, please check both and try again\"\n");
  for (std::size_t length : {98, 280}) {
    add("start", ("login-refused-" + std::to_string(length)).c_str(),
        "load StartScene\ntap Canvas/ChooseLoginPanel/LoginBtn\ntype Canvas/LoginForm/Account hero01\n"
        "type Canvas/LoginForm/Password secret1\ntap Canvas/LoginForm/ConfirmBtn\n"
        "host StartManager LoginResult \"" + hostFailure(length) + "\"\n");
  }
  add("start", "name", loggedIn + "wait 2\n");
  // The field opens with a rolled name: emptied first, so the longest name is 16 W.
  std::string emptied = "tap Canvas/FirstInPanel/NameField\n";
  for (int i = 0; i < 16; ++i) emptied += "key backspace\n";
  add("start", "name-stress", loggedIn + "wait 2\n" + emptied + "paste Canvas/FirstInPanel/NameField WWWWWWWWWWWWWWWW\n");
  add("start", "returning", profile("mid") + "load StartScene\n");
  add("start", "delete-dialog", profile("mid") + "load StartScene\ntap Canvas/DeleteUserEntry/DeleteUserBtn\n");

  // ---- the level map under the hub, the shop ---------------------------------------------------
  for (const char* kind : {"mid", "stress"}) {
    add("adventure", kind, profile(kind) + "load AdvScene\n");
    add("coin-shop", kind, profile(kind) + "load AdvScene\n" + prices(kind) + "tap UiCanvas/TopBar/CoinChargeBtn\n");
    add("diamond-shop", kind, profile(kind) + "load AdvScene\n" + prices(kind) + "tap UiCanvas/TopBar/DiaChargeBtn\n");
  }
  // The desktop host's question before it charges, in the hub's question panel over the shop:
  // as the host words it for coin tier 1, and with the longest sale name (10000 diamonds) at
  // the longest price a tier shows.
  add("coin-shop", "purchase-question",
      profile("mid") + "load AdvScene\n" + prices("mid") + "tap UiCanvas/TopBar/CoinChargeBtn\n" +
          purchaseQuestion("Buy 400 coins for $0.99?"));
  add("diamond-shop", "purchase-question-stress",
      profile("stress") + "load AdvScene\n" + prices("stress") + "tap UiCanvas/TopBar/DiaChargeBtn\n" +
          purchaseQuestion(kLongestPurchaseQuestion));
  // The chosen level's preview: a won level chosen (mid: the open one, stress: all won), and a
  // first win with the longest texts: three long hero names, a 10-digit team strength and
  // "Opens level 10".
  add("adventure", "won-chosen", profile("mid") + "load AdvScene\ntap Canvas/Map/Level2\n");
  // Both sound switches off: their longer words ("Music Off") beside the toggles.
  add("adventure", "sound-off", profile("stress") + "load AdvScene\ntap UiCanvas/TopBar/MusicSwitchBtn\n"
                                                    "tap UiCanvas/TopBar/EffectSwitchBtn\n");
  // Back with nothing open: the hint that a second Back quits.
  add("adventure", "back-hint", profile("mid") + "load AdvScene\nkey back\nwait 0.1\n");
  add("adventure", "preview-stress",
      profile("stress") + "set-pref Fighter1 10\nset-pref Fighter2 7\nset-pref Fighter3 2\nset-pref Level9 1\n"
                          "set-pref Level10 0\nload AdvScene\n");
  // With no price list from the host the tiers say "Buy".
  add("coin-shop", "refused",
      profile("stress") + "load AdvScene\ntap UiCanvas/TopBar/CoinChargeBtn\ntap UiCanvas/CoinRechargePanel/CoinTier9\n"
                          "host UiManager ShopResult \"The store declined the payment\"\n",
      {{kHubTip, kHubValues}});
  // A payment the store says is pending (one begun in the store's own app), and a
  // tier refused because the balance could not hold it.
  add("coin-shop", "pending",
      profile("stress") + "load AdvScene\ntap UiCanvas/TopBar/CoinChargeBtn\n"
                          "host UiManager ShopResult \"{\\\"purchase\\\":\\\"promo-1\\\",\\\"state\\\":\\\"pending\\\","
                          "\\\"product\\\":\\\"twelveheroes.recharge.9\\\",\\\"currency\\\":\\\"Coin\\\",\\\"tier\\\":9}\"\n",
      {{kHubTip, kHubValues}});
  add("diamond-shop", "no-room",
      profile("stress") + "set-pref Diamond 2147480000\nload AdvScene\ntap UiCanvas/TopBar/DiaChargeBtn\n"
                          "tap UiCanvas/DiaRechargePanel/DiaTier9\n",
      {{kHubTip, kHubValues}});

  // ---- heroes ------------------------------------------------------------------------------
  for (const char* kind : {"mid", "stress"}) {
    std::string hero = profile(kind) + "load HeroScene\n";
    add("heroes", kind, hero);
    add("hero-detail", kind, hero + "tap HeroCanvas/Roster/Box1\n");
    add("team", kind, hero + "tap HeroCanvas/Roster/Box2\ntap HeroCanvas/DetailPanel/Card/TeamSetBtn\n");
    add("equipment", kind, hero + "tap HeroCanvas/Roster/Box1\ntap HeroCanvas/DetailPanel/Card/Equips/Eqp1\n");
  }
  std::vector<std::string> heroValues = {"HeroCanvas/DetailPanel/Card/Level", "HeroCanvas/DetailPanel/Card/Attack",
                                         "HeroCanvas/DetailPanel/Card/HP", "HeroCanvas/DetailPanel/Card/Force",
                                         "HeroCanvas/DetailPanel/Card/HeroCoinLevelUpBtn/Cost",
                                         "HeroCanvas/DetailPanel/Card/HeroDiaLevelUpBtn/Cost"};
  heroValues.insert(heroValues.end(), kHubValues.begin(), kHubValues.end());
  // The stress level-up: the last level the 32-bit rule allows, from the largest balances.
  std::string nearTop = profile("stress") + "set-pref-string Hero1 2147482_1_1_1_1_1\n";
  for (auto& [when, wait] : kToastWaits) {
    add("hero-detail", (std::string("level-up-toast-") + when).c_str(),
        profile("mid") + "load HeroScene\ntap HeroCanvas/Roster/Box1\ntap HeroCanvas/DetailPanel/Card/HeroCoinLevelUpBtn\n" +
            wait,
        {{kHubToast, heroValues}});
    add("hero-detail", (std::string("level-up-toast-stress-") + when).c_str(),
        nearTop + "load HeroScene\ntap HeroCanvas/Roster/Box1\ntap HeroCanvas/DetailPanel/Card/HeroDiaLevelUpBtn\n" + wait,
        {{kHubToast, heroValues}});
  }
  // Too dear: both upgrades in the unavailable look, on the detail and the equipment panel,
  // and a press of one, which opens the shop of the missing currency under its tip.
  std::string poor = profile("mid") + "set-pref Coin 100\nset-pref Diamond 5\nload HeroScene\ntap HeroCanvas/Roster/Box1\n";
  add("hero-detail", "too-dear", poor);
  add("equipment", "too-dear", poor + "tap HeroCanvas/DetailPanel/Card/Equips/Eqp1\n");
  add("hero-detail", "too-dear-to-shop", poor + "tap HeroCanvas/DetailPanel/Card/HeroDiaLevelUpBtn\n"
                                               "expect UiCanvas/DiaRechargePanel active true\n",
      {{kHubTip, kHubValues}});
  add("hero-detail", "top-level-tip",
      profile("stress") + "load HeroScene\ntap HeroCanvas/Roster/Box1\n"
                          "tap HeroCanvas/DetailPanel/Card/HeroCoinLevelUpBtn\n",
      {{kHubTip, heroValues}});
  std::vector<std::string> equipValues = {"HeroCanvas/EquipPanel/Card/Rank", "HeroCanvas/EquipPanel/Card/Property",
                                          "HeroCanvas/EquipPanel/Card/Rank2", "HeroCanvas/EquipPanel/Card/Property2",
                                          "HeroCanvas/EquipPanel/Card/EquipCoinLevelUpBtn/Cost",
                                          "HeroCanvas/EquipPanel/Card/EquipDiaLevelUpBtn/Cost"};
  equipValues.insert(equipValues.end(), kHubValues.begin(), kHubValues.end());
  std::string topEquip = profile("top-equipment") +
                         "load HeroScene\ntap HeroCanvas/Roster/Box1\ntap HeroCanvas/DetailPanel/Card/Equips/Eqp1\n";
  add("equipment", "top-price", topEquip);
  std::string nearTopEquip = profile("top-equipment") + "set-pref-string Hero1 1_10737412_1_1_1_1\n";
  for (auto& [when, wait] : kToastWaits) {
    add("equipment", (std::string("upgrade-toast-") + when).c_str(),
        profile("mid") + "load HeroScene\ntap HeroCanvas/Roster/Box1\ntap HeroCanvas/DetailPanel/Card/Equips/Eqp1\n"
                         "tap HeroCanvas/EquipPanel/Card/EquipCoinLevelUpBtn\n" + wait,
        {{kHubToast, equipValues}});
    add("equipment", (std::string("upgrade-toast-stress-") + when).c_str(),
        nearTopEquip + "load HeroScene\ntap HeroCanvas/Roster/Box1\ntap HeroCanvas/DetailPanel/Card/Equips/Eqp1\n"
                       "tap HeroCanvas/EquipPanel/Card/EquipCoinLevelUpBtn\n" + wait,
        {{kHubToast, equipValues}});
  }

  // ---- bag ---------------------------------------------------------------------------------
  for (const char* kind : {"mid", "stress"}) {
    add("bag", kind, profile(kind) + "load BagScene\n");
    add("bag-detail", kind, profile(kind) + "load BagScene\ntap BagCanvas/Shelf/Box1\n");
  }
  // Slot 10 holds the longest item name.
  add("bag-detail", "long-name", profile("stress") + "load BagScene\ntap BagCanvas/Shelf/Box10\n");
  std::vector<std::string> bagValues = {"BagCanvas/BagDetail/Panel/OwnText"};
  bagValues.insert(bagValues.end(), kHubValues.begin(), kHubValues.end());
  add("bag", "empty", "load StartScene\nload BagScene\n");
  // The last diamond box used: the panel at "Own: 0" over an emptied bag, under the box's tip.
  add("bag-detail", "used-up",
      profile("mid") + "load BagScene\ntap BagCanvas/Shelf/Box4\nrandom 0\ntap BagCanvas/BagDetail/Panel/UseBtn\n",
      {{kHubTip, bagValues}});
  for (auto& [when, wait] : kToastWaits) {
    add("bag-detail", (std::string("use-toast-") + when).c_str(),
        profile("mid") + "load BagScene\ntap BagCanvas/Shelf/Box1\ntap BagCanvas/BagDetail/Panel/UseBtn\n" + wait,
        {{kHubToast, bagValues}});
    add("bag-detail", (std::string("use-toast-stress-") + when).c_str(),
        nearTop + "load BagScene\ntap BagCanvas/Shelf/Box1\ntap BagCanvas/BagDetail/Panel/UseBtn\n" + wait,
        {{kHubToast, bagValues}});
  }
  add("bag-detail", "box-tip",
      profile("stress") + "load BagScene\ntap BagCanvas/Shelf/Box13\nrandom 99\ntap BagCanvas/BagDetail/Panel/UseBtn\n",
      {{kHubTip, bagValues}});

  // ---- wild --------------------------------------------------------------------------------
  add("wild", "mid", profile("mid") + "load WildScene\n");
  // The box searches for a moment, then shows the find: draw 10 is the longest hero name.
  std::string wildSearch = profile("stress") + "load WildScene\nrandom 9\ntap WildCanvas/SearchBtn\n";
  add("wild", "searching", wildSearch);
  add("wild", "reward", wildSearch + "wait 1.5\n",
      {{kHubTip, {"WildCanvas/RewardsPanel/Box/ItemName", "WildCanvas/RewardsPanel/Box/NumText"}}});
  add("wild", "tomorrow-tip",
      profile("mid") + "set-pref LoginTime " + std::to_string(kAuditDate) + "\nload WildScene\ntap WildCanvas/SearchBtn\n",
      {{kHubTip, kHubValues}});

  // ---- training ----------------------------------------------------------------------------
  add("training", "mid", profile("mid") + "load TrainScene\n");
  add("training", "stress", profile("stress") + "load TrainScene\n");
  add("training", "countdown", profile("mid") + "load TrainScene\ntap Canvas/Courses/Train1\nwait 0.5\n");
  add("training", "game-start", profile("mid") + "load TrainScene\ntap Canvas/Courses/Train1\nwait 3.5\n");
  add("training", "road-choice", profile("mid") + "load TrainScene\ntap Canvas/Courses/Train1\nwait 14.5\n");
  add("training", "win", profile("mid") + trainingRun("LLLRL") + "expect Canvas/WinPanel active true\n");
  add("training", "lose", profile("mid") + trainingRun("RRR") + "expect Canvas/LosePanel active true\n");
  add("training", "replay-pause",
      profile("mid") + trainingRun("RRR") + "tap Canvas/LosePanel/Box/ReplayBtn\nexpect Canvas/PausePanel active true\n");

  // ---- battle ------------------------------------------------------------------------------
  add("battle", "fight", profile("mid") + "load AdvScene\ntap Canvas/Map/Level4\ntap Canvas/ChallengeBtn\nwait 1\n");
  add("battle", "win", profile("stress") + "load AdvScene\ntap Canvas/Map/Level10\nrandom 0 1 2 12\ntap Canvas/ChallengeBtn\nwait 30\n");
  add("battle", "lose", profile("mid") + "set-pref Level10 1\nload AdvScene\ntap Canvas/Map/Level10\ntap Canvas/ChallengeBtn\nwait 60\n");

  // ---- the notice that progress is not being saved, over every kind of screen ---------------
  const std::string notSaving =
      "store-fault full\nset-pref music_mute 0\nframes 1\nexpect SavingNotice/Banner active true\n";
  add("start", "not-saving", profile("mid") + "load StartScene\n" + notSaving);
  add("adventure", "not-saving", profile("stress") + "load AdvScene\n" + notSaving);
  add("coin-shop", "not-saving", profile("stress") + "load AdvScene\n" + prices("stress") +
                                     "tap UiCanvas/TopBar/CoinChargeBtn\n" + notSaving);
  add("battle", "not-saving",
      profile("mid") + "load AdvScene\ntap Canvas/Map/Level4\ntap Canvas/ChallengeBtn\nwait 1\n" + notSaving);
  return s;
}

}  // namespace

const std::vector<engine::AuditState>& uiAuditStates() {
  static const std::vector<engine::AuditState> states = buildStates();
  return states;
}

engine::AuditWorld makeAuditWorld(const std::filesystem::path& assets) {
  engine::EngineConfig config;
  config.assets = assets;
  config.seed = 1;
  config.echoLog = false;
  engine::AuditWorld world;
  world.engine = std::make_unique<engine::Engine>(config);
  auto host = std::make_unique<engine::ScriptedHost>();
  world.host = host.get();
  world.engine->bridge().setBackend(std::move(host));
  world.storeFaults = std::make_shared<engine::StoreFaults>();
  world.engine->setPrefs(engine::makeMemoryStore(world.storeFaults));
  world.engine->calendar().setFixed(kAuditDate);
  world.engine->network().force(engine::Reachability::LocalAreaNetwork);
  registerGame(*world.engine);
  return world;
}

}  // namespace game
