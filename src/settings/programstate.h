#pragma once

#include <string>

#include "util/datetime.h"

namespace ashtally {

class IniFile;

// The milestone the announcement window showed last by itself: whose it is, its moment and its
// short text. Nobody's (an empty Who and moment 0) until the first announcement.
struct AnnouncedMilestone {
    std::string Who;
    TDateTime When = 0;
    std::string ShortText;

    bool operator==(const AnnouncedMilestone&) const = default;
};

// What the program remembers from one run to the next besides its options and the window
// placement. It is kept in the section "State" of "options.ini", which older versions of the
// program leave alone.
struct ProgramState {
    AnnouncedMilestone LastAnnounced;
};

// Reads the section "State"; a missing section, key or value that does not read leaves the
// default in its place, so a hand-edited file can never stop the start.
ProgramState ReadProgramState(const IniFile& ini);

// Writes the section "State" into the file in memory, keeping every other section.
void WriteProgramState(IniFile& ini, const ProgramState& state);

} // namespace ashtally
