#pragma once
// The hero record and its stats: the plain game rules that the hero screen, the battle and
// the bag share.
//
// A record is six non-negative decimal integers joined by "_": level, the ranks of equipment
// 1 to 4, and the owned flag ("1" owned). Fields may have several digits. The owned test
// looks only at the last character of the stored text.
// Stats, in integer arithmetic (computed in 64 bits; a record whose stats or prices do not
// fit a 32-bit integer has no stats, and raising a field that would get there is refused):
//   attack = 200 L + 80 (r1 - 1) + 80 (r2 - 1)
//   HP     = 300 L + 120 (r3 - 1) + 120 (r4 - 1)
//   combat effectiveness = 5 (HP / 3) + (5 attack) / 2   (each division truncating)
//   level-up price = 200 L coins or 50 L diamonds
//   equipment step price at rank r = (r + 1) x 40 coins or (r + 1) x 10 diamonds (the price
//   the step takes; the labels show the same)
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
inline constexpr int kOwnedField = 5;

struct HeroStats {
  std::int32_t attack = 0, hp = 0, force = 0, coinPrice = 0, diamondPrice = 0;
};

class HeroRecord {
 public:
  // Six fields of decimal digits whose values fit 32 bits; nullopt otherwise (with the
  // reason in `problem`).
  static std::optional<HeroRecord> parse(std::string_view text, std::string* problem = nullptr);
  // The record of hero n from the store; a damaged one is logged once per read and read as
  // level 1 with ranks 1 (owned flag from its last character), without writing anything.
  static HeroRecord load(engine::PrefStore& store, int hero, engine::Log& log);

  const std::vector<std::string>& fields() const { return fields_; }  // as stored
  std::int32_t value(int index) const;
  std::int32_t level() const { return value(kLevelField); }
  bool owned() const { return owned_; }
  std::string text() const;

  // The record text with field `index` raised by 1 (the owned flag set for kOwnedField);
  // nullopt when that would overflow a field or the stats.
  std::optional<std::string> raised(int index) const;
  std::optional<std::string> withOwnedFlag() const;
  std::optional<HeroStats> stats() const;

 private:
  std::vector<std::string> fields_;
  bool owned_ = false;
};

bool isOwnedRecord(std::string_view text);
std::optional<HeroStats> heroStats(std::int64_t level, std::int64_t r1, std::int64_t r2, std::int64_t r3, std::int64_t r4);
// Equipment step prices at rank r; nullopt when they do not fit 32 bits.
std::optional<std::int32_t> equipCoinPrice(std::int64_t rank);
std::optional<std::int32_t> equipDiamondPrice(std::int64_t rank);
// Slot number: the object name from its fourth character on, as a decimal integer; nullopt
// when that is not a number.
std::optional<int> slotNumber(std::string_view objectName, std::size_t skip = 3);

}  // namespace game
