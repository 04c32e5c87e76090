/*
 * Static helpers that reach the engine through Engine::current(), so an engine has to exist before
 * they are called. The host senders all go through CallSdk, which turns an exception into a log
 * line and a false result; the senders drop that result, so their callers learn nothing of a
 * failure. The level is kept in the engine's SharedState service, not in the class.
 */
#include "game/core/StaticMes.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/audio/Cues.h"
#include "game/audio/MusicOfMy.h"

namespace game {

namespace {
engine::Engine& eng() { return *engine::Engine::current(); }
// Plain ASCII ranges keep the answer independent of the locale. Bytes from 0x80 up fail all three,
// so a UTF-8 character outside ASCII is cut at its first byte, not in its middle.
bool isAsciiAlnum(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
}  // namespace

bool StaticMes::CallSdk(const std::string& method, const std::vector<std::string>& args) {
  try {
    eng().bridge().call(method, args);
    return true;
  } catch (const std::exception& e) {
    eng().log().info(std::string("callSdk error:") + e.what());
  } catch (...) {
    eng().log().info("callSdk error:unknown failure");
  }
  return false;
}

void StaticMes::TalvoCallSendEvent(const std::string& event_Name, const std::string& event_value) {
  CallSdk(host::kSendEvent, {event_Name, event_value});
}
void StaticMes::TalvoCallSendLogin(const std::string& login_name, const std::string& pw) {
  CallSdk(host::kSendLogin, {login_name, pw});
}
void StaticMes::TalvoCallSendReg(const std::string& user_name, const std::string& pw) {
  CallSdk(host::kSendReg, {user_name, pw});
}
void StaticMes::TalvoCallSendThirdLogin() { CallSdk(host::kSendThirdLogin, {}); }
void StaticMes::TalvoCallSendDelUser() { CallSdk(host::kSendDelUser, {}); }

bool StaticMes::PingNetAddress() {
  auto& net = eng().network();
  if (net.state() == engine::Reachability::NotReachable) {
    eng().log().info(netlog::kNone);
    return false;
  }
  if (net.state() == engine::Reachability::LocalAreaNetwork) {
    eng().log().info(netlog::kLan);
    return true;
  }
  if (net.state() == engine::Reachability::CarrierData) {
    eng().log().info(netlog::kCarrier);
    return true;
  }
  // A state other than the three above counts as no connection and leaves no log line.
  return false;
}

std::string limitFilter(const std::string& text) {
  std::size_t n = 0;
  while (n < text.size() && isAsciiAlnum(static_cast<unsigned char>(text[n]))) ++n;
  return text.substr(0, n);
}

void StaticMes::Limit(engine::InputField* ipt) {
  if (!ipt) return;
  // The filter cuts the text back from its end until it matches; the net effect of that
  // repetition is computed at once, so a long paste costs one pass. It sees a pasted tab or
  // newline too (the field keeps them for it), so "ab<tab>cd" is cut to "ab", not joined.
  ipt->keepControlCharacters = true;
  ipt->addValueChanged([ipt](const std::string& text) {
    std::string kept = limitFilter(text);
    // Writing only on a difference ends any repeat: filtered text passes the filter unchanged, so
    // a notification caused by setText would stop here.
    if (kept != text) ipt->setText(kept);
  });
}

std::vector<engine::Picture> StaticMes::LoadHeroImage(int m) {
  std::vector<engine::Picture> list;
  // Hero n sits at index n - 1; with m == 1 the coin box is at 12 and the diamond box at 13.
  for (int n = 1; n <= 12; ++n) list.push_back(eng().resources().picture(picture::kHeroPrefix + std::to_string(n)));
  if (m == 1) {
    list.push_back(eng().resources().picture(picture::kCoinBox));
    list.push_back(eng().resources().picture(picture::kDiamondBox));
  }
  return list;
}

std::int32_t StaticMes::InWhichLevel() { return eng().service<SharedState>().InWhichLevel; }
void StaticMes::SetInWhichLevel(std::int32_t level) { eng().service<SharedState>().InWhichLevel = level; }

void StaticMes::SoundShow(const std::string& str) {
  const Cue* c = findCue(str);
  if (!c) return;
  if (c->kind == CueKind::Music) {
    // A true answer for this path means no new PlayMusic, so repeating a music cue need not start
    // it over. Effects have no such check and are played on each call.
    if (MusicOfMy::GetPlayingMusicName(c->path)) return;
    MusicOfMy::PlayMusic(c->path, 1.0f, true);
  } else {
    MusicOfMy::PlayEffect(c->path, 1.0f, false);
  }
}

}  // namespace game
