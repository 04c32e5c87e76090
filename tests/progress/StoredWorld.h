#pragma once
// A whole game on a real store file, with the store's fault hook at hand, and what a
// restarted game would read from that file.
#include <memory>
#include <string>

#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreFaults.h"
#include "game/audio/Cues.h"
#include "game/audio/MusicOfMy.h"
#include "game/core/GamePrefers.h"
#include "support/GameWorld.h"
#include "support/TempDir.h"

namespace progress_test {

// A whole game on the store file in `dir`, opened with `with` as its faults (fresh ones when
// null); `entered` writes the profile of a returning player.
struct StoredWorld : testing_support::GameWorld {
  std::shared_ptr<engine::StoreFaults> faults = std::make_shared<engine::StoreFaults>();
  StoredWorld(const TempDir& dir, bool entered, std::shared_ptr<engine::StoreFaults> with = nullptr) {
    if (with) faults = std::move(with);
    engine.setPrefs(engine::openSqliteStore(dir / "prefs.sqlite", engine.log(), faults));
    for (const auto& c : game::kCues) engine.resources().setAudioLength(c.path, 600);
    game::MusicOfMy::Init();
    if (!entered) return;
    game::writeFirstRunProfile();
    prefs().setString("myName", "Tester");
  }
};

// What a restarted game reads from the file.
inline std::string onDisk(const TempDir& dir) {
  engine::Log quiet;
  quiet.setEcho(false);
  auto store = engine::openSqliteStore(dir / "prefs.sqlite", quiet);
  std::string out;
  for (const auto& e : store->entries()) {
    out += e.key + "=";
    if (const auto* n = std::get_if<std::int32_t>(&e.value)) out += std::to_string(*n);
    else out += std::get<std::string>(e.value);
    out += " ";
  }
  return out;
}

}  // namespace progress_test
