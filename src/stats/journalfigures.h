#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "settings/journalfile.h"
#include "stats/statscontext.h"
#include "util/datetime.h"
#include "util/quitter.h"

namespace ashtally {

// What the journal adds to the formula variables of a quitter at a moment.
struct JournalVariables {
    double Cravings = 0;         // cravings logged up to the moment
    double CravingsResisted = 0; // those of them that were resisted
    double SlipCigs = 0;         // cigarettes of the slips from the quit moment up to the moment
    double Attempts = 0;         // finished attempts, before the current one
    double LongestDays = 0;      // the longest attempt in days, the current one up to the moment
                                 // included
};

// The journal sorted by quitter for the formula variables: built once for the entries, so that
// the variables of a moment take a few binary searches, however long the journal. Entries
// belong to the quitter whose name they carry, compared exactly.
class JournalIndex {
public:
    JournalIndex() = default;
    explicit JournalIndex(const std::vector<JournalEntry>& entries);

    JournalVariables At(const Quitter& quitter, TDateTime moment) const;

private:
    struct Person {
        std::vector<TDateTime> Cravings;         // in time order
        std::vector<TDateTime> ResistedCravings; // in time order
        std::vector<TDateTime> Slips;            // in time order
        std::vector<double> CigarettesBefore;    // of the slips before each, and of all at the end
        std::size_t Attempts = 0;
        double LongestAttempt = 0; // days
    };

    std::unordered_map<std::string, Person> m_people;
};

// Sets CravingsResisted, Cravings, SlipCigs, Attempts and LongestDays for the quitter at the
// moment, from the journal of the context (an empty journal when it has none). Called with
// SetDateVariables, for the same quitter and moment.
void SetJournalVariables(const StatsContext& context, const Quitter& quitter, TDateTime moment);

// A craving trigger and the cravings it set off.
struct TriggerFigure {
    CravingTrigger Trigger = CravingTrigger::Other;
    int Cravings = 0;
    double AverageStrength = 0;
};

// A quit attempt: a finished one from the journal, or the current one up to now.
struct AttemptFigure {
    TDateTime Start = 0;
    TDateTime End = 0;
    double Days = 0;
    std::uint64_t Cigarettes = 0; // smoked in slips during it
    bool Current = false;
};

// The figures of the Journal page for one quitter at a moment.
struct JournalFigures {
    int CravingsThisWeek = 0;
    int CravingsBeatenThisWeek = 0;
    int Cravings = 0;
    int CravingsBeaten = 0;
    // The triggers that set off a craving, strongest first: the most cravings, then the higher
    // average strength, then the order of the trigger list.
    std::vector<TriggerFigure> Triggers;
    int SlipsSinceQuit = 0;
    std::uint64_t CigarettesSinceQuit = 0;
    // The finished attempts by their start, then the current one once the quit has begun.
    std::vector<AttemptFigure> Attempts;
    // Which of them lasted longest (the earliest of equals); none without attempts.
    std::optional<std::size_t> Longest;
};

// The figures of the entries carrying the name, at the moment now. quitDate is the quit moment
// of the quitter of that name; without one (a quitter since renamed or removed) there is no
// current attempt and every slip counts. The week begins on firstDayOfWeek (1 Monday to 7
// Sunday) at midnight, and "this week" runs from there up to seven days later.
JournalFigures FiguresOf(const std::vector<JournalEntry>& entries, std::string_view who,
                         std::optional<TDateTime> quitDate, TDateTime now, int firstDayOfWeek);

// Midnight of the day the week of the moment began on.
TDateTime WeekStart(TDateTime moment, int firstDayOfWeek);

// The journal's record of the quitter's current attempt when they smoke again at the moment:
// from the quit moment up to then, with the cigarettes of the slips logged in between, recorded
// at that moment. Both ends are whole seconds. None when the quit had not begun by then: there
// is no attempt to keep.
std::optional<JournalEntry> FinishedAttempt(const std::vector<JournalEntry>& entries,
                                            const Quitter& quitter, TDateTime moment);

} // namespace ashtally
