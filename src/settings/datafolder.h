#pragma once

#include <string>
#include <vector>

#include "settings/journalfile.h"
#include "settings/programstate.h"
#include "settings/quittersfile.h"
#include "util/datetime.h"
#include "util/quitter.h"

namespace ashtally {

class StringSource;
class TOptions;
struct RegionalSettings;

// A data file that is there but could not be read (a folder in its place, no permission): the
// program starts with the defaults instead, and must never write over the file, which would
// lose everything in it.
struct DataFileState {
    bool Unreadable = false;
    std::string Error; // the reading error's message, when unreadable
};

// What the program holds after reading its data folder at start.
struct DataFolderContents {
    std::vector<Quitter> Quitters;       // in file order, the user first; never empty
    std::vector<UnreadLine> UnreadLines; // written back after the quitters when saving
    DataFileState QuittersFile;          // "buddies.csv"
    DataFileState OptionsFile;           // "options.ini"
    JournalFileContents Journal;         // entries and unread lines
    DataFileState JournalFile;           // "journal.csv"
    // No "buddies.csv" was there at all: the program has never been closed on this folder, so
    // its user is new to it (a file that is there, empty or unreadable, is no first start; nor
    // is a link, even one that leads nowhere).
    bool FirstStart = false;
    // What the program remembers from its last run, from the section "State" of "options.ini".
    ProgramState State;
    // What the user is told, in the order the program tells it, each file's problems in one
    // message: the error of an unreadable quitters file, the option values that do not read
    // ("P5 edCigsNum (options.ini, line 3: "many")", one per line, the first few, then how many
    // more) or the error of an unreadable options file, the lines of the quitters file that
    // could not be read, then the error of an unreadable journal or the lines of it that could
    // not be read.
    std::vector<std::string> Warnings;
};

// Removes what interrupted saves of the data files ("buddies.csv", "options.ini", "journal.csv")
// left in the folder (util/fileio.h, RemoveInterruptedWrites); returns their paths. The program
// calls it at start, before it reads the folder; the command-line companion, which writes nothing,
// does not.
std::vector<std::string> RemoveInterruptedSaves(const std::string& folder);

// Reads the data folder as the program does at start: "buddies.csv" (a missing file holds no
// quitters), then "options.ini" into options (a missing file leaves them as they are; Reals are
// read with the locale's decimal separator, which the options keep for writing) and into the
// program's state, and "journal.csv" (a missing file holds no entries), and adds the user's own
// entry, named with the "User" string and quitting as a new quitter does from now, when there
// are no quitters. folder ends with "/"; an empty one is the current folder. Nothing is
// written, and nothing is thrown for a file that cannot be read (or is refused: no regular
// file, beyond the bounds of util/fileio.h): each message is in Warnings, in the language of
// the strings. The options' own message handler is left as it was.
DataFolderContents LoadDataFolder(const std::string& folder, TOptions& options,
                                  const StringSource& strings, const RegionalSettings& regional,
                                  TDateTime now);

} // namespace ashtally
