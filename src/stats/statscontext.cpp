/*
 * Fills the fixed template words from the numbered strings and builds the statistics context
 * around the evaluator.
 */
#include "stats/statscontext.h"

#include "formula/formulaparser.h"

namespace ashtally {

// Each word is looked up once here; later texts read the stored copies.
TemplateWords::TemplateWords(const StringSource& strings)
    : Year(strings.Get(sYear)), Years(strings.Get(sYears)), Month(strings.Get(sMonth)),
      Months(strings.Get(sMonths)), Day(strings.Get(sDay)), Days(strings.Get(sDays)),
      Hour(strings.Get(sHour)), Hours(strings.Get(sHours)), Minute(strings.Get(sMinute)),
      Minutes(strings.Get(sMinutes)), Second(strings.Get(sSecond)), Seconds(strings.Get(sSeconds)),
      And(strings.Get(sAnd)), NotQuitYet(strings.Get(sNotQuitYet)) {}

StatsContext::StatsContext(TFormulaParser& parser, const StringSource& strings,
                           const RegionalSettings& regional, StatsSettings settings,
                           const JournalIndex* journal)
    : Parser(parser), Strings(strings), Regional(regional), Settings(settings), Words(strings),
      Health(strings), Journal(journal) {
    // The evaluator is handed the same strings the context's words come from.
    parser.SetStrings(strings);
}

} // namespace ashtally
