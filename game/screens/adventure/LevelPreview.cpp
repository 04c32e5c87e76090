#include "game/screens/adventure/LevelPreview.h"

#include "engine/storage/PrefStore.h"
#include "game/core/Keys.h"
#include "game/screens/adventure/LevelState.h"
#include "game/screens/battle/BattleLevel.h"
#include "game/screens/battle/BattleRewards.h"
#include "game/screens/battle/FighterSlots.h"
#include "game/screens/heroes/HeroRecord.h"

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
  for (int hero : team.heroes) {
    // A record that cannot be read fights with level 1 stats; so it counts here.
    auto stats = HeroRecord::read(store, hero).stats();
    if (!stats) stats = heroStats(1, 1, 1, 1, 1);
    team.strength += stats->force;
  }
  return team;
}

LevelPreview previewLevel(engine::PrefStore& store, std::int32_t level, std::int64_t teamStrength) {
  LevelPreview p;
  p.level = level;
  const std::int32_t state = store.getInt(numbered(key::kLevel, level));
  p.locked = levelstate::isLocked(state);
  p.won = levelstate::isWon(state);
  p.enemyStrength = enemyStrength(level);
  p.teamStrength = teamStrength;
  p.odds = teamStrength > p.enemyStrength ? Odds::Stronger : teamStrength < p.enemyStrength ? Odds::Weaker : Odds::Even;
  const WinReward pieces = winReward(level, state, kPiecesDraw);
  p.coins = pieces.coins;
  p.diamonds = pieces.diamonds;
  p.pieces = pieces.count;
  p.boxes = winReward(level, state, kBoxDraw).count;
  if (level < kLevelCount && levelstate::isLocked(store.getInt(numbered(key::kLevel, level + 1)))) p.opens = level + 1;
  return p;
}

}  // namespace game
