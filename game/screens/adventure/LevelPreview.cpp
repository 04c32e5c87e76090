#include "game/screens/adventure/LevelPreview.h"

#include "engine/storage/PrefStore.h"
#include "game/core/Keys.h"
#include "game/screens/adventure/LevelState.h"
#include "game/screens/battle/BattleLevel.h"
#include "game/screens/battle/BattleRewards.h"
#include "game/screens/battle/FighterSlots.h"
#include "game/rules/HeroRecord.h"

namespace game {

namespace {
// A draw that pays a hero's pieces and one that pays a box (see BattleRewards.h).
constexpr int kPiecesDraw = 0;
constexpr int kBoxDraw = kHeroCount;
}  // namespace

std::int64_t enemyStrength(std::int32_t level) {
  EnemyStats e = enemyStats(level);
  return kFighterSlots * combatEffectiveness(e.hp, e.atk);
}

Team readTeam(engine::PrefStore& store, engine::Log& log) {
  Team team;
  team.heroes = readFighters(store, log);
  for (const int& hero : team.heroes) {
    // A record that cannot be read fights with level 1 stats; so it counts here.
    auto stats = HeroRecord::read(store, hero).stats();
    if (!stats) stats = heroStats(1, 1, 1, 1, 1);
    team.strength += stats->force;
    team.numbers[std::size_t(&hero - team.heroes.data())] = {stats->hp, stats->attack};
  }
  return team;
}

LevelPreview previewLevel(engine::PrefStore& store, std::int32_t level, const Team& team) {
  LevelPreview p;
  p.level = level;
  const std::int32_t state = store.getInt(numbered(key::kLevel, level));
  p.locked = levelstate::isLocked(state);
  p.won = levelstate::isWon(state);
  p.enemyStrength = enemyStrength(level);
  p.teamStrength = team.strength;
  EnemyStats e = enemyStats(level);
  std::array<FighterNumbers, kSideSize> enemies;
  enemies.fill({e.hp, e.atk});
  // Close: won, but a team a fifth weaker in HP and attack would lose.
  std::array<FighterNumbers, kSideSize> weaker = team.numbers;
  for (auto& n : weaker) n = {std::int32_t(std::int64_t(n.hp) * 4 / 5), std::int32_t(std::int64_t(n.attack) * 4 / 5)};
  if (!forecastBattle(team.numbers, enemies).won) p.verdict = Verdict::Lose;
  else p.verdict = forecastBattle(weaker, enemies).won ? Verdict::Win : Verdict::Close;
  const WinReward pieces = winReward(level, state, kPiecesDraw);
  p.coins = pieces.coins;
  p.diamonds = pieces.diamonds;
  p.pieces = pieces.count;
  p.boxes = winReward(level, state, kBoxDraw).count;
  if (level < kLevelCount && levelstate::isLocked(store.getInt(numbered(key::kLevel, level + 1)))) p.opens = level + 1;
  return p;
}

}  // namespace game
