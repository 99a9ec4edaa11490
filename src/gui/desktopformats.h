#pragma once

#include <QString>

#include <string>

#include "util/datetime.h"

class QDate;
class QTime;

namespace ashtally {

// Dates and times in the desktop's own formats: its short date and its long time (the time of
// day with seconds, without a time-zone name).
QString ShortDateText(const QDate& date);
// The short date with the year in full, for dates that can lie in any year from 1 to 9999,
// where two digits would not tell them apart.
QString FullYearDateFormat();
QString FullYearDateText(const QDate& date);
// A date in the desktop's long format without the day of the week ("3 March 2026"), as it reads
// inside a sentence.
QString LongDateText(const QDate& date);
QString LongTimeText(const QTime& time);
QString LongTimeFormat();
// A quit date as the quitters list shows it, in a text about a quitter's values: the date with
// the year in full and the long time, the time left out at midnight.
std::string QuitMomentText(TDateTime moment);

} // namespace ashtally
