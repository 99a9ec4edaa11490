#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/quittersfile.h"
#include "util/datetime.h"

namespace ashtally {

// What a journal entry records.
enum class JournalKind : std::uint8_t { Craving, Slip, Attempt };

// What set a craving off. The file keeps the stable key of each; the program shows its own words.
enum class CravingTrigger : std::uint8_t {
    Stress,
    AfterMeal,
    Coffee,
    Alcohol,
    Boredom,
    WithSmokers,
    WakingUp,
    Other,
};

inline constexpr std::array kCravingTriggers{
    CravingTrigger::Stress,   CravingTrigger::AfterMeal, CravingTrigger::Coffee,
    CravingTrigger::Alcohol,  CravingTrigger::Boredom,   CravingTrigger::WithSmokers,
    CravingTrigger::WakingUp, CravingTrigger::Other,
};

inline constexpr int kWeakestCraving = 1;
inline constexpr int kStrongestCraving = 5;

// One line of the journal. Entries belong to their quitter by name, as milestone rows do: an
// entry of a quitter since renamed or removed keeps the name it was logged with.
struct JournalEntry {
    JournalKind Kind = JournalKind::Craving;
    TDateTime Moment = 0; // when it happened (for an attempt: when it was recorded), whole seconds
    std::string Who;

    // A craving.
    int Strength = 3; // kWeakestCraving to kStrongestCraving
    CravingTrigger Trigger = CravingTrigger::Other;
    bool Resisted = true;

    // A slip: the cigarettes smoked. A finished attempt: the cigarettes of its slips.
    std::uint32_t Cigarettes = 0;

    // A finished attempt: from its quit moment to the moment the quitter smoked again.
    TDateTime Start = 0;
    TDateTime End = 0;

    std::string Note; // a craving's or a slip's own words, any text

    // Fields after those this program knows, written by a later one: kept as they are.
    std::vector<std::string> Extra;

    bool operator==(const JournalEntry&) const = default;
};

// The journal's name in the data folder.
inline constexpr const char* kJournalFileName = "journal.csv";

struct JournalFileContents {
    std::vector<JournalEntry> Entries; // in file order
    std::vector<UnreadLine> UnreadLines;
};

// "journal.csv": one entry a line, fully quoted fields separated by commas, every line ending
// with CR LF. The first field names the kind, so that a later program can add kinds and fields:
//
//   "craving",moment,who,strength,trigger,"resisted"|"smoked",note
//   "slip",moment,who,cigarettes,note
//   "attempt",moment,who,start,end,cigarettes
//
// Moments are local "YYYY-MM-DDTHH:MM:SS"; a strength is 1 to 5; a trigger is one of the keys
// of TriggerKey; counts are whole numbers from 0. In the names and notes a tab, a carriage
// return, a line feed and a backslash are written "\t", "\r", "\n" and "\\", so that every
// entry keeps to its line and any text comes back exactly. Fields after the known ones are
// kept with the entry. Blank lines are skipped; a line that cannot be read is kept in
// UnreadLines with the reason, and reading goes on. A missing file holds no entries; one that
// exists but cannot be read (not a regular file, larger than the data-file bound, a line longer
// than kMaxDataLineBytes) raises EFileError, its reason worded through strings.
JournalFileContents ReadJournalFile(const std::string& path, const StringSource& strings);
JournalFileContents ReadJournalText(std::string_view text);

// The entries in their order, then the unread lines unchanged; written atomically, EFileError
// where it cannot be.
void WriteJournalFile(const std::string& path, const std::vector<JournalEntry>& entries,
                      const std::vector<UnreadLine>& unreadLines);
std::string JournalText(const std::vector<JournalEntry>& entries,
                        const std::vector<UnreadLine>& unreadLines);

// The words the file uses: "craving", "slip", "attempt"; "stress", "meal", "coffee",
// "alcohol", "boredom", "smokers", "waking", "other".
std::string_view KindKey(JournalKind kind);
std::string_view TriggerKey(CravingTrigger trigger);
std::optional<JournalKind> KindFromKey(std::string_view key);
std::optional<CravingTrigger> TriggerFromKey(std::string_view key);

} // namespace ashtally
