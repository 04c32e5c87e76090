/*
 * Runs one command-line operation on the preference store and turns the outcome into an exit code.
 * runPrefsTool checks the arguments against kCommands, takes the folder lock where needed, opens
 * the store and calls the command's function. Output is buffered and printed only if the store
 * logged no error, because store writes do not report failure themselves.
 */
#include "engine/storage/PrefsTool.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/DataDirLock.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/PrefStore.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;

// Keeps an entry on one line with its tabs as separators only. The backslash is doubled so that a
// real tab, written \t, differs from a backslash followed by "t", written \\t.
std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the < 0x20 test;
    // as unsigned they are copied unchanged.
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          // Room for the backslash, "x", two digits and the terminating null: byte 0x01 gives
          // \x01.
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02x", byte);
          out += hex;
        } else {
          out += c;
        }
    }
  }
  return out;
}

void printEntry(std::ostream& out, const PrefEntry& entry) {
  out << escaped(entry.key) << '\t';
  if (const auto* number = std::get_if<std::int32_t>(&entry.value))
    out << "int\t" << *number << '\n';
  else
    out << "string\t" << escaped(std::get<std::string>(entry.value)) << '\n';
}

// Reads the entry back from the store, so set and set-string show the type and value actually
// held.
void printKey(std::ostream& out, PrefStore& store, const std::string& key) {
  for (const auto& entry : store.entries())
    if (entry.key == key) printEntry(out, entry);
}

// The whole text must be a number. "-5" passes; "12a" stops early, "2147483648" is out of range,
// and "+5" or " 5" is not accepted by from_chars.
bool parseInt32(const std::string& text, std::int32_t& value) {
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && stop == end;
}

int dump(PrefStore& store, const Args&, std::ostream& out) {
  for (const auto& entry : store.entries()) printEntry(out, entry);
  return kPrefsToolOk;
}

int get(PrefStore& store, const Args& args, std::ostream& out) {
  const std::string& key = args[1];
  // Absence needs its own test, because getInt and getString would give 0 or "" for a missing key.
  if (!store.hasKey(key)) {
    out << "(absent)\n";
    return kPrefsToolAbsent;
  }
  // The value is printed raw, without the escaping that dump uses, so a string with a newline
  // spans several lines.
  for (const auto& entry : store.entries()) {
    if (entry.key != key) continue;
    if (const auto* number = std::get_if<std::int32_t>(&entry.value))
      out << *number << '\n';
    else
      out << std::get<std::string>(entry.value) << '\n';
  }
  return kPrefsToolOk;
}

// "007" is stored as the int 7 and loses its zeros; set-string keeps such text as it is.
int set(PrefStore& store, const Args& args, std::ostream& out) {
  std::int32_t number = 0;
  if (parseInt32(args[2], number))
    store.setInt(args[1], number);
  else
    store.setString(args[1], args[2]);
  printKey(out, store, args[1]);
  return kPrefsToolOk;
}

int setString(PrefStore& store, const Args& args, std::ostream& out) {
  store.setString(args[1], args[2]);
  printKey(out, store, args[1]);
  return kPrefsToolOk;
}

int deleteAll(PrefStore& store, const Args&, std::ostream& out) {
  // Counted before the delete, as the store is empty afterwards.
  std::size_t count = store.entries().size();
  store.deleteAll();
  out << "deleted " << count << (count == 1 ? " key\n" : " keys\n");
  return kPrefsToolOk;
}

struct Command {
  const char* name;
  const char* arguments;  // for the usage text
  std::size_t argumentCount;
  bool writes;
  int (*run)(PrefStore& store, const Args& args, std::ostream& out);
  const char* help;
};

// `writes` decides more than the help suggests: a command with false here neither locks nor
// creates a missing store. The argument count leaves out the command name, and the run functions
// index args without checking because runPrefsTool has compared it.
constexpr std::array<Command, 5> kCommands = {{
    {"dump", "", 0, false, dump, "every key: KEY<TAB>int|string<TAB>VALUE, escaped"},
    {"get", " KEY", 1, false, get, "the value of KEY, or (absent) with exit code 1"},
    {"set", " KEY VALUE", 2, true, set, "an int if VALUE is a 32-bit decimal integer, else text"},
    {"set-string", " KEY VALUE", 2, true, setString, "VALUE as a string"},
    {"delete-all", "", 0, true, deleteAll, "delete every key"},
}};

int usage(std::ostream& err, const std::string& fault) {
  err << "prefs: " << fault << "\nusage: twelve-heroes prefs COMMAND, one of:\n";
  for (const auto& command : kCommands) {
    std::string synopsis = std::string(command.name) + command.arguments;
    // Help texts line up at column 22 of the synopsis: "get KEY" has 7 characters and gets 15
    // spaces. One of 22 or more still gets a single space.
    err << "  " << synopsis << std::string(synopsis.size() < 22 ? 22 - synopsis.size() : 1, ' ')
        << command.help << '\n';
  }
  return kPrefsToolUsage;
}

// Copies the store's log lines to `err`; true when one of them is an error.
bool reportLog(Log& log, std::ostream& err) {
  bool failed = false;
  for (const auto& line : log.lines()) {
    err << levelName(line.level) << ": " << line.text << '\n';
    failed = failed || line.level == LogLevel::Error;
  }
  // Cleared so that the second call in runPrefsTool sees only what the command itself logged.
  log.clear();
  return failed;
}

}  // namespace

int runPrefsTool(const std::filesystem::path& dataDir, const Args& args, std::ostream& out,
                 std::ostream& err) {
  if (args.empty()) return usage(err, "missing command");
  const Command* command = nullptr;
  for (const auto& candidate : kCommands)
    if (args[0] == candidate.name) command = &candidate;
  if (!command) return usage(err, "unknown command \"" + args[0] + "\"");
  // args also holds the command name, so "set KEY VALUE" has size 3 for a count of 2.
  if (args.size() != command->argumentCount + 1) {
    std::string wanted = command->argumentCount ? command->arguments : " no arguments";
    return usage(err, std::string(command->name) + " takes" + wanted + ", got " +
                          std::to_string(args.size() - 1) + " argument(s)");
  }

  Log log;
  log.setEcho(false);
  const auto file = prefsFile(dataDir);
  std::error_code ec;
  // When the check itself fails, the file counts as present, so the store is opened and any
  // trouble shows in the log.
  bool missing = !std::filesystem::exists(file, ec) && !ec;
  // Reading a store that is not there needs no lock, and taking one would make the folder.
  std::optional<DataDirLock> lock;
  // Declared before the store and so destroyed after it: the lock is held until the store has
  // closed. Only Busy stops the tool; with Unavailable it goes on without a lock.
  if (!missing || command->writes) lock.emplace(dataDir);
  if (lock && lock->state() == DataDirLock::State::Busy) {
    err << "prefs: a game is running on the data folder " << dataDir.string()
        << "; nothing was read or changed. Close the game first: it would not see the change "
           "and would write over it.\n";
    return kPrefsToolFolderBusy;
  }
  // For a read with no file, an empty memory store lets dump print nothing and get answer
  // "(absent)" without creating anything.
  auto store = (missing && !command->writes) ? makeMemoryStore() : openSqliteStore(file, log);
  // An error here means the store fell back to memory: reading it would show nothing real.
  if (reportLog(log, err)) return kPrefsToolStoreError;
  std::ostringstream result;  // held back: a failed write must not print as if stored
  int code = command->run(*store, args, result);
  // The command's code is dropped if the store logged an error while it ran, even when the command
  // returned kPrefsToolOk.
  if (reportLog(log, err)) return kPrefsToolStoreError;
  out << result.str();
  return code;
}

}  // namespace engine
