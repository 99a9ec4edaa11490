/*
 * Turns the journal's cravings, slips and attempts into figures in two ways. JournalIndex sorts
 * each quitter's entries once and keeps running cigarette totals, so At answers the formula
 * variables for any moment with binary searches; SetJournalVariables hands those values to the
 * context's parser, falling back to an empty index. FiguresOf instead scans every entry for one
 * name to build the Journal page's counts, trigger ranking and attempt list. FinishedAttempt
 * builds the Attempt entry for the current attempt when it ends, summing the slips inside it.
 */
#include "stats/journalfigures.h"

#include <algorithm>
#include <array>
#include <limits>

#include "formula/formulaparser.h"

namespace ashtally {

namespace {

// How many of the sorted moments lie at or before the moment.
std::size_t CountUpTo(const std::vector<TDateTime>& moments, TDateTime moment) {
    // upper_bound makes moments equal to the given one count: sorted {1, 2, 2, 3} at moment 2
    // gives 3.
    return static_cast<std::size_t>(std::upper_bound(moments.begin(), moments.end(), moment) -
                                    moments.begin());
}

double AttemptDays(const JournalEntry& attempt) {
    // An attempt whose end lies before its start counts as zero days, never a negative length.
    return std::max(0.0, attempt.End - attempt.Start);
}

} // namespace

JournalIndex::JournalIndex(const std::vector<JournalEntry>& entries) {
    // Slips are kept as pairs of moment and cigarettes, so sorting by moment keeps each count with
    // its slip before the running sums are taken.
    std::unordered_map<std::string, std::vector<std::pair<TDateTime, std::uint32_t>>> slips;
    for (const JournalEntry& entry : entries) {
        // operator[] adds a Person the first time a name appears, even for a slip, so the second
        // loop reaches every name that has slips.
        Person& person = m_people[entry.Who];
        switch (entry.Kind) {
        case JournalKind::Craving:
            person.Cravings.push_back(entry.Moment);
            if (entry.Resisted) {
                person.ResistedCravings.push_back(entry.Moment);
            }
            break;
        case JournalKind::Slip:
            slips[entry.Who].emplace_back(entry.Moment, entry.Cigarettes);
            break;
        case JournalKind::Attempt:
            ++person.Attempts;
            person.LongestAttempt = std::max(person.LongestAttempt, AttemptDays(entry));
            break;
        }
    }
    for (auto& [who, person] : m_people) {
        std::sort(person.Cravings.begin(), person.Cravings.end());
        std::sort(person.ResistedCravings.begin(), person.ResistedCravings.end());
        // A person without slips gets an empty list here, which leaves CigarettesBefore as {0}.
        auto& own = slips[who];
        std::sort(own.begin(), own.end());
        person.Slips.reserve(own.size());
        // One more than the slips: slips of 3, 1 and 4 cigarettes give {0, 3, 4, 8}, the last
        // being the total.
        person.CigarettesBefore.reserve(own.size() + 1);
        double sum = 0;
        for (const auto& [moment, cigarettes] : own) {
            person.Slips.push_back(moment);
            person.CigarettesBefore.push_back(sum);
            sum += cigarettes;
        }
        person.CigarettesBefore.push_back(sum);
    }
}

JournalVariables JournalIndex::At(const Quitter& quitter, TDateTime moment) const {
    JournalVariables variables;
    // Before the quit the current attempt counts zero days, not a negative number.
    const double current = std::max(0.0, moment - quitter.QuitDate);
    variables.LongestDays = current;
    const auto found = m_people.find(quitter.Name);
    if (found == m_people.end()) {
        // A name with no entries gets zero for everything but LongestDays, the current attempt's
        // days.
        return variables;
    }
    const Person& person = found->second;
    variables.Cravings = static_cast<double>(CountUpTo(person.Cravings, moment));
    variables.CravingsResisted = static_cast<double>(CountUpTo(person.ResistedCravings, moment));
    // The slips from the quit moment on, up to the moment.
    const auto first = static_cast<std::size_t>(
        std::lower_bound(person.Slips.begin(), person.Slips.end(), quitter.QuitDate) -
        person.Slips.begin());
    // Slips first..last-1 run from the quit moment through the moment; with sums {0, 3, 4, 8},
    // first 1 and last 3 give 8 - 3 = 5.
    const std::size_t last = CountUpTo(person.Slips, moment);
    // last is below first when the moment lies before the quit; the guard leaves SlipCigs at 0
    // then.
    if (last > first) {
        variables.SlipCigs = person.CigarettesBefore[last] - person.CigarettesBefore[first];
    }
    variables.Attempts = static_cast<double>(person.Attempts);
    variables.LongestDays = std::max(current, person.LongestAttempt);
    return variables;
}

void SetJournalVariables(const StatsContext& context, const Quitter& quitter, TDateTime moment) {
    // Built once and shared, so a context without a journal needs no index of its own.
    static const JournalIndex kEmpty;
    const JournalIndex& journal = context.Journal != nullptr ? *context.Journal : kEmpty;
    const JournalVariables variables = journal.At(quitter, moment);
    TFormulaParser& parser = context.Parser;
    parser.SetVar("CravingsResisted", variables.CravingsResisted);
    parser.SetVar("Cravings", variables.Cravings);
    parser.SetVar("SlipCigs", variables.SlipCigs);
    parser.SetVar("Attempts", variables.Attempts);
    parser.SetVar("LongestDays", variables.LongestDays);
}

TDateTime WeekStart(TDateTime moment, int firstDayOfWeek) {
    // Taking the remainder twice keeps the result in 0..6 where % alone goes negative: Tuesday 2
    // with Sunday 7 first gives (-5 + 7) % 7 = 2 days back.
    const int daysIn = ((DayOfTheWeek(moment) - firstDayOfWeek) % 7 + 7) % 7;
    return DateOf(moment) - daysIn;
}

JournalFigures FiguresOf(const std::vector<JournalEntry>& entries, std::string_view who,
                         std::optional<TDateTime> quitDate, TDateTime now, int firstDayOfWeek) {
    JournalFigures figures;
    const TDateTime weekStart = WeekStart(now, firstDayOfWeek);
    const TDateTime weekEnd = weekStart + 7;
    // Indexed by the trigger's enum value; a value outside the list is skipped below.
    std::array<int, kCravingTriggers.size()> triggerCravings{};
    std::array<int, kCravingTriggers.size()> triggerStrength{};
    for (const JournalEntry& entry : entries) {
        if (entry.Who != who) {
            continue;
        }
        switch (entry.Kind) {
        case JournalKind::Craving: {
            ++figures.Cravings;
            figures.CravingsBeaten += entry.Resisted ? 1 : 0;
            // Half-open, so midnight at the end of the week belongs to the next one.
            if (entry.Moment >= weekStart && entry.Moment < weekEnd) {
                ++figures.CravingsThisWeek;
                figures.CravingsBeatenThisWeek += entry.Resisted ? 1 : 0;
            }
            const auto trigger = static_cast<std::size_t>(entry.Trigger);
            if (trigger < kCravingTriggers.size()) {
                ++triggerCravings[trigger];
                triggerStrength[trigger] += entry.Strength;
            }
            break;
        }
        case JournalKind::Slip:
            if (!quitDate || entry.Moment >= *quitDate) {
                ++figures.SlipsSinceQuit;
                figures.CigarettesSinceQuit += entry.Cigarettes;
            }
            break;
        case JournalKind::Attempt:
            figures.Attempts.push_back(
                {entry.Start, entry.End, AttemptDays(entry), entry.Cigarettes, false});
            break;
        }
    }

    for (std::size_t i = 0; i < kCravingTriggers.size(); ++i) {
        if (triggerCravings[i] > 0) {
            figures.Triggers.push_back(
                {kCravingTriggers[i], triggerCravings[i],
                 static_cast<double>(triggerStrength[i]) / triggerCravings[i]});
        }
    }
    // A stable sort keeps equal triggers in the order of the trigger list.
    std::stable_sort(figures.Triggers.begin(), figures.Triggers.end(),
                     [](const TriggerFigure& a, const TriggerFigure& b) {
                         if (a.Cravings != b.Cravings) {
                             return a.Cravings > b.Cravings;
                         }
                         return a.AverageStrength > b.AverageStrength;
                     });

    std::stable_sort(
        figures.Attempts.begin(), figures.Attempts.end(),
        [](const AttemptFigure& a, const AttemptFigure& b) { return a.Start < b.Start; });
    // Appended after sorting, so the current attempt always comes last.
    if (quitDate && now >= *quitDate) {
        figures.Attempts.push_back(
            {*quitDate, now, now - *quitDate, figures.CigarettesSinceQuit, true});
    }
    for (std::size_t i = 0; i < figures.Attempts.size(); ++i) {
        // Strict > keeps the earliest of equal lengths; the current attempt can be the longest.
        if (!figures.Longest ||
            figures.Attempts[i].Days > figures.Attempts[*figures.Longest].Days) {
            figures.Longest = i;
        }
    }
    return figures;
}

std::optional<JournalEntry> FinishedAttempt(const std::vector<JournalEntry>& entries,
                                            const Quitter& quitter, TDateTime moment) {
    const TDateTime end = RoundToSecond(moment);
    const TDateTime start = RoundToSecond(quitter.QuitDate);
    // Compared after rounding, so a quit that began within the same second as the moment gives
    // none.
    if (!(start < end)) {
        return std::nullopt;
    }
    JournalEntry attempt;
    attempt.Kind = JournalKind::Attempt;
    attempt.Moment = end;
    attempt.Who = quitter.Name;
    attempt.Start = start;
    attempt.End = end;
    std::uint64_t cigarettes = 0;
    for (const JournalEntry& entry : entries) {
        // Slips are chosen by the unrounded quit moment and moment, so the rounded ends need not
        // bound them exactly.
        if (entry.Kind == JournalKind::Slip && entry.Who == quitter.Name &&
            entry.Moment >= quitter.QuitDate && entry.Moment <= moment) {
            cigarettes += entry.Cigarettes;
        }
    }
    // Summed in 64 bits, then held at the largest uint32 value so the total fits the entry's
    // field.
    attempt.Cigarettes = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(cigarettes, std::numeric_limits<std::uint32_t>::max()));
    return attempt;
}

} // namespace ashtally
