#include "gui/desktopformats.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include "platform/systemclock.h"

namespace ashtally {

QString LongTimeFormat() {
    // The locale's long time names the time zone ("t"); the program's times are wall-clock
    // times of no particular zone, so that part goes.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?"));
    format.remove(zone);
    return format.trimmed();
}

QString ShortDateText(const QDate& date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString FullYearDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return format;
}

QString FullYearDateText(const QDate& date) {
    return QLocale().toString(date, FullYearDateFormat());
}

QString LongDateText(const QDate& date) {
    // The day of the week is "dddd" (or "ddd"); the day of the month is never more than "dd".
    QString format = QLocale().dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(
        QStringLiteral("(?<!d)d{3,4}(?!d)[,.\\s]*|[,.\\s]*(?<!d)d{3,4}(?!d)$"));
    format.remove(weekday);
    return QLocale().toString(date, format.trimmed());
}

QString LongTimeText(const QTime& time) {
    return QLocale().toString(time, LongTimeFormat());
}

std::string QuitMomentText(TDateTime moment) {
    const QDateTime quit = ToQDateTime(moment);
    QString text = FullYearDateText(quit.date());
    if (quit.time() != QTime(0, 0)) {
        text += QLatin1Char(' ') + LongTimeText(quit.time());
    }
    return text.toStdString();
}

} // namespace ashtally
