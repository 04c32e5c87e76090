#include "engine/testing/Script.h"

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

#include "engine/bridge/ScriptedHost.h"
#include "engine/ui/UiInput.h"

namespace engine {

namespace {

bool toDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

bool toInt(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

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

struct Usage {
  const char* name;
  int minArgs, maxArgs;  // after the command word
  const char* args;
};
const Usage kCommands[] = {
    {"load", 1, 1, "SCENE"},          {"tap", 1, 1, "PATH"},
    {"type", 2, 2, "PATH TEXT"},      {"paste", 2, 2, "PATH TEXT"},
    {"key", 1, 1, "tab|enter|space|escape|backspace"}, {"wait", 1, 1, "SECONDS"},
    {"wait-real", 1, 1, "SECONDS"},   {"wait-ticks", 1, 1, "N"},
    {"frames", 1, 2, "N [DT]"},       {"date", 1, 1, "YYYYMMDD"},
    {"network", 1, 1, "none|lan|carrier"}, {"timescale", 1, 1, "X"},
    {"random", 1, 1000, "N..."},      {"host", 2, 3, "OBJECT METHOD [ARG]"},
    {"host-fail", 1, 1, "METHOD|all|none"}, {"host-calls", 0, 0, ""},
    {"expect-call", 1, 100, "METHOD [ARG...]"}, {"expect-no-call", 1, 1, "METHOD"},
    {"clear-calls", 0, 0, ""},        {"log", 0, 1, "[PREFIX]"},
    {"expect-log", 1, 1, "TEXT"},     {"print", 1, 1, "PATH"},
    {"expect", 3, 3, "PATH PROPERTY VALUE"}, {"prefs", 0, 0, ""},
    {"expect-pref", 2, 2, "KEY VALUE"}, {"set-pref", 2, 2, "KEY INT"},
    {"set-pref-string", 2, 2, "KEY TEXT"}, {"echo", 0, 1, "[TEXT]"},
    {"screenshot", 1, 1, "FILE"},     {"confirm-purchase", 1, 1, "buy|cancel"},
};

}  // namespace

bool readScript(const std::string& file, std::istream& stdinStream, std::string& text, std::string& error) {
  std::ifstream opened;
  std::istream* in = &stdinStream;
  if (file != "-") {
    std::error_code ec;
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
    text.append(buf, std::size_t(in->gcount()));
    if (text.size() > kMaxScriptBytes) {
      error = "script " + (file == "-" ? std::string("on standard input") : file) + " is larger than " +
              std::to_string(kMaxScriptBytes) + " bytes";
      return false;
    }
  }
  if (in->bad()) {
    error = "cannot read script " + file;
    return false;
  }
  return true;
}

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

ScriptResult ScriptRunner::run(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.size() > kMaxLineBytes)
      return {false, number, name + ":" + std::to_string(number) + ": line is longer than " + std::to_string(kMaxLineBytes) + " bytes"};
    std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::vector<std::string> args;
    std::string err;
    if (!split(line, args, err)) return {false, number, name + ":" + std::to_string(number) + ": " + err};
    std::string problem = exec(args);
    if (!problem.empty()) return {false, number, name + ":" + std::to_string(number) + ": " + problem};
  }
  return {};
}

std::string ScriptRunner::exec(const std::vector<std::string>& a) {
  const std::string& cmd = a[0];
  const Usage* usage = nullptr;
  for (auto& u : kCommands)
    if (cmd == u.name) usage = &u;
  if (!usage) {
    std::string names;
    for (auto& u : kCommands) names += std::string(names.empty() ? "" : ", ") + u.name;
    return "unknown command \"" + cmd + "\" (commands: " + names + ")";
  }
  int n = int(a.size()) - 1;
  if (n < usage->minArgs || n > usage->maxArgs)
    return "wrong arguments for " + cmd + ": expected \"" + cmd + (usage->args[0] ? " " : "") + usage->args + "\"";
  Engine& e = h_.engine();
  std::string why;
  double d = 0;
  long long i = 0;

  if (cmd == "load") {
    if (!e.hasScene(a[1])) return "no scene named \"" + a[1] + "\"";
    h_.load(a[1]);
  } else if (cmd == "tap") {
    if (!h_.tap(a[1], &why)) return "cannot tap: " + why;
  } else if (cmd == "type") {
    if (!h_.type(a[1], a[2], &why)) return "cannot type: " + why;
  } else if (cmd == "paste") {
    if (!h_.paste(a[1], a[2], &why)) return "cannot paste: " + why;
  } else if (cmd == "key") {
    UiInput& in = e.input();
    if (a[1] == "tab") in.tab();
    else if (a[1] == "enter") in.enter();
    else if (a[1] == "space" && in.focused()) in.textInput(" ");  // what a window sends to a field
    else if (a[1] == "space") in.space();
    else if (a[1] == "escape") in.escape();
    else if (a[1] == "backspace") in.backspace();
    else return "key: expected tab, enter, space, escape or backspace";
  } else if (cmd == "wait" || cmd == "wait-real") {
    if (!toDouble(a[1], d) || d < 0 || d > Harness::kMaxWaitSeconds)
      return cmd + ": expected a number of seconds from 0 to " + formatNumber(Harness::kMaxWaitSeconds);
    if (cmd == "wait-real") h_.waitReal(d);
    else if (!h_.waitGame(d))
      return "wait: game time did not pass " + a[1] + " s in " + std::to_string(Harness::kMaxFrames) +
             " frames (time scale " + formatNumber(e.timeScale()) + ")";
  } else if (cmd == "wait-ticks") {
    if (!toInt(a[1], i) || i < 0 || i > Harness::kMaxTicks)
      return "wait-ticks: expected a whole number from 0 to " + std::to_string(Harness::kMaxTicks);
    if (!h_.waitTicks(int(i)))
      return "wait-ticks: " + a[1] + " ticks did not run in " + std::to_string(Harness::kMaxFrames) +
             " frames (time scale " + formatNumber(e.timeScale()) + ")";
  } else if (cmd == "frames") {
    if (!toInt(a[1], i) || i < 0 || i > Harness::kMaxFrames)
      return "frames: expected a whole number from 0 to " + std::to_string(Harness::kMaxFrames);
    double dt = Harness::kFrame;
    if (n == 2 && (!toDouble(a[2], dt) || dt < 0 || dt > Harness::kMaxWaitSeconds))
      return "frames: DT must be a number of seconds from 0 to " + formatNumber(Harness::kMaxWaitSeconds);
    h_.frames(int(i), dt);
  } else if (cmd == "date") {
    if (!toInt(a[1], i) || !e.calendar().setFixed(std::int32_t(i))) return "date: expected a valid date YYYYMMDD";
  } else if (cmd == "network") {
    auto r = parseReachability(a[1]);
    if (!r) return "network: expected none, lan or carrier";
    e.network().force(*r);
  } else if (cmd == "timescale") {
    if (!toDouble(a[1], d) || d < 0 || d > kMaxTimeScale)
      return "timescale: expected a number from 0 to " + formatNumber(kMaxTimeScale);
    e.setTimeScale(float(d));
  } else if (cmd == "random") {
    for (int k = 1; k <= n; ++k) {
      if (!toInt(a[k], i)) return "random: \"" + a[k] + "\" is not a whole number";
      e.random().pushNext(int(i));
    }
  } else if (cmd == "host") {
    e.bridge().post({a[1], a[2], n == 3 ? a[3] : ""});
    e.frame(0);
  } else if (cmd == "host-fail") {
    if (!host_) return "host-fail needs the scripted host (run with --host scripted)";
    if (a[1] == "all") host_->failAll(true);
    else if (a[1] == "none") host_->failAll(false);
    else host_->failMethod(a[1]);
  } else if (cmd == "host-calls" || cmd == "expect-call" || cmd == "expect-no-call" || cmd == "clear-calls") {
    if (!host_) return cmd + " needs the scripted host (run with --host scripted)";
    if (cmd == "clear-calls") {
      host_->clear();
      return "";
    }
    if (cmd == "host-calls") {
      for (auto& c : host_->calls()) {
        out_ << c.method;
        for (auto& arg : c.args) out_ << ' ' << quote(arg);
        out_ << '\n';
      }
      return "";
    }
    std::vector<std::string> want(a.begin() + 2, a.end());
    bool found = false;
    for (auto& c : host_->calls()) found = found || (c.method == a[1] && (cmd == "expect-no-call" || c.args == want));
    if (cmd == "expect-no-call") return found ? "expected no host call " + a[1] + ", but there was one" : "";
    if (!found) {
      std::string seen;
      for (auto& c : host_->callsOf(a[1])) {
        seen += "\n  " + c.method;
        for (auto& arg : c.args) seen += " " + quote(arg);
      }
      return "expected a host call " + a[1] + " with those arguments; calls of " + a[1] + ":" + (seen.empty() ? " none" : seen);
    }
  } else if (cmd == "log") {
    for (auto& l : e.log().lines())
      if (n == 0 || l.text.rfind(a[1], 0) == 0) out_ << levelName(l.level) << ": " << l.text << '\n';
  } else if (cmd == "expect-log") {
    if (!e.log().has(a[1])) return "expected a log line " + quote(a[1]) + ", but none was written";
  } else if (cmd == "print") {
    out_ << h_.describe(a[1]) << '\n';
  } else if (cmd == "expect") {
    auto v = h_.property(a[1], a[2]);
    if (!v) return h_.find(a[1]) ? "\"" + a[1] + "\" has no property \"" + a[2] + "\"" : "no object at \"" + a[1] + "\"";
    if (*v != a[3]) return "expected " + a[1] + " " + a[2] + " = " + quote(a[3]) + ", got " + quote(*v);
  } else if (cmd == "prefs") {
    for (auto& entry : e.prefs().entries()) {
      if (auto* iv = std::get_if<std::int32_t>(&entry.value)) out_ << entry.key << "\tint\t" << *iv << '\n';
      else out_ << entry.key << "\tstring\t" << quote(std::get<std::string>(entry.value)) << '\n';
    }
  } else if (cmd == "expect-pref") {
    std::string v = prefValue(e.prefs(), a[1]);
    if (v != a[2]) return "expected pref " + a[1] + " = " + quote(a[2]) + ", got " + quote(v);
  } else if (cmd == "set-pref") {
    if (!toInt(a[2], i) || i < INT32_MIN || i > INT32_MAX) return "set-pref: expected a 32-bit whole number";
    e.prefs().setInt(a[1], std::int32_t(i));
  } else if (cmd == "set-pref-string") {
    e.prefs().setString(a[1], a[2]);
  } else if (cmd == "echo") {
    out_ << (n ? a[1] : "") << '\n';
  } else if (cmd == "confirm-purchase") {
    if (a[1] != "buy" && a[1] != "cancel") return "confirm-purchase: expected buy or cancel, got " + quote(a[1]);
    if (!confirmPurchase_) return "confirm-purchase needs a host that asks before it charges (run with --host desktop)";
    confirmPurchase_(a[1] == "buy");
  } else if (cmd == "screenshot") {
    if (!screenshot_) return "screenshot: no renderer in this run";
    std::string reason;
    if (!screenshot_(a[1], reason)) return "screenshot failed: " + reason;
  }
  return "";
}

}  // namespace engine
