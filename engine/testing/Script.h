#pragma once
// The scripted player: a small line-based command language over the Harness.
//
// One command per line; '#' starts a comment line. Arguments are separated by blanks; an
// argument in double quotes may hold blanks and the escapes \" \\ \n \t \xNN.
//
// The commands are one table, scriptCommands(): each row names the command, the number and
// shape of its arguments, its help line and its handler. The runner checks the argument
// count against the row before the handler runs; README's runner table is
// scriptCommandsMarkdown() (a test compares them). A new command is one row and one handler
// in Script.cpp; a handler that needs something from outside the harness (a renderer, a host
// that asks) reads it from ScriptContext, which the caller fills through the runner's setters.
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
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"

union SDL_Event;

namespace engine {

class ScriptedHost;
struct StoreFaults;

inline constexpr std::size_t kMaxScriptBytes = 64u << 20;
inline constexpr std::size_t kMaxLineBytes = 4u << 20;

// Reads a script file ("-": `stdinStream`) of at most kMaxScriptBytes; false with a reason
// when it cannot be read, is a folder or is larger.
bool readScript(const std::string& file, std::istream& stdinStream, std::string& text, std::string& error);

// What a command's handler works on: the harness, the output and the hooks the caller gave.
struct ScriptContext {
  Harness& harness;
  std::ostream& out;
  ScriptedHost* host = nullptr;  // the scripted host, when the run has one
  // Renders the current screen to a file; returns false with a reason.
  std::function<bool(const std::string&, std::string&)> screenshot;
  // Queues the answer (true: buy) to the host's next purchase confirmation.
  std::function<void(bool buy)> confirmPurchase;
  // The event path: `key back`, the touch commands and `app` are SDL events handed to this,
  // which gives them to the window's event translator (InputTranslator.h) over a 1280x720
  // window that shows the whole canvas (ScriptEvents.h); without it they fail, saying so.
  // Finger positions are the window's 0..1 fractions, one finger at a time.
  std::function<void(const SDL_Event&)> events;
  // Completes the host's oldest pending purchase (true: paid); false when none is pending.
  std::function<bool(bool paid)> completePurchase;
  // Answers purchase number `n` (1-based, in the order the game asked the scripted host)
  // with `state`, naming its purchase id; "" or what went wrong.
  std::function<std::string(int n, const std::string& state)> answerPurchase;
  // The faults the run's store was opened with, when it takes them.
  std::shared_ptr<StoreFaults> storeFaults;
};

// A command line split into words; [0] is the command.
using ScriptArgs = std::vector<std::string>;

struct ScriptCommand {
  const char* name;
  int minArgs, maxArgs;  // after the command word
  const char* args;      // their shape, for messages and help ("PATH TEXT")
  const char* help;      // what it does, one line
  // "" or what went wrong; called only with an argument count inside the bounds.
  std::string (*run)(ScriptContext&, const ScriptArgs&);
};

// Every command, in the order the help lists them.
std::span<const ScriptCommand> scriptCommands();
// The table as a Markdown table (command with its arguments, help line), as README shows it.
std::string scriptCommandsMarkdown();

struct ScriptResult {
  bool ok = true;
  int line = 0;          // line of the failure
  std::string message;   // what went wrong
};

class ScriptRunner {
 public:
  ScriptRunner(Harness& harness, std::ostream& out) : context_{harness, out} {}
  void setHost(ScriptedHost* host) { context_.host = host; }
  void setScreenshot(std::function<bool(const std::string&, std::string&)> fn) { context_.screenshot = std::move(fn); }
  void setConfirmPurchase(std::function<void(bool buy)> fn) { context_.confirmPurchase = std::move(fn); }
  void setEvents(std::function<void(const SDL_Event&)> fn) { context_.events = std::move(fn); }
  void setCompletePurchase(std::function<bool(bool paid)> fn) { context_.completePurchase = std::move(fn); }
  void setAnswerPurchase(std::function<std::string(int, const std::string&)> fn) {
    context_.answerPurchase = std::move(fn);
  }
  void setStoreFaults(std::shared_ptr<StoreFaults> faults) { context_.storeFaults = std::move(faults); }

  ScriptResult run(const std::string& text, const std::string& name = "script");

  // Splits a line into arguments (quotes, escapes); false with a reason on a bad quote.
  static bool split(const std::string& line, std::vector<std::string>& out, std::string& error);

 private:
  // Runs one command; returns "" or what went wrong.
  std::string exec(const ScriptArgs& a);

  ScriptContext context_;
};

}  // namespace engine
