/*
 * Turns a stored hero text into numbers, works out the stats and prices they give, and builds the
 * text of a raised record. Fields are checked once on the way in but stay text, so numbers are
 * converted again at each use. The same 64-bit arithmetic with a 32-bit check judges both a record
 * being read and a raise being tried. A raise returns new text and changes neither the record nor
 * the store, so the caller must save it.
 */
#include "game/rules/HeroRecord.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/core/Keys.h"

namespace game {

namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();

bool fits(std::int64_t v) { return v >= kMin && v <= kMax; }

// Takes digits only, so a sign, a space or an empty field is refused and the result is never
// negative. Ten digits can still be too large: 2147483648 passes the length test and is refused by
// the last check.
std::optional<std::int64_t> digits(std::string_view s) {
  // Eleven digits already exceed 32 bits, so the loop below cannot overflow 64 bits.
  if (s.empty() || s.size() > 10) return std::nullopt;
  std::int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v > kMax) return std::nullopt;
  return v;
}

// Empty pieces are kept, so "1__2" gives three fields and an empty text gives one. The parser can
// then refuse a doubled or trailing separator.
std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t sep = text.find('_', start);
    out.emplace_back(text.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
    if (sep == std::string_view::npos) return out;
    start = sep + 1;
  }
}

// Why numbers v (level, r1..r4) break the 32-bit rule; empty when they keep it.
std::string overflow(const std::int64_t (&v)[5]) {
  if (!heroStats(v[0], v[1], v[2], v[3], v[4])) return "its stats or level-up prices do not fit 32 bits";
  // Slot s is also the index of its rank in v, since the level takes index 0.
  for (int s = 1; s <= kEquipSlots; ++s)
    if (!equipCoinPrice(v[s]) || !equipDiamondPrice(v[s]))
      return "the step price of equipment " + std::to_string(s) + " does not fit 32 bits";
  return {};
}
}  // namespace

const EquipKind& equipKind(int slot) {
  if (slot < 1 || slot > kEquipSlots) slot = 1;
  return kEquipKinds[slot - 1];
}

// Dividing HP first drops the remainder before multiplying: HP 100 gives 5 * 33 = 165, not 166.
std::int64_t combatEffectiveness(std::int64_t hp, std::int64_t attack) { return 5 * (hp / 3) + (5 * attack) / 2; }

bool isOwnedRecord(std::string_view text) { return !text.empty() && text.back() == '1'; }

std::optional<HeroStats> heroStats(std::int64_t L, std::int64_t r1, std::int64_t r2, std::int64_t r3, std::int64_t r4) {
  // Inputs are 32-bit field values, so every product below stays far inside 64 bits.
  for (std::int64_t v : {L, r1, r2, r3, r4})
    if (!fits(v)) return std::nullopt;
  // Level 3 with ranks 2, 1, 1, 1 gives attack 600 + 80 = 680 and HP 900, so the force is 1500 +
  // 1700 = 3200.
  std::int64_t attack = kAttackPerLevel * L + equipKind(1).step * (r1 - 1) + equipKind(2).step * (r2 - 1);
  std::int64_t hp = kHpPerLevel * L + equipKind(3).step * (r3 - 1) + equipKind(4).step * (r4 - 1);
  std::int64_t force = combatEffectiveness(hp, attack);
  std::int64_t coin = kLevelCoinPrice * L, dia = kLevelDiamondPrice * L;
  for (std::int64_t v : {attack, hp, force, coin, dia})
    if (!fits(v)) return std::nullopt;
  return HeroStats{std::int32_t(attack), std::int32_t(hp), std::int32_t(force), std::int32_t(coin), std::int32_t(dia)};
}

std::optional<std::int32_t> equipCoinPrice(std::int64_t rank) {
  if (!fits(rank)) return std::nullopt;
  // Rank 1 costs (1 + 1) * 40 = 80. Rank 53687090 is the last whose price fits, at 2147483640.
  std::int64_t v = (rank + 1) * kEquipCoinPrice;
  return fits(v) ? std::optional<std::int32_t>(std::int32_t(v)) : std::nullopt;
}
std::optional<std::int32_t> equipDiamondPrice(std::int64_t rank) {
  if (!fits(rank)) return std::nullopt;
  std::int64_t v = (rank + 1) * kEquipDiamondPrice;
  return fits(v) ? std::optional<std::int32_t>(std::int32_t(v)) : std::nullopt;
}

std::optional<int> slotNumber(std::string_view name, std::size_t skip) {
  if (name.size() <= skip) return std::nullopt;
  std::string_view rest = name.substr(skip);
  int v = 0;
  auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
  // The whole rest must be used up, so "abc12x" is refused while "abc12" gives 12. A minus sign is
  // accepted, so callers must check the range themselves.
  if (ec != std::errc() || p != rest.data() + rest.size()) return std::nullopt;
  return v;
}

std::optional<HeroRecord> HeroRecord::parse(std::string_view text, std::string* problem) {
  auto fail = [&](std::string why) -> std::optional<HeroRecord> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  HeroRecord r;
  r.fields_ = split(text);
  if (r.fields_.size() != kRecordFields)
    return fail("it has " + std::to_string(r.fields_.size()) + " fields, not " + std::to_string(kRecordFields));
  // Must come before the checks below: value() turns an unreadable field into 0, which would be
  // reported as the wrong problem.
  for (std::size_t i = 0; i < r.fields_.size(); ++i)
    if (!digits(r.fields_[i])) return fail("field " + std::to_string(i + 1) + " is not a whole number that fits 32 bits");
  // Levels and ranks start at 1 and only grow: a 0 would make a free level-up.
  for (int i = 0; i < kOwnedField; ++i)
    if (r.value(i) < 1) return fail("field " + std::to_string(i + 1) + " is 0; levels and ranks start at 1");
  std::int64_t v[5];
  for (int i = 0; i < 5; ++i) v[i] = r.value(i);
  if (std::string why = overflow(v); !why.empty()) return fail(why);
  r.owned_ = isOwnedRecord(text);
  return r;
}

HeroRecord HeroRecord::read(engine::PrefStore& store, int hero) {
  std::string key = numbered(key::kHero, hero);
  std::string text = store.getString(key);
  std::string problem;
  if (auto r = parse(text, &problem)) {
    r->key_ = key;
    return *r;
  }
  HeroRecord r;
  r.fields_ = {"1", "1", "1", "1", "1", isOwnedRecord(text) ? "1" : "0"};
  r.owned_ = isOwnedRecord(text);
  r.key_ = key;
  r.stored_ = text;
  // A non-empty problem is what makes the record damaged, and a failed parse always gives a
  // reason.
  r.problem_ = store.hasKey(key) ? problem : "the key is missing";
  return r;
}

HeroRecord HeroRecord::load(engine::PrefStore& store, int hero, engine::Log& log) {
  HeroRecord r = read(store, hero);
  if (r.damaged()) log.error(r.damageMessage());
  return r;
}

std::string HeroRecord::damageMessage() const {
  if (!damaged()) return {};
  return "hero record " + key_ + " \"" + stored_ + "\" is damaged (" + problem_ +
         "); it is read as level 1 with ranks 1 and left as it is in the store: write six whole numbers joined "
         "by \"_\", such as \"1_1_1_1_1_1\", to mend it";
}

std::int32_t HeroRecord::value(int index) const {
  if (index < 0 || index >= int(fields_.size())) return 0;
  return std::int32_t(digits(fields_[index]).value_or(0));
}

std::string HeroRecord::text() const {
  std::string out;
  for (std::size_t i = 0; i < fields_.size(); ++i) out += (i ? "_" : "") + fields_[i];
  return out;
}

std::optional<HeroStats> HeroRecord::stats() const {
  return heroStats(value(0), value(1), value(2), value(3), value(4));
}

// The slot must be 1 to 4: 5 would price the owned flag as if it were a rank, and an index outside
// the fields reads as rank 0 and costs 40.
std::int32_t HeroRecord::equipCoinCost(int slot) const { return equipCoinPrice(rank(slot)).value_or(0); }
std::int32_t HeroRecord::equipDiamondCost(int slot) const { return equipDiamondPrice(rank(slot)).value_or(0); }

std::optional<std::string> HeroRecord::raised(int index) const {
  if (damaged() || index < 0 || index >= kRecordFields) return std::nullopt;
  // Past this line index is 0 to 4, which keeps it inside v.
  if (index == kOwnedField) return withOwnedFlag();
  std::int64_t v[5];
  for (int i = 0; i < 5; ++i) v[i] = value(i);
  v[index] += 1;
  if (!fits(v[index]) || !overflow(v).empty()) return std::nullopt;
  // Only the raised field is rewritten; the others keep their stored text.
  std::string out;
  for (int j = 0; j < kRecordFields; ++j) {
    out += j == index ? std::to_string(v[j]) : fields_[j];
    if (j + 1 < kRecordFields) out += "_";
  }
  return out;
}

std::optional<std::string> HeroRecord::withOwnedFlag() const {
  if (damaged()) return std::nullopt;
  std::string t = text();
  if (t.empty()) return std::nullopt;
  // Only the last digit changes, so a flag of "10" becomes "11", and a record already owned comes
  // back unchanged.
  t.back() = '1';
  return t;
}

}  // namespace game
