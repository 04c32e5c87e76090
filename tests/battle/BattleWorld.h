#pragma once
// A game world set up for battles: the first-run profile, helpers to fight a level and to
// run the fight to its end, and what the player sees of the figures.
#include <string>
#include <vector>

#include "engine/ui/Widgets.h"
#include "game/core/GamePrefers.h"
#include "game/core/StaticMes.h"
#include "tests/support/GameWorld.h"

namespace battle_test {

inline const char* const kHeroes[] = {"Canvas/Hero1", "Canvas/Hero2", "Canvas/Hero3"};
inline const char* const kEnemies[] = {"Canvas/Enemy1", "Canvas/Enemy2", "Canvas/Enemy3"};
inline constexpr const char* kWinPanel = "Canvas/WinPanel";
inline constexpr const char* kLosePanel = "Canvas/LosePanel";
inline constexpr const char* kWinGameOver = "Canvas/WinPanel/Box/GameOverBtn";
inline constexpr const char* kLoseGameOver = "Canvas/LosePanel/Box/GameOverBtn";
inline constexpr const char* kTimeBtn = "Canvas/TopBar/TimeBtn";
inline constexpr const char* kTimeLabel = "Canvas/TopBar/TimeBtn/Label";
inline constexpr const char* kDamText = "Canvas/Numbers/DamText";

struct BattleWorld : testing_support::GameWorld {
  BattleWorld() { game::writeFirstRunProfile(); }

  // Chooses `level` as the map would and opens the battle screen.
  void fight(int level) {
    game::StaticMes::SetInWhichLevel(level);
    open("BattleScene");
  }
  // Runs game time until a result panel shows (at most `limit` game seconds).
  bool untilOver(double limit = 120) {
    for (double t = 0; t < limit; t += 0.05) {
      if (shown(kWinPanel) || shown(kLosePanel)) return true;
      h.waitGame(0.05);
    }
    return shown(kWinPanel) || shown(kLosePanel);
  }
  engine::Animator* anim(const std::string& figure) { return find<engine::Animator>(figure + "/Body"); }
  // Strikes taken so far by all six figures (each plays the hurt effect once).
  std::uint64_t strikes() {
    std::uint64_t n = 0;
    for (auto* f : kHeroes) n += anim(f)->fired();
    for (auto* f : kEnemies) n += anim(f)->fired();
    return n;
  }
  std::string hp(const std::string& figure) { return h.property(figure + "/Body/HpBar", "value").value_or("?"); }
  std::string maxHp(const std::string& figure) { return h.property(figure + "/Body/HpBar", "max").value_or("?"); }
  std::string picture(const std::string& figure) { return h.property(figure + "/Body", "picture").value_or("?"); }
  // The damage numbers on screen, in drawing order: the label at `label` and the copies of
  // it that the pool handed out beside it (named after it).
  std::vector<std::string> damageNumbers(const std::string& label = kDamText) {
    std::vector<std::string> out;
    engine::Object* shared = h.find(label);
    if (!shared || !shared->parent()) return out;
    for (auto& o : shared->parent()->children())
      if (o->active() && o->name().rfind(shared->name(), 0) == 0)
        if (auto* t = o->get<engine::Text>()) out.push_back(t->text());
    return out;
  }
  std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (auto& l : engine.log().lines())
      if (l.level == engine::LogLevel::Error) out.push_back(l.text);
    return out;
  }
};

}  // namespace battle_test
