// Host calls, the network check, the input filter, sprite sets, the chosen level.
#include "CoreWorld.h"
#include "game/core/StaticMes.h"

#include <filesystem>
#include <fstream>

using core_test::CoreWorld;
using game::StaticMes;

namespace {

TEST(HostCalls, ArgumentsGoInOrderAndCallsWithoutArgumentsHaveNone) {
  CoreWorld w;
  StaticMes::TalvoCallSendEvent("Login_Btn_Click", "1");
  StaticMes::TalvoCallSendLogin("account", "secret");
  StaticMes::TalvoCallSendReg("newuser", "pw123456");
  StaticMes::TalvoCallSendThirdLogin();
  StaticMes::TalvoCallSendDelUser();
  const auto& c = w.host->calls();
  // Five calls were made, and indices up to 4 are read below, so a shorter list must end the test
  // here.
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].method, "SendEvent");
  EXPECT_EQ(c[0].args, (std::vector<std::string>{"Login_Btn_Click", "1"}));
  EXPECT_EQ(c[1].args, (std::vector<std::string>{"account", "secret"}));
  EXPECT_EQ(c[2].method, "SendReg");
  EXPECT_EQ(c[3].method, "SendThirdLogin");
  // A call without arguments is recorded with an empty list, not with empty strings.
  EXPECT_TRUE(c[3].args.empty());
  EXPECT_TRUE(c[4].args.empty());
}

TEST(HostCalls, WithoutAHostEveryCallLogsItsErrorAndTheGameGoesOn) {
  // CoreWorld would install its scripted host, so a bare engine is used. Each of the two calls
  // must leave one error line and return.
  engine::Engine e{engine::EngineConfig{{}, 1, false}};  // default backend: no host
  StaticMes::TalvoCallSendEvent("Talvo_Start", "1");
  StaticMes::TalvoCallSendDelUser();
  EXPECT_EQ(e.log().countStartingWith("callSdk error:"), 2u);
}

TEST(NetworkCheck, ReadsTheStateAfreshAndLogsWhatItFound) {
  struct Case {
    engine::Reachability state;
    bool result;
    const char* line;
  };
  const Case cases[] = {
      {engine::Reachability::NotReachable, false, "当前没有网络！"},
      {engine::Reachability::LocalAreaNetwork, true, "当前网络是WiFi或是有线网络"},
      {engine::Reachability::CarrierData, true, "当前网络是流量数据"},
  };
  CoreWorld w;
  for (auto& c : cases) {
    // Without this, a line from an earlier round could satisfy the check. The world itself is kept
    // across the rounds, so an answer remembered from the first state would fail in the second.
    w.engine.log().clear();
    w.engine.network().force(c.state);
    EXPECT_EQ(StaticMes::PingNetAddress(), c.result);
    EXPECT_TRUE(w.engine.log().has(c.line)) << c.line;
  }
}

TEST(InputFilter, KeepsLettersAndDigitsAndCutsFromTheFirstOtherCharacter) {
  struct Case {
    const char* typed;  // typed one character at a time
    const char* pasted;
    const char* expect;
  };
  // Typed text is filtered after each character, a paste as a whole. Typing "a b" gives "a", then
  // "a " cut back to "a", then "ab"; pasting "a#b" loses everything from the "#" on. The split
  // literals are needed because a hex escape takes in every hex digit that follows: joined, \xA9
  // and 1 would be read as one escape.
  const Case cases[] = {
      {"ab#", "", "ab"},
      {"", "a#b", "a"},
      {"", "#ab", ""},
      {"Ab9", "", "Ab9"},
      {"", "caf\xC3\xA9" "1", "caf"},           // accented letter
      {"", "\xE4\xB8\xAD" "abc", ""},           // ideograph first
      {"", "12\xEF\xBC\x93", "12"},             // full-width digit
      {"a b", "", "ab"},                       // typed blank dropped, then b typed
      {"", "ab\tcd", "ab"},                    // a pasted tab cuts like any other character
      {"", "ab\r\ncd", "ab"},
  };
  for (auto& c : cases) {
    CoreWorld w;
    w.open();
    auto& field = w.h.find("Canvas")->createChild("Field").add<engine::InputField>();
    // The filter must be attached before any input, as it acts on changes to the field.
    StaticMes::Limit(&field);
    field.type(c.typed);
    field.paste(c.pasted);
    EXPECT_EQ(field.text(), c.expect) << c.typed << "|" << c.pasted;
  }
}

TEST(InputFilter, AHugePasteIsCutInOnePassAndClearingTriggersNothingMore) {
  CoreWorld w;
  w.open();
  auto& field = w.h.find("Canvas")->createChild("Field").add<engine::InputField>();
  StaticMes::Limit(&field);
  std::string big = "ok" + std::string(100000, '#');
  field.paste(big);
  EXPECT_EQ(field.text(), "ok");
  auto changes = field.changes();
  field.setText("");
  // Exactly one change: with nothing to cut, the filter does not write the text back, which would
  // count as another.
  EXPECT_EQ(field.changes(), changes + 1);
  EXPECT_EQ(field.text(), "");
}

TEST(SpriteSets, HeroSetHasTwelveAndTheExtendedSetAddsTheTwoBoxes) {
  CoreWorld w;
  auto set0 = StaticMes::LoadHeroImage(0);
  auto set1 = StaticMes::LoadHeroImage(1);
  auto set2 = StaticMes::LoadHeroImage(2);
  // The sizes are asserted because fixed positions are read below. Hero n sits at index n - 1, so
  // in set 1 the boxes follow at 12 and 13.
  ASSERT_EQ(set0.size(), 12u);
  ASSERT_EQ(set1.size(), 14u);
  EXPECT_EQ(set2.size(), 12u);
  EXPECT_EQ(set0[0].path, "Image/hero/hero_1");
  EXPECT_EQ(set0[11].path, "Image/hero/hero_12");
  EXPECT_EQ(set1[12].path, "Image/ui/coin_box");
  EXPECT_EQ(set1[13].path, "Image/ui/diamond_box");
}

TEST(SpriteSets, AMissingPictureKeepsItsPlaceAsAnEmptyEntry) {
  auto dir = std::filesystem::temp_directory_path() / "th-sprites";
  // The directory has a fixed name, so whatever an earlier run left in it is removed first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Image/hero");
  // Only hero_2 exists, which is index 1. Its content is not a real picture, yet the entry counts
  // as filled.
  std::ofstream(dir / "Image/hero/hero_2.png") << "x";
  engine::Engine e{engine::EngineConfig{dir, 1, false}};
  auto set = StaticMes::LoadHeroImage(0);
  // The missing pictures still take up their places, so an index keeps pointing at the same hero.
  ASSERT_EQ(set.size(), 12u);
  EXPECT_TRUE(set[0].empty());
  EXPECT_FALSE(set[1].empty());
  EXPECT_GE(e.log().countStartingWith("resource not found: picture \"Image/hero/hero_1\""), 1u);
}

TEST(ChosenLevel, IsOneAtStartAndBelongsToTheContext) {
  {
    CoreWorld w;
    EXPECT_EQ(StaticMes::InWhichLevel(), 1);
    // The inner world ends right after this, and the 7 must go with it: the next world reads 1
    // again.
    StaticMes::SetInWhichLevel(7);
  }
  CoreWorld fresh;
  EXPECT_EQ(StaticMes::InWhichLevel(), 1);
}

}  // namespace
