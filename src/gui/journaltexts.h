#pragma once

#include <QCoreApplication>
#include <QString>

#include "settings/journalfile.h"

namespace ashtally {

// The words the windows use for the journal: kinds, triggers, counts, lengths and the one-line
// summary of an entry, in the user's language.
class JournalTexts {
    Q_DECLARE_TR_FUNCTIONS(JournalTexts)

public:
    static QString KindText(JournalKind kind);
    static QString TriggerText(CravingTrigger trigger);
    static QString CigarettesText(std::uint64_t cigarettes);
    // Whole days, or "less than a day".
    static QString DaysText(double days);
    // The moment in the desktop's short date and short time, without seconds.
    static QString MomentText(TDateTime moment);
    // What the entry says besides its moment, kind and note: "Stress, strength 4, resisted";
    // "2 cigarettes"; "1/3/26 to 20/4/26: 50 days, 3 cigarettes in slips".
    static QString Details(const JournalEntry& entry);
    // The note on one line, its line breaks shown as blanks.
    static QString NoteLine(const std::string& note);
};

} // namespace ashtally
