// The hero record rules: stats, the owned test, raising fields under the 32-bit rule,
// damaged records and slot numbers.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/storage/PrefStore.h"
#include "game/rules/HeroRecord.h"

namespace {

using game::HeroRecord;

// Attack is 200 per level plus 80 for each rank above 1 in fields 1 and 2; HP is 300 per level
// plus 120 for each rank above 1 in fields 3 and 4. Combat effectiveness is 1000 per level plus
// 200 for each rank above 1 in the four. So 3_2_1_4_1_1 has attack 600 + 80 = 680, HP 900 + 360 =
// 1260 and 3000 + 200 + 600 = 3800.
TEST(HeroStats, WorkedExamplesAndPrices) {
  struct Case {
    const char* record;
    int attack, hp, force, coin, diamond;
  };
  const Case cases[] = {
      {"1_1_1_1_1_1", 200, 300, 1000, 200, 50},
      {"3_2_1_4_1_1", 680, 1260, 3800, 600, 150},
      {"2_1_1_1_1_1", 400, 600, 2000, 400, 100},
      {"10_12_1_1_1_1", 2880, 3000, 12200, 2000, 500},
      {"1_1_1_1_4_0", 200, 660, 1600, 200, 50},
      // The top level with ranks 1: combat effectiveness 1000 per level.
      {"2147483_1_1_1_1_1", 429496600, 644244900, 2147483000, 429496600, 107374150},
  };
  // The record text is streamed after each check because a failing row is otherwise known only by
  // its numbers. The ASSERTs guard the dereferences below them.
  for (const auto& c : cases) {
    auto r = HeroRecord::parse(c.record);
    ASSERT_TRUE(r) << c.record;
    auto s = r->stats();
    ASSERT_TRUE(s) << c.record;
    EXPECT_EQ(s->attack, c.attack) << c.record;
    EXPECT_EQ(s->hp, c.hp) << c.record;
    EXPECT_EQ(s->force, c.force) << c.record;
    EXPECT_EQ(s->coinPrice, c.coin) << c.record;
    EXPECT_EQ(s->diamondPrice, c.diamond) << c.record;
  }
}

TEST(HeroStats, EquipmentStepPriceIsRankPlusOneTimesFortyAndTen) {
  // Four different ranks, none equal to the level 5, so a price taken from the wrong field cannot
  // pass. Slot 4 has rank 12 and costs 13 * 40 = 520 coins or 13 * 10 = 130 diamonds.
  auto r = HeroRecord::parse("5_1_2_4_12_1");
  ASSERT_TRUE(r);
  const int ranks[] = {1, 2, 4, 12};
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(r->equipCoinCost(slot), (ranks[slot - 1] + 1) * 40) << slot;
    EXPECT_EQ(r->equipDiamondCost(slot), (ranks[slot - 1] + 1) * 10) << slot;
  }
}

TEST(HeroRecordParse, RefusesWhatIsNotSixSoundFields) {
  // The last two rows have six sound numbers but break the sum: level 2147484 gives 2147484000,
  // and rank 10737415 gives 1000 + 10737414 * 200 = 2147483800, both past 2147483647.
  const char* bad[] = {
      "",                        // missing
      "1_1_1_1_1",               // five fields
      "1_1_1_1_1_1_1",           // seven
      "a_1_1_1_1_1",             // not a number
      "1__1_1_1_1",              // an empty field
      " 1_1_1_1_1_1",            // a blank
      "1_1_1_1_1_1 ",
      "-1_1_1_1_1_1",            // a sign
      "99999999999_1_1_1_1_1",   // more than 32 bits
      "0_1_1_1_1_1",             // level 0 would make a free level-up
      "1_0_1_1_1_1",             // rank 0
      "2147484_1_1_1_1_1",       // combat effectiveness over 32 bits
      "1_1_1_1_10737415_1",      // the same through a rank
  };
  for (const char* text : bad) {
    std::string problem;
    EXPECT_FALSE(HeroRecord::parse(text, &problem)) << text;
    // A refusal must also give its reason, since that text is what the log line for a damaged
    // record is built on.
    EXPECT_FALSE(problem.empty()) << text;
  }
}

TEST(HeroRecordParse, KeepsSeveralDigitFieldsAsStored) {
  auto r = HeroRecord::parse("12_3_1_1_2_1");
  ASSERT_TRUE(r);
  // The first field has two digits, so reading fields by fixed character position would shift all
  // the later ones.
  EXPECT_EQ(r->fields(), (std::vector<std::string>{"12", "3", "1", "1", "2", "1"}));
  EXPECT_EQ(r->level(), 12);
  EXPECT_EQ(r->rank(4), 2);
  EXPECT_TRUE(r->owned());
  EXPECT_EQ(r->text(), "12_3_1_1_2_1");
}

TEST(HeroRecordOwned, LooksOnlyAtTheLastCharacter) {
  // No parse is involved: "damaged1" counts as owned through its final 1, and the empty text is
  // simply not owned. In 1_1_1_1_11_0 the ones before the last separator must not matter.
  const std::pair<const char*, bool> cases[] = {
      {"1_1_1_1_1_1", true}, {"1_1_1_1_1_0", false}, {"10_12_1_1_1_1", true},
      {"1_1_1_1_11_0", false}, {"", false}, {"damaged1", true},
  };
  for (auto [text, owned] : cases) EXPECT_EQ(game::isOwnedRecord(text), owned) << text;
}

// Field 0 is the level, 1 to 4 are the ranks and 5 is the owned flag. The result is a new text, or
// empty when the step would break the 32-bit rule or the index is outside 0 to 5.
TEST(HeroRecordRaise, RaisesOneFieldAndRefusesTheStepPast32Bits) {
  struct Case {
    const char* record;
    int field;
    const char* raised;  // null: refused
  };
  // Level 2147483 leaves 647 free below the limit, which is room for three rank steps of 200. Rank
  // 4 therefore still parses at 2147483600, and the step to rank 5 is refused.
  const Case cases[] = {
      {"9_1_1_1_1_1", 0, "10_1_1_1_1_1"},
      {"3_2_1_4_1_1", 3, "3_2_1_5_1_1"},
      {"12_3_1_1_2_1", 4, "12_3_1_1_3_1"},
      {"1_1_1_1_1_0", 5, "1_1_1_1_1_1"},
      {"2147482_1_1_1_1_1", 0, "2147483_1_1_1_1_1"},
      {"2147483_1_1_1_1_1", 0, nullptr},
      {"1_10737413_1_1_1_1", 1, "1_10737414_1_1_1_1"},
      {"1_10737414_1_1_1_1", 1, nullptr},
      {"1_1_1_10737414_1_1", 3, nullptr},
      // At the top level a few ranks still fit under the 32-bit combat effectiveness.
      {"2147483_1_1_1_1_1", 2, "2147483_1_2_1_1_1"},
      {"2147483_1_4_1_1_1", 2, nullptr},
      {"1_1_1_1_1_1", 6, nullptr},
      {"1_1_1_1_1_1", -1, nullptr},
  };
  for (const auto& c : cases) {
    auto r = HeroRecord::parse(c.record);
    ASSERT_TRUE(r) << c.record;
    auto raised = r->raised(c.field);
    if (c.raised) {
      ASSERT_TRUE(raised) << c.record << " field " << c.field;
      EXPECT_EQ(*raised, c.raised);
      // Parsing the result again ties the two limits together: a raise may never yield a record
      // that the next load would call damaged.
      EXPECT_TRUE(HeroRecord::parse(*raised)) << "a raised record is sound again: " << *raised;
    } else {
      EXPECT_FALSE(raised) << c.record << " field " << c.field << " gave " << raised.value_or("");
    }
  }
}

struct StoreWorld {
  engine::Engine engine{engine::EngineConfig{{}, 1, false}};
};

TEST(HeroRecordRead, ADamagedOrMissingRecordReadsAsAStandInThatIsNeverWrittenBack) {
  StoreWorld w;
  auto& store = w.engine.prefs();
  // Two things are wrong here, five fields and an x. The logged reason names the field count, so
  // that is the one reported.
  store.setString("Hero4", "1_1_x_1_0");
  HeroRecord r = HeroRecord::load(store, 4, w.engine.log());
  EXPECT_TRUE(r.damaged());
  EXPECT_EQ(r.text(), "1_1_1_1_1_0");
  EXPECT_FALSE(r.owned());
  EXPECT_FALSE(r.raised(0));
  EXPECT_FALSE(r.withOwnedFlag());
  EXPECT_EQ(w.engine.log().countStartingWith("hero record Hero4 \"1_1_x_1_0\" is damaged (it has 5 fields"), 1u);
  EXPECT_EQ(store.getString("Hero4"), "1_1_x_1_0");

  // read takes no log and keeps the reason in problem(), while load also writes it to the log.
  // Reading a missing key must not create it.
  HeroRecord missing = HeroRecord::read(store, 9);
  EXPECT_TRUE(missing.damaged());
  EXPECT_EQ(missing.problem(), "the key is missing");
  EXPECT_FALSE(store.hasKey("Hero9"));

  store.setString("Hero5", "2_1_1_1_1_1");
  EXPECT_FALSE(HeroRecord::load(store, 5, w.engine.log()).damaged());
  EXPECT_EQ(w.engine.log().countStartingWith("hero record Hero5"), 0u);
}

// The first three characters are skipped whatever they are, and the whole rest must be digits.
// Nothing after them, or a name shorter than three, gives no number.
TEST(SlotNumber, TheNameFromItsFourthCharacterOn) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"Box1", 1}, {"Box12", 12}, {"Eqp4", 4}, {"Pos3", 3}, {"Box", std::nullopt},
      {"Boxx", std::nullopt}, {"Box1a", std::nullopt}, {"ab", std::nullopt}, {"Box 1", std::nullopt},
  };
  for (auto [name, n] : cases) EXPECT_EQ(game::slotNumber(name), n) << name;
}

}  // namespace
