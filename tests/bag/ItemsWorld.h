#pragma once
// The bag and wild screens in a whole game: a GameWorld with the first-run profile written,
// the sound root made (as the start screen makes it) and every cue given a long clip, so
// that each cue request counts as one play until the end of a test.
#include <cstdint>
#include <string>

#include "engine/media/AudioDevice.h"
#include "engine/media/AudioSource.h"
#include "game/audio/Cues.h"
#include "game/audio/MusicOfMy.h"
#include "game/core/GamePrefers.h"
#include "game/core/Keys.h"
#include "support/GameWorld.h"

namespace items_test {

namespace path {
// The bag screen.
inline const std::string kShelf = "BagCanvas/Shelf";
inline std::string slot(int k) { return kShelf + "/Box" + std::to_string(k); }
inline std::string slotIcon(int k) { return slot(k) + "/Icon"; }
inline std::string slotNum(int k) { return slot(k) + "/Num"; }
inline std::string slotNumText(int k) { return slot(k) + "/Num/Text"; }
inline std::string slotName(int k) { return slot(k) + "/Icon/Name/Text"; }
inline const std::string kDetail = "BagCanvas/BagDetail";
inline const std::string kPropImage = kDetail + "/Panel/PropFrame/PropImage";
inline const std::string kDetailTitle = kDetail + "/Panel/TitleBar/Title";
inline const std::string kOwnText = kDetail + "/Panel/OwnText";
inline const std::string kIntro = kDetail + "/Panel/Intro";
inline const std::string kUseBtn = kDetail + "/Panel/UseBtn";
inline const std::string kCloseBtn = kDetail + "/Panel/BagDetailCloseBtn";
// The wild screen.
inline const std::string kSearchBtn = "WildCanvas/SearchBtn";
inline const std::string kRewards = "WildCanvas/RewardsPanel";
inline const std::string kRewardIcon = kRewards + "/Box/IconFrame/Icon";
inline const std::string kRewardNum = kRewards + "/Box/NumText";
inline const std::string kRewardName = kRewards + "/Box/ItemName";
inline const std::string kConfirmBtn = kRewards + "/Box/ConfirmBtn";
// The hub.
inline const std::string kTipPanel = "UiCanvas/TipPanel";
inline const std::string kTipText = "UiCanvas/TipPanel/TipText";
inline const std::string kTipBack = "UiCanvas/TipPanel/TipBackBtn";
inline const std::string kCoinText = "UiCanvas/TopBar/CoinText";
inline const std::string kDiaText = "UiCanvas/TopBar/DiaText";
inline const std::string kBagBtn = "UiCanvas/NavBar/BagBtn";
inline const std::string kNinjaBtn = "UiCanvas/NavBar/NinjaBtn";
inline const std::string kWildBtn = "UiCanvas/NavBar/WildBtn";
}  // namespace path

// The picture of bag item n (1..12 heroes, 13 coin box, 14 diamond box).
inline std::string itemPicture(int n) {
  if (n == 13) return "Image/ui/coin_box";
  if (n == 14) return "Image/ui/diamond_box";
  return "Image/hero/hero_" + std::to_string(n);
}
inline std::string bagKey(int n) { return game::numbered(game::key::kBag, n); }
inline std::string heroKey(int n) { return game::numbered(game::key::kHero, n); }

struct ItemsWorld : testing_support::GameWorld {
  explicit ItemsWorld(std::int32_t date = 20261229) : GameWorld(date) {
    game::writeFirstRunProfile();
    prefs().setString(game::key::kMyName, "Tester");
    for (const auto& c : game::kCues) engine.resources().setAudioLength(c.path, 600);
    game::MusicOfMy::Init();
  }

  std::int32_t count(int item) { return prefs().getInt(bagKey(item)); }
  void setCount(int item, std::int32_t n) { prefs().setInt(bagKey(item), n); }
  std::string record(int hero) { return prefs().getString(heroKey(hero)); }
  void setRecord(int hero, const std::string& text) { prefs().setString(heroKey(hero), text); }

  // How often a cue has been requested so far.
  int plays(const char* cueName) {
    const game::Cue* c = game::findCue(cueName);
    auto& st = game::musicState();
    auto& pool = c->kind == game::CueKind::Music ? st.musicsDic : st.effectsDic;
    for (auto& [p, src] : pool)
      if (p == c->path) return static_cast<engine::HeadlessAudioDevice&>(engine.audio()).playCount(src->channel());
    return 0;
  }

  // The tip shown by the hub, or "" when none is shown.
  std::string tip() { return shown(path::kTipPanel) ? text(path::kTipText) : ""; }
  void closeTip() {
    if (shown(path::kTipPanel)) tap(path::kTipBack);
  }
  std::string picture(const std::string& p) { return h.property(p, "picture").value_or("(none)"); }
  bool interactable(const std::string& p) { return h.property(p, "interactable").value_or("") == "true"; }
  std::size_t logLinesStartingWith(const std::string& prefix) { return engine.log().countStartingWith(prefix); }
  // Taps a hub navigation button and lets the new screen settle.
  void navigate(const std::string& button) {
    tap(button);
    h.frames(1);
  }
};

}  // namespace items_test
