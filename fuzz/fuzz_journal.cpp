// Arbitrary bytes as "journal.csv", read and written back in memory. Besides not crashing: the
// written file reads back to the same entries and the same unreadable lines, and writing that
// again gives the same bytes; the figures of every name and the variables come out finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "settings/journalfile.h"
#include "stats/journalfigures.h"

namespace {

using namespace ashtally;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const JournalFileContents first = ReadJournalText(text);
    const std::string written = JournalText(first.Entries, first.UnreadLines);
    const JournalFileContents second = ReadJournalText(written);
    Check(second.Entries == first.Entries);
    Check(second.UnreadLines.size() == first.UnreadLines.size());
    for (std::size_t i = 0; i < first.UnreadLines.size(); ++i) {
        Check(second.UnreadLines[i].Text == first.UnreadLines[i].Text);
        Check(second.UnreadLines[i].Reason == first.UnreadLines[i].Reason);
    }
    Check(JournalText(second.Entries, second.UnreadLines) == written);

    const JournalIndex index(first.Entries);
    std::set<std::string> names;
    for (const JournalEntry& entry : first.Entries) {
        names.insert(entry.Who);
    }
    const TDateTime now = 46367.5;
    for (const std::string& name : names) {
        Quitter quitter;
        quitter.Name = name;
        quitter.QuitDate = 46346.5;
        const JournalVariables v = index.At(quitter, now);
        Check(std::isfinite(v.Cravings) && std::isfinite(v.CravingsResisted) &&
              std::isfinite(v.SlipCigs) && std::isfinite(v.Attempts) &&
              std::isfinite(v.LongestDays));
        const JournalFigures figures = FiguresOf(first.Entries, name, quitter.QuitDate, now, 1);
        Check(figures.CravingsBeaten <= figures.Cravings);
        Check(!figures.Longest || *figures.Longest < figures.Attempts.size());
    }
    return 0;
}
