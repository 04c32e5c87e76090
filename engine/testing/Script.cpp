/*
 * Runs a line-based command language against a Harness. ScriptRunner::run cuts the text into
 * lines, split turns a line into words, and exec finds the first word in kCommands, checks the
 * argument count and calls the handler. A handler returns an empty string for success or a
 * message, and the first message ends the run with its line number. Handlers index their arguments
 * directly because exec has already checked the count. What a run may lack, such as the event
 * path, the scripted host or a renderer, is tested by the handlers that use it.
 */
#include "engine/testing/Script.h"

#include <SDL.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/bridge/HostQuestions.h"
#include "engine/bridge/ScriptedHost.h"
#include "engine/storage/StoreFaults.h"
#include "engine/ui/UiInput.h"

namespace engine {

namespace {

// The whole string has to be a number: "1.5s" stops at the s and is refused. The finite test turns
// away "inf", "nan" and overflowing input such as "1e999", which strtod itself accepts. `out` is
// written even when the result is false.
bool toDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

bool toInt(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Writes text in the form split reads back: a tab becomes \x09, a newline \n, and quotes and
// backslashes get a backslash. The unsigned loop variable keeps bytes from 0x80 up, as in UTF-8,
// from counting as negative and being escaped as control characters.
std::string quote(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') out += '\\', out += char(c);
    else if (c == '\n') out += "\\n";
    else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else out += char(c);
  }
  return out + "\"";
}

// Gives the value as text without its kind, so the integer 5 and the string "5" both read as "5".
// A value that is not an int32 has to be a string, or std::get throws.
std::string prefValue(PrefStore& store, const std::string& key) {
  for (auto& e : store.entries())
    if (e.key == key) {
      if (auto* i = std::get_if<std::int32_t>(&e.value)) return std::to_string(*i);
      return std::get<std::string>(e.value);
    }
  return "(absent)";
}

// A time scale above this would run so many fixed ticks per frame that a wait never ends.
constexpr double kMaxTimeScale = 100;

using Args = ScriptArgs;

std::string scriptedHostMissing(const std::string& cmd) {
  return cmd + " needs the scripted host (run with --host scripted)";
}

std::string load(ScriptContext& c, const Args& a) {
  // Checked first so that a misspelt name ends the script with a message instead of reaching
  // loadScene.
  if (!c.harness.engine().hasScene(a[1])) return "no scene named \"" + a[1] + "\"";
  c.harness.load(a[1]);
  return "";
}

std::string tap(ScriptContext& c, const Args& a) {
  std::string why;
  return c.harness.tap(a[1], &why) ? "" : "cannot tap: " + why;
}

std::string type(ScriptContext& c, const Args& a) {
  std::string why;
  return c.harness.type(a[1], a[2], &why) ? "" : "cannot type: " + why;
}

std::string paste(ScriptContext& c, const Args& a) {
  std::string why;
  return c.harness.paste(a[1], a[2], &why) ? "" : "cannot paste: " + why;
}

// The space test that asks for a focused field has to stay ahead of the plain one, or a blank
// could not be typed into a field. The other keys call UiInput directly; only back is built as an
// SDL event, so it alone depends on c.events.
std::string key(ScriptContext& c, const Args& a) {
  UiInput& in = c.harness.engine().input();
  if (a[1] == "tab") in.tab();
  else if (a[1] == "enter") in.enter();
  else if (a[1] == "space" && in.focused()) in.textInput(" ");  // what a window sends to a field
  else if (a[1] == "space") in.space();
  else if (a[1] == "escape") in.escape();
  else if (a[1] == "backspace") in.backspace();
  else if (a[1] == "left") in.arrow(UiInput::Arrow::Left);
  else if (a[1] == "right") in.arrow(UiInput::Arrow::Right);
  else if (a[1] == "up") in.arrow(UiInput::Arrow::Up);
  else if (a[1] == "down") in.arrow(UiInput::Arrow::Down);
  else if (a[1] == "back") {
    if (!c.events) return "key back needs the event path (this run has no event translator)";
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    c.events(e);
  } else return "key: expected tab, enter, space, escape, backspace, left, right, up, down or back";
  return "";
}

// SDL gives finger positions as fractions of the window with y pointing down, while the canvas has
// its origin in the middle and y pointing up. The canvas point (0, 0) becomes (0.5, 0.5), and the
// top edge, y = kCanvasHeight / 2, becomes 0. The touch and finger ids are fixed so that the up
// event belongs to the same finger as the down event.
SDL_Event fingerEvent(Uint32 type, Vec2 canvas) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 1;
  e.tfinger.x = (canvas.x + kCanvasWidth / 2) / kCanvasWidth;
  e.tfinger.y = (kCanvasHeight / 2 - canvas.y) / kCanvasHeight;
  e.tfinger.pressure = 1;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// touch, touch-hold and touch-cancel.
std::string touch(ScriptContext& c, const Args& a) {
  const std::string& cmd = a[0];
  if (!c.events) return cmd + " needs the event path (this run has no event translator)";
  double hold = 0;
  // Checked before any event is sent, so that a bad duration does not leave a finger down.
  if (cmd == "touch-hold" && (!toDouble(a[2], hold) || hold < 0 || hold > Harness::kMaxWaitSeconds))
    return "touch-hold: expected a number of seconds from 0 to " + formatNumber(Harness::kMaxWaitSeconds);
  std::string why;
  // The point is taken once and used for both down and up, so the finger lifts where it landed
  // even if the object moves during the hold.
  auto at = c.harness.tapPoint(a[1], &why);
  if (!at) return "cannot touch: " + why;
  c.events(fingerEvent(SDL_FINGERDOWN, *at));
  if (cmd == "touch-hold") c.harness.waitReal(hold);
  // The focus has to go while the finger is still down; after the up event the touch would already
  // be complete.
  if (cmd == "touch-cancel") c.events(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  c.events(fingerEvent(SDL_FINGERUP, *at));
  if (cmd == "touch-cancel") c.events(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  return "";
}

std::string app(ScriptContext& c, const Args& a) {
  if (!c.events) return "app needs the event path (this run has no event translator)";
  std::vector<Uint32> types;
  // SDL reports each change as a pair, first that it will happen and then that it did, and the
  // vector keeps that order.
  if (a[1] == "background") types = {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND};
  else if (a[1] == "foreground") types = {SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND};
  else if (a[1] == "low-memory") types = {SDL_APP_LOWMEMORY};
  else return "app: expected background, foreground or low-memory, got " + quote(a[1]);
  for (Uint32 type : types) {
    SDL_Event e{};
    e.type = type;
    c.events(e);
  }
  return "";
}

// `out` may already hold the refused number when this returns false, so a caller has to return
// instead of going on with it.
bool seconds(const std::string& s, double& out) { return toDouble(s, out) && out >= 0 && out <= Harness::kMaxWaitSeconds; }

std::string secondsExpected(const std::string& cmd) {
  return cmd + ": expected a number of seconds from 0 to " + formatNumber(Harness::kMaxWaitSeconds);
}

std::string waitGame(ScriptContext& c, const Args& a) {
  double d = 0;
  if (!seconds(a[1], d)) return secondsExpected(a[0]);
  // The limit counts frames, so a slow time scale can use it up: at 0.01, 216000 frames of 1/60 s
  // pass only 36 game seconds, and a wait of 60 fails. That is why the message shows the scale.
  if (c.harness.waitGame(d)) return "";
  return "wait: game time did not pass " + a[1] + " s in " + std::to_string(Harness::kMaxFrames) + " frames (time scale " +
         formatNumber(c.harness.engine().timeScale()) + ")";
}

std::string waitReal(ScriptContext& c, const Args& a) {
  double d = 0;
  if (!seconds(a[1], d)) return secondsExpected(a[0]);
  c.harness.waitReal(d);
  return "";
}

std::string waitTicks(ScriptContext& c, const Args& a) {
  long long i = 0;
  // The range is tested on the long long, before the cast to int, so 5000000000 is refused and not
  // cut down to some other count.
  if (!toInt(a[1], i) || i < 0 || i > Harness::kMaxTicks)
    return "wait-ticks: expected a whole number from 0 to " + std::to_string(Harness::kMaxTicks);
  if (c.harness.waitTicks(int(i))) return "";
  return "wait-ticks: " + a[1] + " ticks did not run in " + std::to_string(Harness::kMaxFrames) + " frames (time scale " +
         formatNumber(c.harness.engine().timeScale()) + ")";
}

std::string frames(ScriptContext& c, const Args& a) {
  long long i = 0;
  if (!toInt(a[1], i) || i < 0 || i > Harness::kMaxFrames)
    return "frames: expected a whole number from 0 to " + std::to_string(Harness::kMaxFrames);
  double dt = Harness::kFrame;
  // The command name is a[0], so size 3 means that DT was given; without it dt stays 1/60. A DT of
  // 0 is allowed and runs frames of zero length.
  if (a.size() == 3 && !seconds(a[2], dt))
    return "frames: DT must be a number of seconds from 0 to " + formatNumber(Harness::kMaxWaitSeconds);
  c.harness.frames(int(i), dt);
  return "";
}

std::string date(ScriptContext& c, const Args& a) {
  long long i = 0;
  // setFixed comes last in the chain, so it gets only values that fit 32 bits. Its own refusal of
  // a number that is no date ends in the same message.
  if (!toInt(a[1], i) || i < INT32_MIN || i > INT32_MAX || !c.harness.engine().calendar().setFixed(std::int32_t(i)))
    return "date: expected a valid date YYYYMMDD";
  return "";
}

std::string network(ScriptContext& c, const Args& a) {
  auto r = parseReachability(a[1]);
  if (!r) return "network: expected none, lan or carrier";
  c.harness.engine().network().force(*r);
  return "";
}

std::string timescale(ScriptContext& c, const Args& a) {
  double d = 0;
  if (!toDouble(a[1], d) || d < 0 || d > kMaxTimeScale) return "timescale: expected a number from 0 to " + formatNumber(kMaxTimeScale);
  c.harness.engine().setTimeScale(float(d));
  return "";
}

std::string random(ScriptContext& c, const Args& a) {
  // Numbers are queued as they are parsed, so in "random 4 x" the 4 has been pushed by the time x
  // fails.
  for (std::size_t k = 1; k < a.size(); ++k) {
    long long i = 0;
    if (!toInt(a[k], i) || i < INT_MIN || i > INT_MAX) return "random: \"" + a[k] + "\" is not a whole number";
    c.harness.engine().random().pushNext(int(i));
  }
  return "";
}

std::string host(ScriptContext& c, const Args& a) {
  Engine& e = c.harness.engine();
  // A missing ARG is posted as an empty string. The zero-length frame lets the engine run once
  // before the next command without asking any time to pass.
  e.bridge().post({a[1], a[2], a.size() == 4 ? a[3] : ""});
  e.frame(0);
  return "";
}

std::string hostFail(ScriptContext& c, const Args& a) {
  if (!c.host) return scriptedHostMissing(a[0]);
  // "all" and "none" are matched before method names, so a host method with either name cannot be
  // picked alone.
  if (a[1] == "all") c.host->failAll(true);
  else if (a[1] == "none") c.host->failAll(false);
  else c.host->failMethod(a[1]);
  return "";
}

std::string hostCalls(ScriptContext& c, const Args& a) {
  if (!c.host) return scriptedHostMissing(a[0]);
  for (auto& call : c.host->calls()) {
    c.out << call.method;
    for (auto& arg : call.args) c.out << ' ' << quote(arg);
    c.out << '\n';
  }
  return "";
}

std::string expectCall(ScriptContext& c, const Args& a) {
  if (!c.host) return scriptedHostMissing(a[0]);
  // The wanted arguments start after the command and the method. With none given the list is empty
  // and matches only a call without arguments; otherwise number, order and text must all agree, so
  // "expect-call Buy a" does not match Buy with a and b.
  std::vector<std::string> want(a.begin() + 2, a.end());
  for (auto& call : c.host->calls())
    if (call.method == a[1] && call.args == want) return "";
  // Collects the calls of the same method for the message, so that a wrong argument can be told
  // from a call that was not made.
  std::string seen;
  for (auto& call : c.host->callsOf(a[1])) {
    seen += "\n  " + call.method;
    for (auto& arg : call.args) seen += " " + quote(arg);
  }
  return "expected a host call " + a[1] + " with those arguments; calls of " + a[1] + ":" + (seen.empty() ? " none" : seen);
}

std::string expectNoCall(ScriptContext& c, const Args& a) {
  if (!c.host) return scriptedHostMissing(a[0]);
  return c.host->callsOf(a[1]).empty() ? "" : "expected no host call " + a[1] + ", but there was one";
}

std::string clearCalls(ScriptContext& c, const Args& a) {
  if (!c.host) return scriptedHostMissing(a[0]);
  c.host->clear();
  return "";
}

std::string log(ScriptContext& c, const Args& a) {
  // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
  // An empty prefix matches every line.
  for (auto& l : c.harness.engine().log().lines())
    if (a.size() == 1 || l.text.rfind(a[1], 0) == 0) c.out << levelName(l.level) << ": " << l.text << '\n';
  return "";
}

std::string expectLog(ScriptContext& c, const Args& a) {
  if (c.harness.engine().log().has(a[1])) return "";
  return "expected a log line " + quote(a[1]) + ", but none was written";
}

std::string expectLogStart(ScriptContext& c, const Args& a) {
  for (const auto& line : c.harness.engine().log().lines())
    if (line.text.rfind(a[1], 0) == 0) return "";
  return "expected a log line starting " + quote(a[1]) + ", but none was written";
}

std::string print(ScriptContext& c, const Args& a) {
  c.out << c.harness.describe(a[1]) << '\n';
  return "";
}

std::string expect(ScriptContext& c, const Args& a) {
  auto v = c.harness.property(a[1], a[2]);
  // property gives nullopt both for a missing object and for a missing property, so find is asked
  // again to choose the message. "exists" has a value in either case, so "expect PATH exists
  // false" passes when there is no such object.
  if (!v) return c.harness.find(a[1]) ? "\"" + a[1] + "\" has no property \"" + a[2] + "\"" : "no object at \"" + a[1] + "\"";
  // Compares text, not numbers: a value of 3 has to be written "3", because "3.0" does not match
  // what formatNumber prints.
  if (*v != a[3]) return "expected " + a[1] + " " + a[2] + " = " + quote(a[3]) + ", got " + quote(*v);
  return "";
}

// One tab-separated line per entry. Quoting escapes control characters, so a tab or newline inside
// a string value cannot break the line apart.
std::string prefs(ScriptContext& c, const Args&) {
  for (auto& entry : c.harness.engine().prefs().entries()) {
    if (auto* iv = std::get_if<std::int32_t>(&entry.value)) c.out << entry.key << "\tint\t" << *iv << '\n';
    else c.out << entry.key << "\tstring\t" << quote(std::get<std::string>(entry.value)) << '\n';
  }
  return "";
}

std::string expectPref(ScriptContext& c, const Args& a) {
  std::string v = prefValue(c.harness.engine().prefs(), a[1]);
  // Because prefValue drops the kind, this passes for an integer and for a string with the same
  // text.
  return v == a[2] ? "" : "expected pref " + a[1] + " = " + quote(a[2]) + ", got " + quote(v);
}

std::string setPref(ScriptContext& c, const Args& a) {
  long long i = 0;
  if (!toInt(a[2], i) || i < INT32_MIN || i > INT32_MAX) return "set-pref: expected a 32-bit whole number";
  c.harness.engine().prefs().setInt(a[1], std::int32_t(i));
  return "";
}

std::string setPrefString(ScriptContext& c, const Args& a) {
  c.harness.engine().prefs().setString(a[1], a[2]);
  return "";
}

std::string storeFault(ScriptContext& c, const Args& a) {
  if (a[1] != "full" && a[1] != "read-only" && a[1] != "none")
    return "store-fault: expected full, read-only or none, got " + quote(a[1]);
  if (!c.storeFaults) return "store-fault: this run's store takes no faults (a headless run with a script has one)";
  // Both flags are set on every call: going from full to read-only clears the first, and "none"
  // clears both.
  c.storeFaults->full = a[1] == "full";
  c.storeFaults->readOnly = a[1] == "read-only";
  return "";
}

std::string echo(ScriptContext& c, const Args& a) {
  c.out << (a.size() == 2 ? a[1] : "") << '\n';
  return "";
}

std::string screenshot(ScriptContext& c, const Args& a) {
  if (!c.screenshot) return "screenshot: no renderer in this run";
  std::string reason;
  return c.screenshot(a[1], reason) ? "" : "screenshot failed: " + reason;
}

std::string confirmPurchase(ScriptContext& c, const Args& a) {
  if (a[1] != "buy" && a[1] != "cancel") return "confirm-purchase: expected buy or cancel, got " + quote(a[1]);
  if (!c.confirmPurchase) return "confirm-purchase needs a host that asks before it charges (run with --host desktop)";
  c.confirmPurchase(a[1] == "buy");
  return "";
}

std::string ask(ScriptContext& c, const Args& a) {
  Engine& engine = c.harness.engine();
  // The callback may be kept after this handler returns, when the words of this script line are
  // gone, so it holds its own copy of the text. The engine is held by reference and has to outlive
  // the question.
  HostQuestions::of(engine).ask({a[1], a[2], a[3], a[4]}, [&engine, text = a[2]](HostAnswer answer) {
    engine.log().info("script: the question \"" + text + "\" was answered " + answerWord(answer));
  });
  return "";
}

std::string storeComplete(ScriptContext& c, const Args& a) {
  if (a[1] != "paid" && a[1] != "declined") return "store-complete: expected paid or declined, got " + quote(a[1]);
  if (!c.completePurchase) return "store-complete needs a host that keeps pending payments (run with --host desktop)";
  // A false result is reported as having nothing to complete. Only a completed payment is followed
  // by the zero-length frame, so that the engine runs once before the next command.
  if (!c.completePurchase(a[1] == "paid")) return "store-complete: no purchase is pending";
  c.harness.engine().frame(0);
  return "";
}

std::string hostPurchase(ScriptContext& c, const Args& a) {
  long long n = 0;
  // The upper bound keeps the later cast to int exact. Both arguments are checked before the host,
  // so a mistyped word is reported as such even in a run without the scripted host.
  if (!toInt(a[1], n) || n < 1 || n > 1000000) return "host-purchase: expected a purchase number from 1, got " + quote(a[1]);
  if (a[2] != "paid" && a[2] != "pending" && a[2] != "declined")
    return "host-purchase: expected paid, pending or declined, got " + quote(a[2]);
  if (!c.host || !c.answerPurchase) return scriptedHostMissing(a[0]);
  // An empty string from answerPurchase means the answer was taken; other text becomes the failure
  // message, and the frame below does not run.
  if (std::string error = c.answerPurchase(int(n), a[2]); !error.empty()) return "host-purchase: " + error;
  c.harness.engine().frame(0);
  return "";
}

// The commands. The help lines are README's runner table (scriptCommandsMarkdown).
const ScriptCommand kCommands[] = {
    {"load", 1, 1, "SCENE", "load a screen", load},
    {"tap", 1, 1, "PATH",
     "press and release on the object through the pointer; fails when it is hidden, covered (the message names "
     "what covers it) or not interactable",
     tap},
    {"type", 2, 2, "PATH TEXT", "focus the field and type TEXT, one change per character", type},
    {"paste", 2, 2, "PATH TEXT", "focus the field and paste TEXT as one change", paste},
    {"key", 1, 1, "tab|enter|space|escape|backspace|left|right|up|down|back",
     "a key, as the window has it: Tab moves the focus, Enter presses the focused button, submits the focused "
     "field's form or presses the top panel's default button, Space presses the focused button (in a field it "
     "types a blank), Esc presses the top panel's cancel button, an arrow the top button that names it, Back (a "
     "phone's, through the window's event path) closes what Esc closes and else asks the game (on the hub a "
     "second Back quits)",
     key},
    {"touch", 1, 1, "PATH", "a finger down and up on the object's centre through the window's touch events; fails as tap",
     touch},
    {"touch-hold", 2, 2, "PATH SECONDS", "a touch whose finger stays down SECONDS of real time before it lifts", touch},
    {"touch-cancel", 1, 1, "PATH",
     "a touch the system takes: the finger comes down, the window loses the focus, the finger lifts, the focus "
     "comes back (nothing is pressed)",
     touch},
    {"app", 1, 1, "background|foreground|low-memory",
     "what a phone reports of the app: in the background game time and sound stop and the store is written out",
     app},
    {"wait", 1, 1, "SECONDS", "let game seconds pass; fails when game time cannot pass (time scale 0)", waitGame},
    {"wait-real", 1, 1, "SECONDS", "let real seconds pass", waitReal},
    {"wait-ticks", 1, 1, "N", "run frames until N more fixed ticks have run", waitTicks},
    {"frames", 1, 2, "N [DT]", "run N frames of DT real seconds each (default 1/60)", frames},
    {"date", 1, 1, "YYYYMMDD", "fix the local date", date},
    {"network", 1, 1, "none|lan|carrier", "force the network state", network},
    {"timescale", 1, 1, "X", "set the time scale", timescale},
    {"random", 1, 1000, "N...", "the next random draws, in order", random},
    {"host", 2, 3, "OBJECT METHOD [ARG]",
     "answer as the host: call METHOD of the object named OBJECT (only a host callback, as for the real host), "
     "then run a zero frame",
     host},
    {"host-fail", 1, 1, "METHOD|all|none", "make the scripted host's calls of METHOD (or all, or none) fail", hostFail},
    {"host-calls", 0, 0, "", "print the host calls made so far (scripted host)", hostCalls},
    {"expect-call", 1, 100, "METHOD [ARG...]", "check that a host call with exactly these arguments was made (scripted host)",
     expectCall},
    {"expect-no-call", 1, 1, "METHOD", "check that no host call of METHOD was made (scripted host)", expectNoCall},
    {"clear-calls", 0, 0, "", "forget the host calls made so far (scripted host)", clearCalls},
    {"log", 0, 1, "[PREFIX]", "print the log lines (those that start with PREFIX)", log},
    {"expect-log", 1, 1, "TEXT", "check that a log line equal to TEXT was written", expectLog},
    {"expect-log-start", 1, 1, "TEXT", "check that a log line starting with TEXT was written", expectLogStart},
    {"print", 1, 1, "PATH", "print an object's state: visible, active, interactable, text, picture, color, value, max, pos, center",
     print},
    {"expect", 3, 3, "PATH PROPERTY VALUE", "check one of the properties `print` shows", expect},
    {"prefs", 0, 0, "", "print the store", prefs},
    {"expect-pref", 2, 2, "KEY VALUE", "check a stored value, as text (`(absent)` for a missing key)", expectPref},
    {"set-pref", 2, 2, "KEY INT", "store a 32-bit whole number", setPref},
    {"set-pref-string", 2, 2, "KEY TEXT", "store a text", setPrefString},
    {"store-fault", 1, 1, "full|read-only|none",
     "make the store's file refuse every write from now on, as a full disk or a read-only folder would, or take "
     "writes again (what was refused is written with the store's next write or flush)",
     storeFault},
    {"echo", 0, 1, "[TEXT]", "print TEXT", echo},
    {"screenshot", 1, 1, "FILE", "render the screen to a PNG (where the run has a renderer)", screenshot},
    {"confirm-purchase", 1, 1, "buy|cancel",
     "answer the desktop host's next question before it charges (`--host desktop`); unanswered, it buys",
     confirmPurchase},
    {"ask", 4, 4, "TITLE TEXT YES NO",
     "put a question to the player in the game's question panel, as a host does; its answer is logged as `script: "
     "the question \"TEXT\" was answered yes|no|not shown`",
     ask},
    {"store-complete", 1, 1, "paid|declined",
     "complete the desktop host's oldest pending payment (`--host desktop --store pending`), of this run or an "
     "earlier one",
     storeComplete},
    {"host-purchase", 2, 2, "N paid|pending|declined",
     "answer purchase N (1 is the first purchase the scripted host was asked for) with its purchase id, in any order "
     "and as often as wanted",
     hostPurchase},
};

}  // namespace

// Reads a file, or standard input for "-", and replaces `text`. On false `error` is set, and
// `text` may hold a part of the input that must not be run. Binary mode keeps carriage returns,
// which split treats as blanks.
bool readScript(const std::string& file, std::istream& stdinStream, std::string& text, std::string& error) {
  std::ifstream opened;
  std::istream* in = &stdinStream;
  if (file != "-") {
    std::error_code ec;
    // On some platforms a folder can be opened as a stream and fails only when read, so it is
    // tested by itself. With the error_code form a missing path does not throw; it gives false,
    // and the open below reports it.
    if (std::filesystem::is_directory(file, ec)) {
      error = "cannot read script " + file + ": it is a folder";
      return false;
    }
    opened.open(file, std::ios::binary);
    if (!opened) {
      error = "cannot read script " + file;
      return false;
    }
    in = &opened;
  }
  text.clear();
  char buf[1 << 16];
  while (*in) {
    in->read(buf, sizeof buf);
    // The last read usually comes up short and sets the stream's fail state, but its bytes still
    // count, so gcount is appended before the loop tests the stream. A file of 70000 bytes arrives
    // as 65536 and then 4464. Testing the size after each block stops endless input at most one
    // block past the limit.
    text.append(buf, std::size_t(in->gcount()));
    if (text.size() > kMaxScriptBytes) {
      error = "script " + (file == "-" ? std::string("on standard input") : file) + " is larger than " +
              std::to_string(kMaxScriptBytes) + " bytes";
      return false;
    }
  }
  // Reaching the end sets the fail bit as well, so only bad() tells a read error from a normal
  // end.
  if (in->bad()) {
    error = "cannot read script " + file;
    return false;
  }
  return true;
}

// Cuts a line into words at blanks, tabs and carriage returns. Quotes count only at the start of a
// word: "" gives an empty word, "a b" gives one word, and a"b c gives a"b and c. Backslash escapes
// work only inside quotes. On failure `out` keeps the words found so far.
bool ScriptRunner::split(const std::string& line, std::vector<std::string>& out, std::string& error) {
  out.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string tok;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash as the last character of the line has nothing to escape and is kept as it
        // is; the quote is then still open, so the line fails below.
        if (c != '\\' || i >= line.size()) {
          tok += c;
          continue;
        }
        char e = line[i++];
        if (e == 'n') tok += '\n';
        else if (e == 't') tok += '\t';
        else if (e == 'x' && i + 2 <= line.size()) {
          unsigned v = 0;
          auto [p, ec] = std::from_chars(line.data() + i, line.data() + i + 2, v, 16);
          // Both characters have to be hex digits: \x41 gives A, while \x4g stops after one digit
          // and is refused.
          if (ec != std::errc() || p != line.data() + i + 2) {
            error = "bad \\x escape (expected two hex digits)";
            return false;
          }
          tok += char(v);
          i += 2;
        } else tok += e;
      }
      if (!closed) {
        error = "unclosed quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tok += line[i++];
    }
    out.push_back(tok);
  }
  return true;
}

// Runs the lines in order and stops at the first failure, whose message begins with name:number.
// Numbers start at 1 and count blank and comment lines too, so they agree with an editor. Since
// lines are cut before quotes are read, a quoted text cannot span two lines and needs \n for a
// line break.
ScriptResult ScriptRunner::run(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.size() > kMaxLineBytes)
      return {false, number, name + ":" + std::to_string(number) + ": line is longer than " + std::to_string(kMaxLineBytes) + " bytes"};
    std::size_t first = line.find_first_not_of(" \t\r");
    // A # starts a comment only as the first character after blanks; in "echo #1" it is part of
    // the text. Skipping blank lines here also means that split finds at least one word, which
    // exec relies on when it reads a[0].
    if (first == std::string::npos || line[first] == '#') continue;
    std::vector<std::string> args;
    std::string err;
    if (!split(line, args, err)) return {false, number, name + ":" + std::to_string(number) + ": " + err};
    std::string problem = exec(args);
    if (!problem.empty()) return {false, number, name + ":" + std::to_string(number) + ": " + problem};
  }
  return {};
}

std::span<const ScriptCommand> scriptCommands() { return kCommands; }

std::string scriptCommandsMarkdown() {
  // A bare | would end the table cell, even inside backticks, so tab|enter is written as
  // tab\|enter.
  auto cell = [](std::string text) {
    std::string out;
    for (char ch : text) out += ch == '|' ? std::string("\\|") : std::string(1, ch);
    return out;
  };
  std::string out = "| command | does |\n|---|---|\n";
  for (auto& c : kCommands)
    out += "| `" + cell(std::string(c.name) + (*c.args ? " " : "") + c.args) + "` | " + cell(c.help) + " |\n";
  return out;
}

// Needs at least one word in `a`. The result is the handler's message, or one made here for an
// unknown name or a wrong count; empty means success.
std::string ScriptRunner::exec(const ScriptArgs& a) {
  const std::string& cmd = a[0];
  const ScriptCommand* command = nullptr;
  // The loop does not stop at a match, which makes no difference while the names in the table are
  // distinct; with a repeated name the later entry would be used.
  for (auto& c : kCommands)
    if (cmd == c.name) command = &c;
  if (!command) {
    std::string names;
    for (auto& c : kCommands) names += std::string(names.empty() ? "" : ", ") + c.name;
    return "unknown command \"" + cmd + "\" (commands: " + names + ")";
  }
  int n = int(a.size()) - 1;
  // Handlers depend on this check, so a table entry's minimum must cover each a[k] its handler
  // reads without testing the size. For "frames 10 0.5" n is 2, within its 1 to 2, and a[2]
  // exists; "frames 10" gives 1, and the handler tests the size before it reads a[2].
  if (n < command->minArgs || n > command->maxArgs)
    return "wrong arguments for " + cmd + ": expected \"" + cmd + (command->args[0] ? " " : "") + command->args + "\"";
  return command->run(context_, a);
}

}  // namespace engine
