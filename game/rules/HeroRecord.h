#pragma once
// The hero record and its stats: the plain game rules that the hero screen, the battle and
// the bag share.
//
// A record is six non-negative decimal integers joined by "_": level, the ranks of equipment
// 1 to 4, and the owned flag ("1" owned). Fields may have several digits. The owned test
// looks only at the last character of the stored text.
// Stats, in integer arithmetic:
//   attack = 200 L + 80 (r1 - 1) + 80 (r2 - 1)
//   HP     = 300 L + 120 (r3 - 1) + 120 (r4 - 1)
//   combat effectiveness = 5 (HP / 3) + (5 attack) / 2   (each division truncating)
//   level-up price = 200 L coins or 50 L diamonds
//   equipment step price at rank r = (r + 1) x 40 coins or (r + 1) x 10 diamonds: what a
//   step takes, and what the labels show.
//
// The 32-bit rule. Levels and ranks have no upper limit of their own, but every number the
// game shows or stores is a 32-bit signed integer. A record is *sound* when its six fields
// are whole numbers (level and ranks at least 1) and its attack, HP, combat effectiveness,
// both level-up prices and the step prices of all four pieces of equipment fit 32 bits (all
// computed in 64 bits). Raising a field is allowed exactly when the raised record is sound
// again; so with ranks at 1 the top level is 2147483 (combat effectiveness 1000 per level),
// and at level 1 the top rank of any piece is 10737414 (200 combat effectiveness per rank).
// A refused raise writes nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
class PrefStore;
}  // namespace engine

namespace game {

inline constexpr int kRecordFields = 6;
inline constexpr int kLevelField = 0;
inline constexpr int kEquipSlots = 4;  // fields 1 to 4
inline constexpr int kOwnedField = 5;

// What each level and each rank above 1 is worth.
inline constexpr std::int64_t kAttackPerLevel = 200;
inline constexpr std::int64_t kHpPerLevel = 300;
inline constexpr std::int64_t kLevelCoinPrice = 200;     // per level
inline constexpr std::int64_t kLevelDiamondPrice = 50;   // per level
inline constexpr std::int64_t kEquipCoinPrice = 40;      // per (rank + 1)
inline constexpr std::int64_t kEquipDiamondPrice = 10;   // per (rank + 1)

// The four pieces of equipment: slots 1 and 2 add attack, slots 3 and 4 add HP.
struct EquipKind {
  const char* label;   // the kind label of the equipment panel
  std::int64_t step;   // bonus per rank above 1
  bool attack;         // adds attack (otherwise HP)
};
inline constexpr EquipKind kEquipKinds[kEquipSlots] = {
    {"Attack:", 80, true}, {"Attack:", 80, true}, {"HP:", 120, false}, {"HP:", 120, false}};
// The kind of equipment slot 1..4.
const EquipKind& equipKind(int slot);

struct HeroStats {
  std::int32_t attack = 0, hp = 0, force = 0, coinPrice = 0, diamondPrice = 0;
};

class HeroRecord {
 public:
  // A sound record (see the 32-bit rule above); nullopt otherwise, with the reason in
  // `problem`.
  static std::optional<HeroRecord> parse(std::string_view text, std::string* problem = nullptr);
  // The record of hero n from the store, never failing: a record that is not sound (or a
  // missing key) is read as level 1 with ranks 1 and the owned flag of its last character,
  // marked damaged() with the reason in problem(); nothing is written. `read` is silent;
  // `load` also writes damageMessage() to the log as an error, once per call.
  static HeroRecord read(engine::PrefStore& store, int hero);
  static HeroRecord load(engine::PrefStore& store, int hero, engine::Log& log);

  const std::vector<std::string>& fields() const { return fields_; }  // text as stored
  std::int32_t value(int index) const;
  std::int32_t level() const { return value(kLevelField); }
  std::int32_t rank(int slot) const { return value(slot); }  // equipment slot 1..4
  bool owned() const { return owned_; }
  std::string text() const;

  bool damaged() const { return !problem_.empty(); }
  const std::string& problem() const { return problem_; }
  // "hero record Hero4 "x_y" is damaged (<reason>); ..." for the log; empty when sound.
  std::string damageMessage() const;

  // The record text with field `index` raised by 1 (the owned flag set for kOwnedField);
  // nullopt when the raised record would not be sound, and always for a damaged record (so
  // that what is in the store is never overwritten from the stand-in values).
  std::optional<std::string> raised(int index) const;
  std::optional<std::string> withOwnedFlag() const;
  // Always present for a record from parse(); kept optional for callers that build stats
  // from other numbers.
  std::optional<HeroStats> stats() const;
  // Step prices of equipment slot 1..4 at its current rank.
  std::int32_t equipCoinCost(int slot) const;
  std::int32_t equipDiamondCost(int slot) const;

 private:
  std::vector<std::string> fields_;
  bool owned_ = false;
  std::string key_;      // the store key, when read from the store
  std::string stored_;   // the stored text of a damaged record
  std::string problem_;
};

bool isOwnedRecord(std::string_view text);
std::optional<HeroStats> heroStats(std::int64_t level, std::int64_t r1, std::int64_t r2, std::int64_t r3, std::int64_t r4);
// Combat effectiveness of a fighter with this HP and attack (non-negative), in 64 bits:
// 5 (HP / 3) + (5 attack) / 2. Heroes and the level map's enemy strength use it alike.
std::int64_t combatEffectiveness(std::int64_t hp, std::int64_t attack);
// Equipment step prices at rank r; nullopt when they do not fit 32 bits.
std::optional<std::int32_t> equipCoinPrice(std::int64_t rank);
std::optional<std::int32_t> equipDiamondPrice(std::int64_t rank);
// Slot number: the object name from its fourth character on, as a decimal integer; nullopt
// when that is not a number.
std::optional<int> slotNumber(std::string_view objectName, std::size_t skip = 3);

}  // namespace game
