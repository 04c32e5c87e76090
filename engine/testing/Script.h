#pragma once
// The scripted player: a small line-based command language over the Harness.
//
// One command per line; '#' starts a comment line. Arguments are separated by blanks; an
// argument in double quotes may hold blanks and the escapes \" \\ \n \t \xNN.
//
//   load SCENE                 load a scene (single) and run a zero frame
//   tap PATH                   press and release on an object (fails if hidden/covered/off)
//   type PATH TEXT             focus the field and type TEXT, one change per character
//   paste PATH TEXT            focus the field and paste TEXT as one change
//   key tab|enter|space|escape|backspace
//                              a key, as UiInput.h says (space types a blank in a field)
//   wait SECONDS               game seconds        wait-real SECONDS    real seconds
//   wait-ticks N               fixed ticks         frames N [DT]        N frames of DT real s
//   date YYYYMMDD              fix the local date  network none|lan|carrier
//   timescale X                set the time scale  random N...          the next random draws
//   host OBJECT METHOD [ARG]   deliver a host message (as the host would), then a zero frame
//   host-fail METHOD|all|none  make host calls fail (scripted host only)
//   host-calls                 print the host calls so far
//   expect-call METHOD [ARG...]  a host call with exactly these arguments was made
//   expect-no-call METHOD      no host call of METHOD was made
//   clear-calls                forget the host calls so far
//   log [PREFIX]               print the log lines (starting with PREFIX)
//   expect-log TEXT            a log line equal to TEXT was written
//   print PATH                 print an object's state
//   expect PATH PROPERTY VALUE the property (see Harness::property) equals VALUE
//   prefs                      print the preference store
//   expect-pref KEY VALUE      stored value as text ("(absent)" for a missing key)
//   set-pref KEY INT  /  set-pref-string KEY TEXT
//   echo TEXT                  print TEXT
//   screenshot FILE            render the screen to a PNG (only where a renderer exists)
//   confirm-purchase buy|cancel  the answer to the host's next question before it charges
//                              (a host that asks: the desktop host); unanswered, it buys
//
// A failed expectation or a command that cannot be done stops the script: the result names
// the line number and what differed. Unknown commands and wrong arguments are reported the
// same way, with what was expected.
//
// Bounds: a script is at most kMaxScriptBytes, a line at most kMaxLineBytes; one wait at most
// Harness::kMaxWaitSeconds, frames and wait-ticks at most Harness::kMaxFrames and
// Harness::kMaxTicks. A `wait` that cannot get there (time scale 0) fails its line.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"

namespace engine {

class ScriptedHost;

inline constexpr std::size_t kMaxScriptBytes = 64u << 20;
inline constexpr std::size_t kMaxLineBytes = 4u << 20;

// Reads a script file ("-": `stdinStream`) of at most kMaxScriptBytes; false with a reason
// when it cannot be read, is a folder or is larger.
bool readScript(const std::string& file, std::istream& stdinStream, std::string& text, std::string& error);

struct ScriptResult {
  bool ok = true;
  int line = 0;          // line of the failure
  std::string message;   // what went wrong
};

class ScriptRunner {
 public:
  ScriptRunner(Harness& harness, std::ostream& out) : h_(harness), out_(out) {}
  void setHost(ScriptedHost* host) { host_ = host; }
  // Renders the current screen to a file; returns false with a reason.
  void setScreenshot(std::function<bool(const std::string&, std::string&)> fn) { screenshot_ = std::move(fn); }
  // Queues the answer (true: buy) to the host's next purchase confirmation.
  void setConfirmPurchase(std::function<void(bool buy)> fn) { confirmPurchase_ = std::move(fn); }

  ScriptResult run(const std::string& text, const std::string& name = "script");

  // Splits a line into arguments (quotes, escapes); false with a reason on a bad quote.
  static bool split(const std::string& line, std::vector<std::string>& out, std::string& error);

 private:
  // Runs one command; returns "" or what went wrong.
  std::string exec(const std::vector<std::string>& a);

  Harness& h_;
  std::ostream& out_;
  ScriptedHost* host_ = nullptr;
  std::function<bool(const std::string&, std::string&)> screenshot_;
  std::function<void(bool)> confirmPurchase_;
};

}  // namespace engine
