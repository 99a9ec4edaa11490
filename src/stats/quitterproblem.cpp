#include "stats/quitterproblem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "stats/statistics.h"
#include "util/errors.h"
#include "util/moneyformat.h"
#include "util/numberedstrings.h"
#include "util/numconv.h"
#include "util/regional.h"

namespace ashtally {

namespace {

// How far a value lies from the ordinary, in powers of ten: a count or price compared with a
// usual one. Zero counts and prices make no money at all, so they never cause a failure.
double Distance(double value, double usual) {
    return value == 0 ? 0 : std::fabs(std::log10(std::fabs(value) / usual));
}

// One value of the record: how far from the ordinary it is, and how to put an ordinary value
// in its place or the quitter's own value back.
struct Field {
    QuitterValue Value;
    double (*Oddness)(const Quitter&, TDateTime moment);
    void (*MakeOrdinary)(Quitter&, TDateTime moment);
    void (*Restore)(Quitter&, const Quitter& original);
};

constexpr std::array kFields{
    // A quit date by the years since it.
    Field{QuitterValue::QuitDate,
          [](const Quitter& q, TDateTime moment) {
              return std::max(0.0, std::log10(std::max(1.0, moment - q.QuitDate) / 365.25));
          },
          [](Quitter& q, TDateTime moment) { q.QuitDate = moment - 365.25; },
          [](Quitter& q, const Quitter& original) { q.QuitDate = original.QuitDate; }},
    Field{QuitterValue::CostPerPack,
          [](const Quitter& q, TDateTime) { return Distance(MoneyToDouble(q.CostPerPack), 10); },
          [](Quitter& q, TDateTime) { q.CostPerPack = 10 * kMoneyScale; },
          [](Quitter& q, const Quitter& original) { q.CostPerPack = original.CostPerPack; }},
    Field{QuitterValue::CigPerDay,
          [](const Quitter& q, TDateTime) { return Distance(q.CigPerDay, 20); },
          [](Quitter& q, TDateTime) { q.CigPerDay = 20; },
          [](Quitter& q, const Quitter& original) { q.CigPerDay = original.CigPerDay; }},
    Field{QuitterValue::CigPerPack,
          [](const Quitter& q, TDateTime) { return Distance(q.CigPerPack, 20); },
          [](Quitter& q, TDateTime) { q.CigPerPack = 20; },
          [](Quitter& q, const Quitter& original) { q.CigPerPack = original.CigPerPack; }},
};

} // namespace

bool QuitterFiguresWork(const Quitter& quitter, TDateTime moment, double interestRate) {
    try {
        DecodeDateTime(quitter.QuitDate);
        MoneySavedAt(quitter, moment, interestRate);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

std::vector<QuitterValue> QuitterValuesAtFault(const Quitter& quitter, TDateTime moment,
                                               double interestRate) {
    if (QuitterFiguresWork(quitter, moment, interestRate)) {
        return {};
    }
    // The values most out of the ordinary are put right first, one after the other, until the
    // figures work; then each of those goes back to what it was wherever the figures work
    // without putting it right. What is left is named: the fewest, oddest values at fault.
    std::array<const Field*, kFields.size()> order{};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        order[i] = &kFields[i];
    }
    std::stable_sort(order.begin(), order.end(), [&](const Field* a, const Field* b) {
        return a->Oddness(quitter, moment) > b->Oddness(quitter, moment);
    });
    Quitter trial = quitter;
    std::vector<const Field*> putRight;
    for (const Field* field : order) {
        if (QuitterFiguresWork(trial, moment, interestRate)) {
            break;
        }
        field->MakeOrdinary(trial, moment);
        putRight.push_back(field);
    }
    if (!QuitterFiguresWork(trial, moment, interestRate)) {
        // Not even ordinary values work: the rate is what no figure can be worked out from.
        return {QuitterValue::InterestRate};
    }
    std::vector<QuitterValue> atFault;
    for (const Field* field : putRight) {
        field->Restore(trial, quitter);
        if (!QuitterFiguresWork(trial, moment, interestRate)) {
            field->MakeOrdinary(trial, moment);
            atFault.push_back(field->Value);
        }
    }
    return atFault;
}

std::string PlainMomentText(TDateTime moment) {
    try {
        const DateTimeParts parts = DecodeDateTime(moment);
        char text[32];
        const bool midnight = parts.Hour == 0 && parts.Minute == 0 && parts.Second == 0;
        std::snprintf(text, sizeof text,
                      midnight ? "%04d-%02d-%02d" : "%04d-%02d-%02d %02d:%02d:%02d", parts.Year,
                      parts.Month, parts.Day, parts.Hour, parts.Minute, parts.Second);
        return text;
    } catch (const Exception&) {
        return FloatToStr(moment); // a moment outside the calendar, as the file holds it
    }
}

std::string QuitterValuesText(const Quitter& quitter, const std::vector<QuitterValue>& values,
                              double interestRate, const StringSource& strings,
                              const RegionalSettings& regional, const MomentText& momentText) {
    std::vector<std::string> named;
    for (const QuitterValue value : values) {
        switch (value) {
        case QuitterValue::QuitDate:
            named.push_back(
                FillMarkers(strings.Get(sValueQuitDate), {momentText(quitter.QuitDate)}));
            break;
        case QuitterValue::CostPerPack:
            named.push_back(FillMarkers(strings.Get(sValueCostPerPack),
                                        {FormatMoney(quitter.CostPerPack, regional)}));
            break;
        case QuitterValue::CigPerDay:
            named.push_back(
                FillMarkers(strings.Get(sValueCigPerDay), {std::to_string(quitter.CigPerDay)}));
            break;
        case QuitterValue::CigPerPack:
            named.push_back(
                FillMarkers(strings.Get(sValueCigPerPack), {std::to_string(quitter.CigPerPack)}));
            break;
        case QuitterValue::InterestRate:
            named.push_back(FillMarkers(strings.Get(sValueInterestRate),
                                        {FloatToStr(interestRate, regional.DecimalSeparator)}));
            break;
        }
    }
    // "a", "a and b", "a, b and c".
    std::string list;
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (i > 0) {
            list += i + 1 == named.size() ? " " + strings.Get(sAnd) + " " : ", ";
        }
        list += named[i];
    }
    return list;
}

std::string QuitterValuesProblem(const Quitter& quitter, TDateTime moment, double interestRate,
                                 const StringSource& strings, const RegionalSettings& regional,
                                 const MomentText& momentText) {
    const std::vector<QuitterValue> atFault = QuitterValuesAtFault(quitter, moment, interestRate);
    if (atFault.empty()) {
        return {};
    }
    return FillMarkers(strings.Get(sFiguresCannotBeWorkedOut),
                       {quitter.Name, QuitterValuesText(quitter, atFault, interestRate, strings,
                                                        regional, momentText)});
}

} // namespace ashtally
