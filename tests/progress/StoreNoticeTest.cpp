// Progress kept when the store file is damaged or cannot be written: the one plain tip the
// player gets on the first screen when progress was lost, and the notice over every screen
// while progress is not being saved.
#include <gtest/gtest.h>

#include "StoredWorld.h"
#include "game/core/SavingNotice.h"
#include "support/FileBytes.h"

namespace {

using progress_test::onDisk;
using progress_test::StoredWorld;

const std::string kTipText = "Canvas/TipPanel/TipText";
const std::string kReturning = "Canvas/SecondInPanel";

// A returning player's store file with 777 coins, closed.
void savedGame(const TempDir& dir) {
  StoredWorld w(dir, true);
  w.prefs().setInt("Coin", 777);
  w.prefs().setInt("PlayerNum", 3);
}

std::string noticeShown(StoredWorld& w) { return w.shown("Canvas/TipPanel") ? w.text(kTipText) : ""; }
bool notSavingShown(StoredWorld& w) { return w.shown(game::SavingNotice::kBannerPath); }

TEST(StoreNotice, OneDamagedByteKeepsEveryValueAndNeedsNoNotice) {
  TempDir dir;
  savedGame(dir);
  std::string bytes = readBytes(dir / "prefs.sqlite");
  ASSERT_GE(bytes.size(), 8192u);
  bytes[4096 + 1] ^= '\xff';  // the table page's free-space pointer: the file fails its check
  writeBytes(dir / "prefs.sqlite", bytes);
  StoredWorld w(dir, false);
  w.open("StartScene");
  EXPECT_EQ(w.prefs().getInt("Coin"), 777);
  EXPECT_EQ(w.prefs().getString("myName"), "Tester");
  EXPECT_TRUE(w.shown(kReturning));
  EXPECT_EQ(noticeShown(w), "");
}

TEST(StoreNotice, UnreadableStoreIsToldOnceOnTheFirstScreen) {
  TempDir dir;
  writeBytes(dir / "prefs.sqlite", "not a store at all, but the bytes are kept");
  StoredWorld w(dir, false);
  w.open("StartScene");
  EXPECT_TRUE(w.shown("Canvas/ChooseLoginPanel")) << "a fresh profile: the login choice";
  EXPECT_EQ(noticeShown(w), "Some saved progress could not be read.");
  w.h.waitGame(10);
  w.open("StartScene");
  EXPECT_EQ(noticeShown(w), "") << "told once";
}

TEST(StoreNotice, ReadOnlyFolderKeepsProgressSaysSoOnEveryScreenAndSavesOnceWritable) {
  TempDir dir;
  savedGame(dir);
  auto faults = std::make_shared<engine::StoreFaults>();
  faults->readOnly = true;
  StoredWorld w(dir, false, faults);
  w.open("StartScene");
  EXPECT_TRUE(w.shown(kReturning)) << "saved progress is not shown as a first run";
  EXPECT_EQ(w.prefs().getInt("Coin"), 777);
  EXPECT_EQ(noticeShown(w), "") << "no tip to dismiss: the notice says it";
  EXPECT_TRUE(notSavingShown(w));
  EXPECT_EQ(w.text(std::string(game::SavingNotice::kBannerPath) + "/Text"), game::SavingNotice::kText);
  w.open("WildScene");
  w.tap("WildCanvas/SearchBtn");
  EXPECT_EQ(w.prefs().getInt("LoginTime"), 20261229);
  EXPECT_TRUE(notSavingShown(w));
  w.open("BattleScene");  // the one screen without the hub overlay
  EXPECT_TRUE(notSavingShown(w));
  EXPECT_EQ(onDisk(dir).find("LoginTime"), std::string::npos) << "nothing reached the file yet";

  // The folder can be written again: without any change of the player's, the game saves
  // what it kept and the notice goes.
  faults->readOnly = false;
  w.h.waitReal(game::SavingNotice::kRetrySeconds + 0.5);
  EXPECT_FALSE(w.prefs().health().notSaving);
  EXPECT_FALSE(notSavingShown(w));
  EXPECT_NE(onDisk(dir).find("LoginTime=20261229"), std::string::npos);
  EXPECT_NE(onDisk(dir).find("Coin=777"), std::string::npos);
}

TEST(StoreNotice, DiskFullMidGameIsToldOnThatScreenAndRetriedWithTheNextWrite) {
  TempDir dir;
  savedGame(dir);
  StoredWorld w(dir, false);
  w.open("WildScene");
  EXPECT_FALSE(notSavingShown(w));
  w.faults->full = true;
  w.tap("WildCanvas/SearchBtn");
  w.h.frames(1);
  EXPECT_TRUE(w.prefs().health().notSaving);
  EXPECT_TRUE(notSavingShown(w));
  w.faults->full = false;
  w.prefs().setInt("music_mute", 1);  // any later write takes the search along
  w.h.frames(1);
  EXPECT_FALSE(w.prefs().health().notSaving);
  EXPECT_FALSE(notSavingShown(w));
  EXPECT_NE(onDisk(dir).find("LoginTime=20261229"), std::string::npos);
}

TEST(StoreNotice, FolderThatGainsUnreadProgressIsLeftAsItIsAndTheNoticeSaysARestartLoadsIt) {
  TempDir dir;
  auto faults = std::make_shared<engine::StoreFaults>();
  faults->readOnly = true;
  StoredWorld w(dir, false, faults);  // no file yet: this run reads nothing
  w.open("StartScene");
  {
    engine::Log quiet;
    quiet.setEcho(false);
    engine::openSqliteStore(dir / "prefs.sqlite", quiet)->setInt("Coin", 777);
  }
  faults->readOnly = false;
  w.h.waitReal(game::SavingNotice::kRetrySeconds + 0.5);
  EXPECT_TRUE(w.prefs().health().notThisRun);
  EXPECT_TRUE(notSavingShown(w));
  EXPECT_EQ(w.text(std::string(game::SavingNotice::kBannerPath) + "/Text"), game::SavingNotice::kTextNotThisRun);
  w.prefs().setInt("Coin", 5);
  w.h.frames(1);
  EXPECT_NE(onDisk(dir).find("Coin=777"), std::string::npos) << "the progress this run never read";
}

TEST(StoreNotice, TheNoticeAsksForFramesOnlyWhileProgressIsNotSaved) {
  TempDir dir;
  savedGame(dir);
  StoredWorld w(dir, false);
  w.open("AdvScene");
  w.h.frames(2);
  EXPECT_GT(w.engine.secondsUntilWork(), 0) << "a level map left alone lets the window sleep";
  w.faults->full = true;
  w.prefs().setInt("Coin", 5);
  EXPECT_EQ(w.engine.secondsUntilWork(), 0) << "the banner must show";
  w.h.frames(1);
  EXPECT_TRUE(notSavingShown(w));
  EXPECT_EQ(w.engine.secondsUntilWork(), 0) << "it retries while shown";
  w.faults->full = false;
  w.prefs().setInt("Coin", 6);
  w.h.frames(1);
  EXPECT_FALSE(notSavingShown(w));
  EXPECT_GT(w.engine.secondsUntilWork(), 0) << "saved again: asleep again";
}

}  // namespace
