/*
 * Builds JournalEntry values of the three kinds, so a test of the journal's file or figures states
 * one entry in a single call. Each builder starts from a default JournalEntry and sets Kind,
 * Moment and Who, plus only the fields its kind uses; every other field keeps its default.
 */
#pragma once

#include <cstdint>
#include <string>

#include "settings/journalfile.h"
#include "support/moments.h"
#include "util/datetime.h"

namespace ashtally::testing {

// Journal entries of each kind, for the tests of the journal's file and figures.

inline JournalEntry Craving(std::string who, TDateTime moment, int strength, CravingTrigger trigger,
                            bool resisted, std::string note = {}) {
    JournalEntry entry;
    entry.Kind = JournalKind::Craving;
    entry.Moment = moment;
    entry.Who = std::move(who);
    entry.Strength = strength;
    entry.Trigger = trigger;
    entry.Resisted = resisted;
    entry.Note = std::move(note);
    return entry;
}

// A slip carries a count of cigarettes and a note, but no strength, trigger or resistance.
inline JournalEntry Slip(std::string who, TDateTime moment, std::uint32_t cigarettes,
                         std::string note = {}) {
    JournalEntry entry;
    entry.Kind = JournalKind::Slip;
    entry.Moment = moment;
    entry.Who = std::move(who);
    entry.Cigarettes = cigarettes;
    entry.Note = std::move(note);
    return entry;
}

inline JournalEntry Attempt(std::string who, TDateTime start, TDateTime end,
                            std::uint32_t cigarettes) {
    JournalEntry entry;
    entry.Kind = JournalKind::Attempt;
    // An attempt is dated by its end, so Moment and End hold the same moment, and the start is
    // kept only in Start.
    entry.Moment = end;
    entry.Who = std::move(who);
    entry.Start = start;
    entry.End = end;
    entry.Cigarettes = cigarettes;
    return entry;
}

} // namespace ashtally::testing
