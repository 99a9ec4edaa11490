/*
 * Reads Qt's local clock and converts between QDateTime and TDateTime by passing the separate
 * fields through EncodeDateTime and DecodeDateTime.
 */
#include "platform/systemclock.h"

#include <QDateTime>

#include <cmath>

#include "util/datetime.h"

namespace ashtally {

TDateTime SystemClock::Now() const {
    return ToDateTime(QDateTime::currentDateTime());
}

TDateTime ToDateTime(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return EncodeDateTime({date.year(), date.month(), date.day(), time.hour(), time.minute(),
                           time.second(), time.msec()});
}

QDateTime ToQDateTime(TDateTime moment) {
    const DateTimeParts parts = DecodeDateTime(moment);
    // Only field values pass between the two types, so milliseconds survive both directions.
    return QDateTime(QDate(parts.Year, parts.Month, parts.Day),
                     QTime(parts.Hour, parts.Minute, parts.Second, parts.Millisecond));
}

} // namespace ashtally
