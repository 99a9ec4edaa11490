/*
 * Turns journal entries and their parts into translated texts for the journal list and its
 * tooltips: kind, trigger, cigarette counts, whole days, moments without seconds, a summary per
 * kind and a one-line note.
 */
#include "gui/journaltexts.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

#include "gui/desktopformats.h"
#include "platform/systemclock.h"

namespace ashtally {

QString JournalTexts::KindText(JournalKind kind) {
    switch (kind) {
    case JournalKind::Craving:
        return tr("Craving");
    case JournalKind::Slip:
        return tr("Slip");
    case JournalKind::Attempt:
        return tr("Attempt");
    }
    // Reached only for a value outside the enum's named cases.
    return {};
}

QString JournalTexts::TriggerText(CravingTrigger trigger) {
    switch (trigger) {
    case CravingTrigger::Stress:
        return tr("Stress");
    case CravingTrigger::AfterMeal:
        return tr("After a meal");
    case CravingTrigger::Coffee:
        return tr("Coffee");
    case CravingTrigger::Alcohol:
        return tr("Alcohol");
    case CravingTrigger::Boredom:
        return tr("Boredom");
    case CravingTrigger::WithSmokers:
        return tr("With others who smoke");
    case CravingTrigger::WakingUp:
        return tr("Waking up");
    case CravingTrigger::Other:
        return tr("Other");
    }
    return {};
}

QString JournalTexts::CigarettesText(std::uint64_t cigarettes) {
    // The singular is used only for exactly 1; 0 gives "0 cigarettes".
    return cigarettes == 1 ? tr("1 cigarette") : tr("%1 cigarettes").arg(cigarettes);
}

QString JournalTexts::DaysText(double days) {
    // Written as a negation so NaN also gives "less than a day". For example, 0.7 gives "less than
    // a day" and 2.9 is floored to "2 days".
    if (!(days >= 1)) {
        return tr("less than a day");
    }
    const auto whole = static_cast<qint64>(std::floor(days));
    return whole == 1 ? tr("1 day") : tr("%1 days").arg(whole);
}

QString JournalTexts::MomentText(TDateTime moment) {
    // Entries are logged to the second, but nobody needs the seconds in the list.
    static const QRegularExpression seconds(QStringLiteral("[:.]s+"));
    QString timeFormat = QLocale().timeFormat(QLocale::ShortFormat);
    timeFormat.remove(seconds);
    const QDateTime shown = ToQDateTime(moment);
    return ShortDateText(shown.date()) + QLatin1Char(' ') +
           QLocale().toString(shown.time(), timeFormat);
}

QString JournalTexts::Details(const JournalEntry& entry) {
    switch (entry.Kind) {
    case JournalKind::Craving:
        return tr("%1, strength %2, %3")
            .arg(TriggerText(entry.Trigger))
            .arg(entry.Strength)
            .arg(entry.Resisted ? tr("resisted") : tr("smoked"));
    case JournalKind::Slip:
        return CigarettesText(entry.Cigarettes);
    case JournalKind::Attempt:
        // The span is End − Start, passed to DaysText and so shown in whole days, floored.
        return tr("%1 to %2: %3, %4 in slips")
            .arg(ShortDateText(ToQDateTime(entry.Start).date()),
                 ShortDateText(ToQDateTime(entry.End).date()), DaysText(entry.End - entry.Start),
                 CigarettesText(entry.Cigarettes));
    }
    return {};
}

QString JournalTexts::NoteLine(const std::string& note) {
    QString line = QString::fromStdString(note);
    // "\r\n" is replaced first, so a two-character break becomes one space, not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

} // namespace ashtally
