#pragma once

#include <string>
#include <vector>

#include "settings/journalfile.h"
#include "util/datetime.h"

namespace ashtally::bench {

// The moment the journal benchmarks look from, and the user's quit moment 200 days before.
inline const TDateTime kJournalNow = EncodeDateTime({2026, 12, 12, 15, 30, 0, 0});
inline const TDateTime kJournalQuit = kJournalNow - 200.25;

// A long journal as years of use would leave it: count entries spread over the two years
// before now, nine in ten of them the user's (Alex), the rest of two buddies; of every 20,
// 16 cravings (one in six smoked) with notes of assorted length, 3 slips and 1 finished
// attempt.
inline std::vector<JournalEntry> BenchJournal(int count) {
    std::vector<JournalEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        JournalEntry entry;
        entry.Moment = RoundToSecond(kJournalNow - 730.0 * (count - i) / count);
        entry.Who = i % 10 == 9 ? (i % 20 == 9 ? "Ann" : "Bob") : "Alex";
        const int slot = i % 20;
        if (slot < 16) {
            entry.Kind = JournalKind::Craving;
            entry.Strength = 1 + i % 5;
            entry.Trigger = kCravingTriggers[static_cast<std::size_t>(i) % kCravingTriggers.size()];
            entry.Resisted = i % 6 != 0;
            entry.Note = std::string("Walked it off, \"just one\" said the voice; ") +
                         std::string(static_cast<std::size_t>(i % 7) * 9, 'x');
        } else if (slot < 19) {
            entry.Kind = JournalKind::Slip;
            entry.Cigarettes = static_cast<std::uint32_t>(1 + i % 3);
            entry.Note = "after dinner";
        } else {
            entry.Kind = JournalKind::Attempt;
            entry.Start = entry.Moment - 3 - i % 40;
            entry.End = entry.Moment;
            entry.Cigarettes = static_cast<std::uint32_t>(i % 9);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace ashtally::bench
