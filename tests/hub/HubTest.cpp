// The hub overlay: the name and currency bar, the navigation buttons and their places, the
// tip box, the lock panel and the sound switches.
#include <gtest/gtest.h>

#include "engine/ui/UiInput.h"
#include "engine/ui/Widgets.h"
#include "game/core/BtnHan.h"
#include "game/screens/hub/HubNavigation.h"
#include "hub/HubWorld.h"

using testing_support::HubWorld;
namespace p = testing_support::hubpath;

namespace {

// The order matters: an index here also picks the place in kNavX, the screen in kMainScreens and
// the target in the navigation test, where NinjaBtn goes with HeroScene.
const char* const kNavButtons[] = {"TrainBtn", "WildBtn", "AdvBtn", "NinjaBtn", "BagBtn"};
// Kept as text because pos() is compared as an "x,y" string.
const char* const kNavX[] = {"-440", "-220", "0", "220", "440"};

TEST(Hub, ShowsTheStoredNameAndCurrenciesWithItsPanelsClosed) {
  HubWorld w;
  w.prefs().setInt("Coin", 2345);
  w.prefs().setInt("Diamond", 67);
  w.open("AdvScene");
  ASSERT_NE(w.hub(), nullptr);
  EXPECT_EQ(w.text(p::kName), "Harry");
  EXPECT_EQ(w.text(p::kCoin), "2345");
  EXPECT_EQ(w.text(p::kDia), "67");
  for (auto* panel : {&p::kBackdrop, &p::kCoinShop, &p::kDiaShop, &p::kTip, &p::kLock}) EXPECT_FALSE(w.shown(*panel)) << *panel;
  for (const char* b : kNavButtons) EXPECT_TRUE(w.shown(p::kNav + b)) << b;
}

TEST(Hub, TheLabelsFollowTheStoreOnlyWhenUpdateMoneyIsCalled) {
  HubWorld w;
  w.open("BagScene");
  w.prefs().setInt("Coin", 55);
  w.prefs().setInt("Diamond", 6);
  // The store already holds 55, yet the label keeps the count it was opened with.
  EXPECT_EQ(w.text(p::kCoin), "1000");
  w.hub()->UpdateMoney();  // what a screen does after writing a new count
  EXPECT_EQ(w.text(p::kCoin), "55");
  EXPECT_EQ(w.text(p::kDia), "6");
}

// The button of the screen underneath stands higher, in the current face, with the marker
// under its word; over a screen the navigation does not know, none does.
TEST(Hub, TheButtonOfTheScreenUnderneathStandsOutByPlaceFaceAndMarker) {
  const std::string plain = engine::toHex(game::kNavPlain.face), current = engine::toHex(game::kNavCurrent.face);
  // If both faces had the same colour, the colour checks below would pass whichever button stood
  // out.
  ASSERT_NE(plain, current);
  // The sixth pass opens the screen the navigation does not know: no button index equals 5, so all
  // five must stand at 150 in the plain face.
  for (int screen = 0; screen < 6; ++screen) {
    const char* name = screen < 5 ? testing_support::kMainScreens[screen] : testing_support::kOtherScreen;
    SCOPED_TRACE(name);
    HubWorld w;
    w.open(name);
    ASSERT_NE(w.hub(), nullptr);
    for (int b = 0; b < 5; ++b) {
      std::string button = p::kNav + kNavButtons[b];
      EXPECT_EQ(w.pos(button), std::string(kNavX[b]) + (b == screen ? ",175" : ",150")) << button;
      EXPECT_EQ(w.h.property(button, "color"), b == screen ? current : plain) << button;
    }
    EXPECT_EQ(w.shown(p::kNavMarker), screen < 5);
    if (screen < 5) {
      EXPECT_EQ(w.pos(p::kNavMarker), std::string(kNavX[screen]) + ",145");
    }
  }
}

TEST(Hub, NavigationSendsTheEventAndLoadsTheScreenWithAFreshOverlay) {
  const std::pair<const char*, const char*> targets[] = {
      {"TrainScene", "Event:Load_Scene_Train"}, {"WildScene", "Event:Load_Scene_Wild"},
      {"AdvScene", "Event:Load_Scene_Adv"},     {"HeroScene", "Event:Load_Scene_Ninja"},
      {"BagScene", "Event:Load_Scene_Bag"},
  };
  for (int b = 0; b < 5; ++b) {
    SCOPED_TRACE(kNavButtons[b]);
    HubWorld w;
    w.open("AdvScene");
    // The scene name cannot show a reload when AdvBtn leads back to AdvScene, so the overlay's
    // instance id is compared instead.
    auto oldOverlay = w.h.find("UiManager")->instanceId();
    w.tap(p::kNav + kNavButtons[b]);
    w.h.frames(1);
    EXPECT_EQ(w.engine.activeSceneName(), targets[b].first);
    EXPECT_TRUE(w.sent(targets[b].second));
    EXPECT_EQ(w.plays("Click"), 1);
    ASSERT_NE(w.hub(), nullptr);
    EXPECT_NE(w.h.find("UiManager")->instanceId(), oldOverlay);  // also when the target is the screen shown
    EXPECT_EQ(w.pos(p::kNav + kNavButtons[b]), std::string(kNavX[b]) + ",175");
  }
}

TEST(Hub, ReloadingTheScreenShownStartsTheOverlayAfresh) {
  HubWorld w;
  w.open("BagScene");
  w.tap(p::kCoinCharge);
  ASSERT_TRUE(w.shown(p::kCoinShop));
  // Opening the coin shop leaves a 1 in the hub's state; the reload below has to bring it back to
  // 0.
  EXPECT_EQ(w.hub()->isCoinOrDia, 1);
  w.tap(p::kCoinShop + "/CloseBtn");
  w.tap(p::kNav + std::string("BagBtn"));
  w.h.frames(1);
  EXPECT_EQ(w.engine.activeSceneName(), "BagScene");
  EXPECT_EQ(w.hub()->isCoinOrDia, 0);
  EXPECT_EQ(w.hub()->ReChargeNum, 0);
  EXPECT_TRUE(w.sent("Event:Load_Scene_Bag"));
}

TEST(Hub, OfflineNavigationFallsBackToTheStartScreenWithoutAnEvent) {
  for (const char* b : kNavButtons) {
    SCOPED_TRACE(b);
    HubWorld w;
    w.open("HeroScene");
    // Reachability is cut only after the screen is open, so the tap alone meets the missing
    // network.
    w.engine.network().force(engine::Reachability::NotReachable);
    w.tap(p::kNav + b);
    w.h.frames(1);
    EXPECT_EQ(w.engine.activeSceneName(), "StartScene");
    // The start screen sends its own events; none of the navigation's.
    for (const auto& e : w.events())
      EXPECT_EQ(e.find("Event:Load_Scene_"), std::string::npos) << e;
  }
}

TEST(Hub, AnUnknownHubButtonOnlyPlaysTheClick) {
  HubWorld w;
  w.open("AdvScene");
  // A button added to the overlay with a name the hub does not know.
  auto& extra = w.h.find("UiCanvas")->createChild("Extra");
  extra.rect().setSize({120, 60});
  extra.add<engine::Image>();
  extra.add<engine::Button>();
  auto& han = extra.add<game::BtnHan>();
  han.Type = game::BtnType::BtnHandlerInUI;
  han.BtnName = "NoSuchBtn";
  // Counted after the scene has opened, so its own calls and entries are left out. The size of the
  // store shows added or removed keys, not a changed value.
  auto calls = w.host->calls().size();
  auto store = w.prefs().entries().size();
  w.tap("UiCanvas/Extra");
  w.h.frames(1);
  EXPECT_EQ(w.plays("Click"), 1);
  EXPECT_EQ(w.host->calls().size(), calls);
  EXPECT_EQ(w.prefs().entries().size(), store);
  EXPECT_EQ(w.engine.activeSceneName(), "AdvScene");
  for (auto* panel : {&p::kBackdrop, &p::kCoinShop, &p::kDiaShop, &p::kTip, &p::kLock}) EXPECT_FALSE(w.shown(*panel));
}

TEST(Hub, ATipStaysUntilItsButtonAndASecondOneReplacesTheText) {
  HubWorld w;
  w.open("WildScene");
  w.hub()->ShowTip("Come back tomorrow");
  // Ten seconds of game time show that the tip has no shorter timer of its own.
  w.h.waitGame(10);
  EXPECT_TRUE(w.shown(p::kTip));
  w.hub()->ShowTip("Not enough coins");
  EXPECT_EQ(w.text(p::kTipText), "Not enough coins");
  w.tap(p::kTipBack);
  EXPECT_FALSE(w.shown(p::kTip));
  EXPECT_TRUE(w.engine.log().has("TipClose"));
  // One click in all: it belongs to the button, and neither ShowTip call plays it.
  EXPECT_EQ(w.plays("Click"), 1);
}

TEST(Hub, TheLockPanelCoversTheHubButtonsOnly) {
  HubWorld w;
  w.open("TrainScene");
  w.hub()->LockUi(true);
  EXPECT_TRUE(w.shown(p::kLock));
  std::string why;
  for (const char* b : kNavButtons) {
    EXPECT_FALSE(w.h.tap(p::kNav + b, &why)) << b;
    // The path ends in a slash, so the tap must be stopped by a child of the lock panel's root and
    // not by some other cover.
    EXPECT_NE(why.find("covered by \"UiCanvas/LockPanelRoot/"), std::string::npos) << why;
  }
  EXPECT_FALSE(w.h.tap(p::kCoinCharge, &why));
  EXPECT_FALSE(w.h.tap(p::kMusic, &why));
  // The middle of the screen underneath is left free.
  EXPECT_EQ(w.engine.input().hitTest({0, 0}), nullptr);
  // The coin button refused a moment ago must answer again, which shows that the lock alone was in
  // its way.
  w.hub()->LockUi(false);
  EXPECT_TRUE(w.h.tap(p::kCoinCharge, &why)) << why;
}

TEST(Hub, TheOverlayLeavesTheMiddleOfTheScreenFree) {
  HubWorld w;
  w.open("AdvScene");
  // A null hit means that nothing at these points takes a tap, neither the overlay nor the screen
  // below it.
  for (engine::Vec2 point : {engine::Vec2{0, 0}, engine::Vec2{-600, 250}, engine::Vec2{600, -150}, engine::Vec2{0, 270}})
    EXPECT_EQ(w.engine.input().hitTest(point), nullptr) << point.x << "," << point.y;
}

// One switch as the test sees it: its paths, its stored key, its two words and the game's own
// query, so that one test body serves both switches.
struct SwitchCase {
  const char* what;
  const std::string* button;
  const std::string* label;
  const char* key;
  const char* on;
  const char* off;
  // Asked beside the stored value, so that the label, the store and the game's sound state have to
  // agree.
  bool (*isOff)();
};

// The paths are held by address, so this table does not depend on those strings being built before
// it.
const SwitchCase kSwitches[] = {
    {"music", &p::kMusic, &p::kMusicLabel, "music_mute", "Music On", "Music Off", &game::MusicOfMy::MusicIsOff},
    {"effects", &p::kEffect, &p::kEffectLabel, "effect_mute", "Sound On", "Sound Off", &game::MusicOfMy::EffectIsOff},
};

TEST(SoundSwitches, EachSwitchMutesAndUnmutesAndIsStored) {
  for (const auto& c : kSwitches) {
    SCOPED_TRACE(c.what);
    HubWorld w;
    w.open("AdvScene");
    // Besides the word, the knob of the switch on its face shows the state: right is on.
    auto look = [&] { return w.text(*c.label) + " knob " + w.pos(*c.button + "/Toggle/Knob"); };
    // The colour is remembered rather than written out, so a new palette does not break the test;
    // the second tap must bring back exactly this one.
    const std::string face = *w.h.property(*c.button, "color");
    EXPECT_EQ(look(), std::string(c.on) + " knob 8,0");
    w.tap(*c.button);
    EXPECT_EQ(look(), std::string(c.off) + " knob -8,0");
    EXPECT_NE(w.h.property(*c.button, "color"), face);
    EXPECT_EQ(w.prefs().getInt(c.key), 1);
    EXPECT_TRUE(c.isOff());
    w.tap(*c.button);
    EXPECT_EQ(look(), std::string(c.on) + " knob 8,0");
    EXPECT_EQ(w.h.property(*c.button, "color"), face);
    // Unmuting is expected to store 0; getInt alone would not tell that from a removed key if its
    // default is 0.
    EXPECT_EQ(w.prefs().getInt(c.key), 0);
    EXPECT_FALSE(c.isOff());
  }
}

TEST(SoundSwitches, TheSwitchesAreIndependentAndSurviveAScreenChange) {
  HubWorld w;
  w.open("AdvScene");
  w.tap(p::kMusic);
  w.tap(p::kNav + std::string("BagBtn"));
  w.h.frames(1);
  EXPECT_EQ(w.text(p::kMusicLabel), "Music Off");
  EXPECT_EQ(w.text(p::kEffectLabel), "Sound On");
  // Only the tapped switch writes its key, and an absent key reads as sound on.
  EXPECT_FALSE(w.prefs().hasKey("effect_mute"));
  EXPECT_TRUE(game::MusicOfMy::MusicIsOff());
}

TEST(SoundSwitches, AStoredMuteIsShownBeforeTheAudioManagerStarts) {
  HubWorld w(false);  // no start screen, no audio manager yet
  // Stored before the scene opens, because the label has to come from the store while no audio
  // manager is there to ask.
  w.prefs().setInt("music_mute", 1);
  w.open("AdvScene");
  EXPECT_EQ(w.text(p::kMusicLabel), "Music Off");
  // The switch must also work without the audio manager: the tap changes both the word and the
  // stored value.
  w.tap(p::kMusic);
  EXPECT_EQ(w.text(p::kMusicLabel), "Music On");
  EXPECT_EQ(w.prefs().getInt("music_mute"), 0);
}

}  // namespace
