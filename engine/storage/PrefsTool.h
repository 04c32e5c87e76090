#pragma once
// The store tool: `twelve-heroes prefs COMMAND ...`, for developers and bug reports.
//
//   dump                  one line per key, sorted: KEY<TAB>int<TAB>VALUE or
//                         KEY<TAB>string<TAB>VALUE; control characters and backslashes in
//                         keys and values are escaped (\t \n \r \\ \xHH)
//   get KEY               the value as stored (not escaped), or "(absent)"
//   set KEY VALUE         an int when VALUE is a 32-bit decimal integer ("-12", "007"),
//                         else a string; prints the stored entry as dump does
//   set-string KEY VALUE  always a string; prints the stored entry
//   delete-all            deletes every key; prints how many there were
//
// Works on prefsFile(dataDir) through openSqliteStore, so a damaged file is kept aside and
// reported as the game would. `dump` and `get` of a missing file create nothing.
// Takes the data folder's lock as the game does (DataDirLock.h), for as long as the
// command runs: while a game holds the folder, every command is refused with a message
// and kPrefsToolFolderBusy, and the folder's files are neither read nor changed (a running
// game would not see a change and would write over it). When no lock can be taken at all
// (a read-only folder), the command runs without it, as the game does.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

// Exit codes of runPrefsTool.
inline constexpr int kPrefsToolOk = 0;
inline constexpr int kPrefsToolAbsent = 1;      // `get` of a key that does not exist
inline constexpr int kPrefsToolUsage = 2;       // unknown command or wrong arguments
inline constexpr int kPrefsToolStoreError = 3;  // the store could not be opened or written
inline constexpr int kPrefsToolFolderBusy = 4;  // a game holds the data folder (the game's own code for it)

// Runs one command. `args` are the words after "prefs" ({"get", "Coin"}). Results go to
// `out`; usage, the store's warnings and errors go to `err`. Returns the exit code.
int runPrefsTool(const std::filesystem::path& dataDir, const std::vector<std::string>& args,
                 std::ostream& out, std::ostream& err);

}  // namespace engine
