#include "game/audio/MusicOfMyScan.h"

#include "game/audio/MusicOfMy.h"

namespace game {

MusicOfMyScan::MusicOfMyScan() { method("ScanSound", [this](const std::string&) { ScanSound(); }); }

void MusicOfMyScan::onStart() { invokeRepeating("ScanSound", 0, kPeriod); }

void MusicOfMyScan::ScanSound() { MusicOfMy::DisableOverAudio(); }

}  // namespace game
