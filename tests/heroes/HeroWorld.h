/*
 * Gives the hero tests a running game that they drive by widget path and check through stored
 * preferences, labels, events and sound. The path constants are built on each other from the
 * canvas down, and HeroWorld's helpers take those paths or a box, hero or slot number. A test
 * usually writes records, fighters and balances first, then calls openHeroes, then taps and reads
 * back. The helpers keep no state of their own: they read the preference store, the music state,
 * the log and the widget tree anew at each call.
 */
#pragma once
// The hero screen in a whole game: a GameWorld with the first-run profile written, the
// sound root made (as the start screen makes it) and every cue given a long clip, so that
// each cue request counts as one play until the end of a test.
#include <string>

#include "engine/media/AudioDevice.h"
#include "engine/media/AudioSource.h"
#include "game/audio/Cues.h"
#include "game/audio/MusicOfMy.h"
#include "game/core/GamePrefers.h"
#include "game/core/Keys.h"
#include "support/GameWorld.h"

namespace heroes_test {

// Paths of the hero screen and of the hub overlay above it.
namespace path {
// The order of these definitions matters: a path is joined from the ones above it when the program
// starts, so a parent has to stand before its children. Being named objects, they can also be held
// by reference or pointer in the tests' case tables.
inline const std::string kCanvas = "HeroCanvas";
// Boxes count from 1 and are places in the roster, not hero numbers: with heroes 5 and 12 owned,
// box 1 shows hero 5.
inline std::string box(int n) { return kCanvas + "/Roster/Box" + std::to_string(n); }
inline std::string boxIcon(int n) { return box(n) + "/Icon"; }
inline const std::string kTeamSetBtn = kCanvas + "/TitleBar/TeamSetBtn";
inline const std::string kDetail = kCanvas + "/DetailPanel";
inline const std::string kCard = kDetail + "/Card";
inline const std::string kHeroPic = kCard + "/PicFrame/HeroPic";
inline const std::string kLevel = kCard + "/Level";
inline const std::string kAttack = kCard + "/Attack";
inline const std::string kHp = kCard + "/HP";
inline const std::string kForce = kCard + "/Force";
inline const std::string kDetailClose = kCard + "/CloseBtn";
inline const std::string kDetailTeamBtn = kCard + "/TeamSetBtn";
inline const std::string kHeroCoinBtn = kCard + "/HeroCoinLevelUpBtn";
inline const std::string kHeroDiaBtn = kCard + "/HeroDiaLevelUpBtn";
inline const std::string kHeroCoinCost = kHeroCoinBtn + "/Cost";
inline const std::string kHeroDiaCost = kHeroDiaBtn + "/Cost";
// Slots 1 to 4 match fields 1 to 4 of the hero record, so the slot number can be used directly as
// the field index.
inline std::string eqp(int s) { return kCard + "/Equips/Eqp" + std::to_string(s); }
inline std::string eqpRank(int s) { return eqp(s) + "/Badge/Rank"; }
inline const std::string kEquip = kCanvas + "/EquipPanel";
inline const std::string kEquipCard = kEquip + "/Card";
inline const std::string kEquipPic = kEquipCard + "/PicFrame/EquipPic";
inline const std::string kRank = kEquipCard + "/Rank";
inline const std::string kProperty = kEquipCard + "/Property";
inline const std::string kRank2 = kEquipCard + "/Rank2";
inline const std::string kProperty2 = kEquipCard + "/Property2";
inline const std::string kEquipClose = kEquipCard + "/CloseBtn";
inline const std::string kEquipCoinBtn = kEquipCard + "/EquipCoinLevelUpBtn";
inline const std::string kEquipDiaBtn = kEquipCard + "/EquipDiaLevelUpBtn";
inline const std::string kEquipCoinCost = kEquipCoinBtn + "/Cost";
inline const std::string kEquipDiaCost = kEquipDiaBtn + "/Cost";
inline const std::string kTeam = kCanvas + "/TeamPanel";
inline const std::string kTeamCard = kTeam + "/Card";
// Team places run from 1 to 3 and match the keys Fighter1 to Fighter3.
inline std::string pos(int c) { return kTeamCard + "/Slots/Pos" + std::to_string(c); }
inline std::string posPic(int c) { return pos(c) + "/Pic"; }
inline const std::string kTeamClose = kTeamCard + "/CloseBtn";
// The hub.
inline const std::string kTipPanel = "UiCanvas/TipPanel";
inline const std::string kTipText = "UiCanvas/TipPanel/TipText";
inline const std::string kTipBack = "UiCanvas/TipPanel/TipBackBtn";
inline const std::string kCoinText = "UiCanvas/TopBar/CoinText";
inline const std::string kDiaText = "UiCanvas/TopBar/DiaText";
inline const std::string kNinjaBtn = "UiCanvas/NavBar/NinjaBtn";
}  // namespace path

inline std::string heroPicture(int n) { return "Image/hero/hero_" + std::to_string(n); }

struct HeroWorld : testing_support::GameWorld {
  HeroWorld() {
    // The profile comes first because it fills the store; the name and whatever a test sets
    // afterwards then stand over its values.
    game::writeFirstRunProfile();
    prefs().setString(game::key::kMyName, "Tester");
    for (const auto& c : game::kCues) engine.resources().setAudioLength(c.path, 600);
    game::MusicOfMy::Init();
  }

  void openHeroes() { open("HeroScene"); }

  // Stores the text unchecked, so a test can also plant a damaged record.
  void setRecord(int hero, const std::string& text) { prefs().setString(game::numbered(game::key::kHero, hero), text); }
  std::string record(int hero) { return prefs().getString(game::numbered(game::key::kHero, hero)); }
  void own(std::initializer_list<int> heroes) {
    // All heroes are reset to level 1 and not owned before the listed ones are marked, so a record
    // set before this call is lost. The fighters are left alone: a test that gives up heroes 1 to
    // 3 must set the team too.
    for (int n = 1; n <= game::kHeroCount; ++n) setRecord(n, "1_1_1_1_1_0");
    for (int n : heroes) setRecord(n, "1_1_1_1_1_1");
  }
  int fighter(int slot) { return prefs().getInt(game::numbered(game::key::kFighter, slot)); }
  void setFighters(int a, int b, int c) {
    prefs().setInt("Fighter1", a);
    prefs().setInt("Fighter2", b);
    prefs().setInt("Fighter3", c);
  }

  // Opens the hero in roster box `box` and, from its detail panel, the team panel.
  void openTeamFor(int box) {
    // Taps a box, so the number is a roster position. The detail panel has to open first, as the
    // team button sits on its card.
    tap(path::box(box));
    tap(path::kDetailTeamBtn);
  }

  // How often a cue has been requested so far.
  int plays(const char* cueName) {
    // The cue's kind picks the pool and its path picks the source in it. The name must be one that
    // findCue knows, because the result is used at once.
    const game::Cue* c = game::findCue(cueName);
    auto& st = game::musicState();
    auto& pool = c->kind == game::CueKind::Music ? st.musicsDic : st.effectsDic;
    for (auto& [p, src] : pool)
      if (p == c->path) return static_cast<engine::HeadlessAudioDevice&>(engine.audio()).playCount(src->channel());
    // No source with this path in the pool counts as no plays, so a test can take its starting
    // count before the first sound.
    return 0;
  }
  bool musicPlaying(const char* cueName) {
    // Only the music pool is searched, so an effect cue gives false even while it sounds.
    for (auto& [p, src] : game::musicState().musicsDic)
      if (p == game::findCue(cueName)->path) return src->isPlaying();
    return false;
  }

  // The tip shown by the hub, or "" when none is shown.
  std::string tip() { return shown(path::kTipPanel) ? text(path::kTipText) : ""; }
  void closeTip() {
    // Does nothing without a tip, so it can be called after a press that may or may not have shown
    // one.
    if (shown(path::kTipPanel)) tap(path::kTipBack);
  }
  // A widget without the property yields "(none)", which no expected picture path equals, so the
  // comparison fails with a readable value.
  std::string picture(const std::string& p) { return h.property(p, "picture").value_or("(none)"); }
  bool interactable(const std::string& p) { return h.property(p, "interactable").value_or("") == "true"; }
  std::size_t errorsStartingWith(const std::string& prefix) {
    std::size_t n = 0;
    for (auto& l : engine.log().lines())
      if (l.level == engine::LogLevel::Error && l.text.rfind(prefix, 0) == 0) ++n;
    return n;
  }
};

}  // namespace heroes_test
