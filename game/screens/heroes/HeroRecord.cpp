/*
 * Parses, checks and rewrites the hero records kept as text, six numbers joined by "_": level,
 * four equipment ranks and the owned flag. load() goes through parse() and falls back to a basic
 * record, so its callers get a usable one either way. Fields stay as text and are converted by
 * value() when stats are needed. raised() and withOwnedFlag() return new text and change neither
 * the record nor the store.
 */
#include "game/screens/heroes/HeroRecord.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/core/Keys.h"

namespace game {

namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

// Takes digits only, so a sign, a space or an empty field fails. The limit of 10 characters is the
// length of 2147483647 and keeps the 64-bit sum from overflowing before the range check.
std::optional<std::int64_t> digits(std::string_view s) {
  if (s.empty() || s.size() > 10) return std::nullopt;
  std::int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v > kMax) return std::nullopt;
  return v;
}
}  // namespace

// Looks at the last character alone, so ownership can still be read from a record that parse()
// rejects.
bool isOwnedRecord(std::string_view text) { return !text.empty() && text.back() == '1'; }

// At level 2 with ranks 3, 1, 2, 1: attack 400 + 160 = 560, HP 600 + 120 = 720, force 5 x 240 +
// 2800 / 2 = 2600, prices 400 and 100.
std::optional<HeroStats> heroStats(std::int64_t L, std::int64_t r1, std::int64_t r2, std::int64_t r3, std::int64_t r4) {
  std::int64_t attack = 200 * L + 80 * (r1 - 1) + 80 * (r2 - 1);
  std::int64_t hp = 300 * L + 120 * (r3 - 1) + 120 * (r4 - 1);
  // Both divisions are exact: each term of hp is a multiple of 3 and each term of attack is even.
  std::int64_t force = 5 * (hp / 3) + (5 * attack) / 2;
  std::int64_t coin = 200 * L, dia = 50 * L;
  for (std::int64_t v : {attack, hp, force, coin, dia})
    if (v > kMax || v < std::numeric_limits<std::int32_t>::min()) return std::nullopt;
  return HeroStats{std::int32_t(attack), std::int32_t(hp), std::int32_t(force), std::int32_t(coin), std::int32_t(dia)};
}

// Rank 1 costs 80 coins to raise. The highest rank whose price fits 32 bits is 53687090.
std::optional<std::int32_t> equipCoinPrice(std::int64_t rank) {
  std::int64_t v = (rank + 1) * 40;
  return v > kMax ? std::nullopt : std::optional<std::int32_t>(std::int32_t(v));
}
// A quarter of the coin price, so it fits whenever that does; raised() therefore tests only the
// coin price.
std::optional<std::int32_t> equipDiamondPrice(std::int64_t rank) {
  std::int64_t v = (rank + 1) * 10;
  return v > kMax ? std::nullopt : std::optional<std::int32_t>(std::int32_t(v));
}

// Reads the number after the first `skip` characters: "Box12" with skip 3 gives 12. The range is
// left to the caller, and a minus sign is accepted.
std::optional<int> slotNumber(std::string_view name, std::size_t skip) {
  if (name.size() <= skip) return std::nullopt;
  std::string_view rest = name.substr(skip);
  int v = 0;
  auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
  // The end test refuses trailing characters, as in "12a", where from_chars alone would succeed
  // with 12.
  if (ec != std::errc() || p != rest.data() + rest.size()) return std::nullopt;
  return v;
}

std::optional<HeroRecord> HeroRecord::parse(std::string_view text, std::string* problem) {
  HeroRecord r;
  std::size_t start = 0;
  // Empty pieces are kept, so "1__1" yields an empty field that digits() refuses, and an empty
  // text yields one field and fails the count.
  while (true) {
    std::size_t sep = text.find('_', start);
    r.fields_.emplace_back(text.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  auto fail = [&](std::string why) -> std::optional<HeroRecord> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  if (r.fields_.size() != kRecordFields)
    return fail("it has " + std::to_string(r.fields_.size()) + " fields, not " + std::to_string(kRecordFields));
  for (std::size_t i = 0; i < r.fields_.size(); ++i)
    if (!digits(r.fields_[i])) return fail("field " + std::to_string(i + 1) + " is not a whole number that fits 32 bits");
  r.owned_ = isOwnedRecord(text);
  return r;
}

HeroRecord HeroRecord::load(engine::PrefStore& store, int hero, engine::Log& log) {
  std::string key = numbered(key::kHero, hero);
  std::string text = store.getString(key);
  std::string problem;
  if (auto r = parse(text, &problem)) return *r;
  log.error("hero record " + key + " \"" + text + "\" is damaged (" + problem +
            "); it is read as level 1 with ranks 1 and left as it is in the store");
  HeroRecord r;
  // The owned flag is carried over from the damaged text, so a hero is not lost along with its
  // numbers.
  r.fields_ = {"1", "1", "1", "1", "1", isOwnedRecord(text) ? "1" : "0"};
  r.owned_ = isOwnedRecord(text);
  return r;
}

std::int32_t HeroRecord::value(int index) const {
  if (index < 0 || index >= int(fields_.size())) return 0;
  return std::int32_t(digits(fields_[index]).value_or(0));
}

std::string HeroRecord::text() const {
  std::string out;
  // Joins the fields as they were read, so leading zeros survive and a parsed record gives back
  // its exact text.
  for (std::size_t i = 0; i < fields_.size(); ++i) out += (i ? "_" : "") + fields_[i];
  return out;
}

std::optional<HeroStats> HeroRecord::stats() const {
  return heroStats(value(0), value(1), value(2), value(3), value(4));
}

// Raising field 0 of "1_1_1_1_1_1" gives "2_1_1_1_1_1". The result is empty when the index is out
// of range or the raised record would no longer fit 32 bits.
std::optional<std::string> HeroRecord::raised(int index) const {
  if (index < 0 || index >= kRecordFields) return std::nullopt;
  if (index == kOwnedField) return withOwnedFlag();
  // Held in 64 bits so that adding 1 to the largest 32-bit value can be tested instead of
  // overflowing.
  std::int64_t v[5];
  for (int i = 0; i < 5; ++i) v[i] = value(i);
  v[index] += 1;
  if (v[index] > kMax || !heroStats(v[0], v[1], v[2], v[3], v[4])) return std::nullopt;
  // The next step must stay payable too, so that a shown price always fits.
  if (index == kLevelField ? !heroStats(v[0] + 1, v[1], v[2], v[3], v[4]) : !equipCoinPrice(v[index])) return std::nullopt;
  std::string out;
  for (int j = 0; j < kRecordFields; ++j) {
    out += j == index ? std::to_string(value(j) + 1) : fields_[j];
    if (j + 1 < kRecordFields) out += "_";
  }
  return out;
}

std::optional<std::string> HeroRecord::withOwnedFlag() const {
  std::string t = text();
  // back() on an empty string is undefined, so a record without fields stops here.
  if (t.empty()) return std::nullopt;
  t.back() = '1';
  return t;
}

}  // namespace game
