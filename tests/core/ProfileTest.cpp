// The first-run profile written when the start screen is created.
#include "CoreWorld.h"
#include "game/core/GamePrefers.h"
#include "game/core/Keys.h"

using core_test::CoreWorld;

namespace {

// Registers a start screen of its own with just the profile component. The base class's screen is
// never opened, so main and ui stay null here.
struct PrefersWorld : CoreWorld {
  PrefersWorld() {
    engine.registerScene("Start", [](engine::Scene& s) {
      s.createRoot("Prefs").add<game::GamePrefers>();
      return true;
    });
  }
  // Every call loads the screen again with a new component, which stands for another start of the
  // game.
  void start() { h.load("Start"); }
  int starts() { return int(host->callsOf("SendEvent").size()); }
};

// Writes all entries in stored order, for example "Coin=5;", so that two dumps match only if keys,
// values and order do. std::get throws if an entry holds neither an integer nor a string.
std::string dump(engine::PrefStore& p) {
  std::string out;
  for (auto& e : p.entries()) {
    out += e.key + "=";
    if (auto* i = std::get_if<std::int32_t>(&e.value)) out += std::to_string(*i);
    else out += std::get<std::string>(e.value);
    out += ";";
  }
  return out;
}

TEST(FirstRun, ANewInstallationGetsExactlyTheDefaultProfile) {
  PrefersWorld w;
  w.start();
  auto& p = w.engine.prefs();
  EXPECT_EQ(p.getInt("Coin"), 1000);
  EXPECT_EQ(p.getInt("Diamond"), 0);
  EXPECT_EQ(p.getInt("Level1"), 1);
  EXPECT_EQ(p.getInt("Level2"), 0);
  EXPECT_EQ(p.getString("Hero3"), "1_1_1_1_1_1");
  EXPECT_EQ(p.getString("Hero4"), "1_1_1_1_1_0");
  EXPECT_EQ(p.getInt("Fighter3"), 3);
  EXPECT_EQ(p.getInt("Train1"), 1);
  EXPECT_TRUE(p.hasKey("Bag14"));
  EXPECT_EQ(p.getInt("Bag17"), 0);  // never written, reads as 0
  for (const char* absent : {"myName", "PlayerNum", "LoginTime", "music_mute", "effect_mute"})
    EXPECT_FALSE(p.hasKey(absent)) << absent;
  // The sum is 44. Checking the total catches any extra key that the lines above do not name.
  EXPECT_EQ(p.entries().size(), 10u + 2 + 3 + 3 + 12 + 14);
  EXPECT_EQ(w.starts(), 1);
  EXPECT_EQ(w.host->calls()[0].args, (std::vector<std::string>{"Talvo_Start", "1"}));
}

TEST(FirstRun, AnEnteredProfileIsLeftAloneButTheStartEventIsSentEveryTime) {
  PrefersWorld w;
  auto& p = w.engine.prefs();
  // A stored name that is not empty marks the profile as entered. The coin count of 5 would turn
  // into 1000 if the defaults were written again.
  p.setString("myName", "Harry");
  p.setInt("Coin", 5);
  p.setInt("PlayerNum", 3);
  std::string before = dump(p);
  w.start();
  w.start();
  EXPECT_EQ(dump(p), before);
  EXPECT_EQ(w.starts(), 2);
  EXPECT_TRUE(w.engine.log().has("Harry"));
}

TEST(FirstRun, AnEmptyStoredNameCountsAsFreshAndKeepsLoginsAndMuteSwitches) {
  PrefersWorld w;
  auto& p = w.engine.prefs();
  p.setString("myName", "");
  p.setInt("PlayerNum", 2);
  p.setInt("music_mute", 1);
  // Unlike the login count and the mute switch, this value belongs to the profile, so the fresh
  // start replaces 77 with 1000.
  p.setInt("Coin", 77);
  w.start();
  EXPECT_EQ(p.getInt("Coin"), 1000);
  EXPECT_EQ(p.getInt("PlayerNum"), 2);
  EXPECT_EQ(p.getInt("music_mute"), 1);
}

TEST(Keys, NumberedKeysHaveNoSeparatorOrLeadingZeros) {
  EXPECT_EQ(game::numbered("Level", 7), "Level7");
  EXPECT_EQ(game::numbered("Hero", 12), "Hero12");
  // Separators that are already in the prefix are kept; the number is simply appended.
  EXPECT_EQ(game::numbered("Event:Open_Role_Box", 4), "Event:Open_Role_Box4");
}

}  // namespace
