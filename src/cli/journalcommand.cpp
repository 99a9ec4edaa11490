// ashtally-cli journal: the journal's entries, one a line.
#include <algorithm>
#include <string_view>

#include "cli/datafolder.h"
#include "settings/journalfile.h"
#include "util/datetime.h"
#include "util/textutils.h"

namespace ashtally::cli {

namespace {

// Serves as the check of --kind in the registration below: a key KindFromKey does not know, such
// as "crave", throws a usage error that quotes it.
void CheckKind(const std::string& kind) {
    if (!KindFromKey(kind)) {
        throw UsageError{UsageError::Problem::BadValue, kind,
                         "--kind expects craving, slip or attempt, not \"" + kind + "\""};
    }
}

// One entry as a line of tab-separated fields, as the description below tells.
std::string EntryLine(const JournalEntry& entry) {
    // The kind key opens the line, and every later field brings its own leading tab, so a line
    // never starts or ends with a tab.
    std::string line(KindKey(entry.Kind));
    const auto field = [&line](std::string_view text) {
        line += '\t';
        line += text;
    };
    field(IsoMomentText(entry.Moment));
    field(EscapeToOneLine(entry.Who));
    // The fields after the name depend on the kind, as the description lists. Names and notes are
    // escaped so that a tab or line feed inside them cannot split the line; keys, numbers and
    // moments need no escaping.
    switch (entry.Kind) {
    case JournalKind::Craving:
        field(std::to_string(entry.Strength));
        field(TriggerKey(entry.Trigger));
        field(entry.Resisted ? "resisted" : "smoked");
        field(EscapeToOneLine(entry.Note));
        break;
    case JournalKind::Slip:
        field(std::to_string(entry.Cigarettes));
        field(EscapeToOneLine(entry.Note));
        break;
    case JournalKind::Attempt:
        field(IsoMomentText(entry.Start));
        field(IsoMomentText(entry.End));
        field(std::to_string(entry.Cigarettes));
        break;
    }
    line += '\n';
    return line;
}

// Prints the entries of the data folder's journal, of one quitter and one kind when asked,
// oldest first (entries of one moment in the order they were logged).
int RunJournal(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    OpenedDataFolder folder(arguments, err);
    // An option not given is null, which the filter below reads as "any quitter" or "any kind".
    const std::string* who = arguments.Value("--who");
    const std::string* kindKey = arguments.Value("--kind");
    const std::optional<JournalKind> kind =
        kindKey != nullptr ? KindFromKey(*kindKey) : std::nullopt;

    // Pointers into the folder's entries, valid while the folder lives, so sorting moves no
    // entries.
    std::vector<const JournalEntry*> shown;
    for (const JournalEntry& entry : folder.Data.Journal.Entries) {
        if ((who == nullptr || entry.Who == *who) && (!kind || entry.Kind == *kind)) {
            shown.push_back(&entry);
        }
    }
    // The stable sort keeps the journal's own order for equal moments, so two cravings logged in
    // the same second print as they were logged.
    std::stable_sort(shown.begin(), shown.end(), [](const JournalEntry* a, const JournalEntry* b) {
        return a->Moment < b->Moment;
    });
    // The whole text is built first and written to the stream once.
    std::string text;
    for (const JournalEntry* entry : shown) {
        text += EntryLine(*entry);
    }
    out << text;
    return 0;
}

[[maybe_unused]] const bool registered = RegisterCommand(
    {.Name = "journal",
     .Usage = "[--data-dir DIR] [--who NAME] [--kind KIND]",
     .Description =
         "One entry a line, oldest first, its fields separated by tabs:\n"
         "  craving MOMENT NAME STRENGTH TRIGGER resisted|smoked NOTE\n"
         "  slip    MOMENT NAME CIGARETTES NOTE\n"
         "  attempt MOMENT NAME START END CIGARETTES\n"
         "MOMENT, START and END are YYYY-MM-DDTHH:MM:SS; STRENGTH is 1 to 5; TRIGGER is\n"
         "stress, meal, coffee, alcohol, boredom, smokers, waking or other; KIND is\n"
         "craving, slip or attempt. In a name or a note a tab, a carriage return, a line\n"
         "feed and a backslash are written \\t, \\r, \\n and \\\\.",
     .Options = {{.Name = "--data-dir"}, {.Name = "--who"}, {.Name = "--kind", .Check = CheckKind}},
     .Run = RunJournal,
     .HelpOrder = 70});

} // namespace

} // namespace ashtally::cli
